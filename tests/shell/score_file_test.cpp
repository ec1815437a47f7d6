#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/hud.h"
#include "game/shell/score_file.h"
#include "game/shell/state.h"
#include "platform/platform.h"
#include "tests/run_alone.h"
#include "tools/headless/harness.h"

namespace {

// Each test runs in a fresh current folder, where the files live.
class ScoreFiles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.Ok()); }
  static std::vector<unsigned char> ReadAll(const char* path) {
    std::vector<unsigned char> bytes;
    if (std::FILE* f = std::fopen(path, "rb")) {
      int c;
      while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
      std::fclose(f);
    }
    return bytes;
  }
  static void WriteFile(const char* path, const std::string& bytes) {
    ::mkdir("SCORE", 0755);
    std::FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  // Every entry of a folder, by name, as "name: kind": a regular file as its
  // text up to the first zero byte and its size ("90000/255"), a link as where
  // it points.
  static std::string Listing(const char* folder) {
    std::vector<std::pair<std::string, std::string>> entries;
    DIR* d = ::opendir(folder);
    if (!d) return "(no folder)";
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      const std::string path = std::string(folder) + "/" + name;
      struct stat st;
      std::string kind = "?";
      if (::lstat(path.c_str(), &st) != 0) {
        kind = "gone";
      } else if (S_ISLNK(st.st_mode)) {
        char target[256];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        kind = "-> " + std::string(target, n > 0 ? static_cast<size_t>(n) : 0);
      } else if (S_ISFIFO(st.st_mode)) {
        kind = "fifo";
      } else if (S_ISDIR(st.st_mode)) {
        kind = "folder";
      } else if (S_ISREG(st.st_mode)) {
        std::vector<unsigned char> bytes = ReadAll(path.c_str());
        bytes.push_back(0);
        kind = std::string(reinterpret_cast<const char*>(bytes.data())) + "/" + std::to_string(st.st_size);
      }
      entries.emplace_back(name, kind);
    }
    ::closedir(d);
    std::sort(entries.begin(), entries.end());
    std::string all;
    for (const auto& [name, kind] : entries) all += (all.empty() ? "" : "; ") + name + ": " + kind;
    return all;
  }
  headless::TempFolder dir_{"score", true};
};

TEST_F(ScoreFiles, SaveWritesDigitsPaddedTo255BytesAndCreatesTheFolder) {
  for (int value : {0, 123456, 999999999}) {  // rising: a save never lowers the file
    hiScore = value;
    HiScoreSave();
    std::vector<unsigned char> bytes = ReadAll("SCORE/score.dat");
    std::string digits = std::to_string(value);
    ASSERT_EQ(bytes.size(), 255u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(digits.size())), digits);
    for (size_t i = digits.size(); i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
    EXPECT_NE(::access("SCORE/score.dat.tmp", F_OK), 0) << "temporary file left behind";
  }
}

TEST_F(ScoreFiles, LoadReadsTheLeadingNumberAndNeverLowersTheHighScore) {
  struct Case {
    std::string file;
    int before;
    int after;
  } cases[] = {
      {std::string("123456") + std::string(249, '\0'), 500, 123456},
      {"700", 500, 700},                       // short file, no padding
      {"A123", 0, 0},                          // not a number: 0, which lowers nothing
      {"  +42xyz", 0, 42},                     // white space and a sign
      {"300", 500, 500},                       // an older, lower file keeps this run's score
      {"-77", 10, 10},                         // negative values clamp to 0
      {"99999999999999999999", 0, 999999999},  // clamped to the score's cap
  };
  for (const auto& c : cases) {
    WriteFile("SCORE/score.dat", c.file);
    hiScore = c.before;
    HiScoreLoad();
    EXPECT_EQ(hiScore, c.after) << "file \"" << c.file.c_str() << "\"";
  }
}

TEST_F(ScoreFiles, MissingFileLeavesTheHighScore) {
  hiScore = 4321;
  HiScoreLoad();
  EXPECT_EQ(hiScore, 4321);
}

TEST_F(ScoreFiles, SaveNeverWritesLessThanTheFileHolds) {
  struct Case {
    std::string file;
    int hi;
    std::string saved;
  } cases[] = {
      {"546150", 500, "546150"},                 // left on the title: the record stays
      {"300", 700, "700"},                       // a new record replaces it
      {"junk", 42, "42"},                        // nothing readable: this run's value
      {"-5", 10, "10"},                          // negative values clamp to 0
      {"99999999999999999999", 1, "999999999"},  // read bounded and clamped, as the load does
  };
  for (const auto& c : cases) {
    WriteFile("SCORE/score.dat", c.file);
    hiScore = c.hi;
    HiScoreSave();
    std::vector<unsigned char> bytes = ReadAll("SCORE/score.dat");
    ASSERT_EQ(bytes.size(), 255u) << c.file;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), c.saved) << "file \"" << c.file << "\"";
    EXPECT_EQ(hiScore, c.hi);  // only the file is raised, not this run's value
  }
}

TEST_F(ScoreFiles, FailedSaveKeepsTheOldFileWhole) {
  hiScore = 777;
  HiScoreSave();
  // A folder where the temporary file should go makes the write fail, even
  // for a user whom permissions do not stop.
  ASSERT_EQ(::mkdir("SCORE/score.dat.tmp", 0755), 0);
  hiScore = 888;
  HiScoreSave();
  std::vector<unsigned char> bytes = ReadAll("SCORE/score.dat");
  ASSERT_EQ(bytes.size(), 255u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 3), "777");
}

// The game's own order: the load when a game starts, then the save when the
// program is left. `between` changes the folder in the meantime. Without
// `load` the program is left on the title, where no game started to load.
alone::Run LoadThenSave(int before, void (*between)() = nullptr, bool asNobody = false, bool load = true) {
  return alone::RunAlone(
      [=] {
        hiScore = before;
        if (load) HiScoreLoad();
        const int loaded = hiScore;
        if (between) between();
        HiScoreSave();
        return loaded;
      },
      asNobody);
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// A path in the current folder as the save's words name it: in full.
std::string Here(const std::string& path) {
  const std::string here = std::filesystem::current_path().string();
  return path == "." ? here : here + "/" + path;
}

const std::string kNotAFile = "SCORE/score.dat could not be read (not a regular file)";

// Makes a file without making SCORE/ first.
void Plant(const char* path, const char* text) {
  std::FILE* f = std::fopen(path, "wb");
  if (f) std::fputs(text, f);
  if (f) std::fclose(f);
}

// A folder listing that breaks off with an I/O error after two entries, as
// one on a failing disk does.
int entriesListed = 0;
dirent* ListingBreaksOff(void* d) {
  if (entriesListed++ < 2) return ::readdir(static_cast<DIR*>(d));
  errno = EIO;
  return nullptr;
}

// What is not a record we can read is never replaced: the load keeps this
// run's score, says so naming the file, and the save says once why it did
// not save. Links are followed for reading; a dangling one is no record. A
// failure of the temporary file is reported against its own name. Under
// another letter case, a record is one we cannot be sure of when its folder
// could not be listed to the end or two spellings stand; a file is never
// the folder SCORE.
TEST_F(ScoreFiles, WhatCannotBeReadIsNeverReplacedAndIsNamed) {
  struct Case {
    const char* what;
    void (*make)();  // makes what SCORE/ holds before the run
    int before;
    int loaded;
    std::string after;  // Listing("SCORE") once the run has saved
    std::string said;   // in every message, which number `messages`
    int messages;
    void (*between)() = nullptr;
    std::string here = "SCORE: folder";   // Listing(".") once the run has saved
    plat::ReadDirCall readDir = nullptr;  // how the run lists folders
  };
  // clang-format off
  const Case cases[] = {
      {"a FIFO", [] { ::mkfifo("SCORE/score.dat", 0644); },
       500, 500, "score.dat: fifo", kNotAFile, 2},
      {"a folder", [] { ::mkdir("SCORE/score.dat", 0755); },
       500, 500, "score.dat: folder", kNotAFile, 2},
      {"a link to a device", [] { ::symlink("/dev/null", "SCORE/score.dat"); },
       500, 500, "score.dat: -> /dev/null", kNotAFile, 2},
      {"a link to a FIFO", [] { ::mkfifo("SCORE/pipe", 0644); ::symlink("pipe", "SCORE/score.dat"); },
       500, 500, "pipe: fifo; score.dat: -> pipe", kNotAFile, 2},
      // Refused for the whole run, even once the way is clear.
      {"a folder removed before the save", [] { ::mkdir("SCORE/score.dat", 0755); },
       500, 500, "", kNotAFile, 2, [] { ::rmdir("SCORE/score.dat"); }},
      {"a stale temporary folder",
       [] { WriteFile("SCORE/score.dat", "777" + std::string(252, '\0')); ::mkdir("SCORE/score.dat.tmp", 0755); },
       888, 888, "score.dat: 777/255; score.dat.tmp: folder",
       "cannot create " + Here("SCORE/score.dat.tmp") + " (" + std::string(std::strerror(EISDIR)) + ")", 1},
      // A stale temporary name is removed, never written through: here a
      // hard link to a file outside the folder, which keeps its bytes.
      {"a stale temporary hard link to a file elsewhere",
       [] { WriteFile("outside.txt", "outside"); ::link("outside.txt", "SCORE/score.dat.tmp"); },
       500, 500, "score.dat: 500/255", "", 0, nullptr, "SCORE: folder; outside.txt: outside/7"},
      {"a stale temporary FIFO", [] { ::mkfifo("SCORE/score.dat.tmp", 0644); },
       500, 500, "score.dat: 500/255", "", 0},
      {"a stale temporary link", [] { WriteFile("outside.txt", "outside"); ::symlink("../outside.txt", "SCORE/score.dat.tmp"); },
       500, 500, "score.dat: 500/255", "", 0, nullptr, "SCORE: folder; outside.txt: outside/7"},
      // The link gives way to a file of our own; what it pointed to stays.
      {"a link to a record",
       [] { WriteFile("SCORE/record.dat", "90000"); ::symlink("record.dat", "SCORE/score.dat"); },
       500, 90000, "record.dat: 90000/5; score.dat: 90000/255", "", 0},
      {"a dangling link", [] { ::symlink("gone.dat", "SCORE/score.dat"); },
       500, 500, "score.dat: 500/255", "", 0},
      {"a file named score where the folder would be", [] { ::rmdir("SCORE"); Plant("score", "a file"); },
       500, 500, "score.dat: 500/255", "", 0, nullptr, "SCORE: folder; score: a file/6"},
      // No folder SCORE stands, so there is no record to read; the save
      // then fails naming where it could not write.
      {"a file named SCORE", [] { ::rmdir("SCORE"); Plant("SCORE", "a file"); },
       500, 500, "(no folder)", "cannot create " + Here("SCORE/score.dat.tmp") + " (" + std::string(std::strerror(ENOTDIR)) + ")", 1,
       nullptr, "SCORE: a file/6"},
      // A dangling link at the exact name hides nothing: the record under
      // another spelling is read, and the save puts it at the exact name.
      {"a dangling link beside another spelling",
       [] { ::symlink("gone.dat", "SCORE/score.dat"); WriteFile("SCORE/SCORE.DAT", "90000"); },
       9000, 90000, "SCORE.DAT: 90000/5; score.dat: 90000/255", "", 0},
      {"two spellings, neither exact",
       [] { WriteFile("SCORE/SCORE.DAT", "900000"); WriteFile("SCORE/Score.dat", "100"); },
       500, 500, "SCORE.DAT: 900000/6; Score.dat: 100/3",
       "SCORE/score.dat could not be read (ambiguous: SCORE/SCORE.DAT and SCORE/Score.dat match)", 2},
      {"two spellings, one exact",
       [] { WriteFile("SCORE/SCORE.DAT", "900000"); WriteFile("SCORE/score.dat", "700"); },
       500, 700, "SCORE.DAT: 900000/6; score.dat: 700/255", "", 0},
      {"another case in a folder whose listing breaks off", [] { WriteFile("SCORE/Score.DAT", "20000"); },
       9000, 9000, "Score.DAT: 20000/5",
       "SCORE/score.dat could not be read (the folder SCORE could not be listed: " + std::string(std::strerror(EIO)) + ")",
       2, nullptr, "SCORE: folder", ListingBreaksOff},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(::mkdir("SCORE", 0755), 0);
    c.make();
    entriesListed = 0;
    plat::SetReadDirForTest(c.readDir);  // in the run's process only: it is the one that reads
    const alone::Run run = LoadThenSave(c.before, c.between);
    plat::SetReadDirForTest(nullptr);
    ASSERT_TRUE(run.Finished()) << run.How() << "; " << run.err;
    EXPECT_EQ(run.result, c.loaded);
    EXPECT_EQ(Listing("SCORE"), c.after);
    EXPECT_EQ(Listing("."), c.here);
    EXPECT_EQ(Lines(run.err), c.messages) << run.err;
    if (!c.said.empty()) {
      EXPECT_EQ(Occurrences(run.err, c.said), c.messages) << run.err;
    }
    for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
  }
}

// Whether the modes keep this user out as they keep others out: not for a
// user whom they do not bind.
bool ShutOut(const std::string& folder, const std::string& path, mode_t fileMode, mode_t folderMode) {
  if (!(fileMode & S_IRUSR) && ::access(path.c_str(), R_OK) == 0) return false;
  if (!(folderMode & S_IXUSR) && ::access(path.c_str(), F_OK) == 0) return false;
  DIR* d = (folderMode & S_IRUSR) ? nullptr : ::opendir(folder.c_str());
  if (d) ::closedir(d);
  return d == nullptr;
}

// What permissions shut the game out of: a record it may not read is kept,
// and so is one under another letter case in a folder it may write but not
// list (where "no match" cannot be told from "not looked"); the player is
// told, naming the file. A record under the exact name there is read and
// saved as usual, and when only the folder's sync fails the player hears
// that the record was saved. With no folder SCORE, a record the lookup
// finds under another spelling but may not look at (in a folder it may not
// enter) is kept too, and no SCORE is made to save a lower one beside it.
// The folder is the game's, as in a shared installation; as root the run
// drops to another user, whom permissions shut out.
TEST_F(ScoreFiles, WhatPermissionsShutOutIsKeptAndNamed) {
  const std::string denied = std::strerror(EACCES);
  const std::string unreadable = "SCORE/score.dat could not be read (" + denied + ")";
  const std::string unlisted =
      "SCORE/score.dat could not be read (the folder SCORE could not be listed: " + denied + ")";
  const std::string unsynced =
      "The high score was saved, but the folder " + Here("SCORE") + " could not be synced (" + denied + ").";
  const std::string unentered = "SCORE/score.dat could not be read (cannot look at Score/score.dat (" + denied + "))";
  struct Case {
    const char* what;
    const char* file;  // the record's name in `folder`
    const char* held;  // what it holds
    mode_t fileMode, folderMode;
    int before;
    int loaded;
    std::string after;  // Listing(folder) once the run has saved
    std::string said;   // in every message, which number `messages`
    int messages;
    const char* folder = "SCORE";
    const char* link = nullptr;          // a link to `folder` by that name
    std::string here = "SCORE: folder";  // Listing(".") once the run has saved
    bool load = true;                    // false: left on the title, the save alone
  };
  // clang-format off
  const Case cases[] = {
      {"an unreadable record", "score.dat", "90000", 0, 0755,
       500, 500, "score.dat: 90000/5", unreadable, 2},
      {"another case in a folder that cannot be listed", "Score.DAT", "20000", 0644, 0300,
       9000, 9000, "Score.DAT: 20000/5", unlisted, 2},
      {"the exact name in a folder that cannot be listed", "score.dat", "20000", 0644, 0300,
       500, 20000, "score.dat: 20000/255", unsynced, 1},
      {"a new record in a folder that cannot be synced", "score.dat", "300", 0644, 0300,
       9000, 9000, "score.dat: 9000/255", unsynced, 1},
      {"another spelling of the folder, linked to one that cannot be entered", "score.dat", "90000", 0644, 0644,
       500, 500, "score.dat: 90000/5", unentered, 2, "kept", "Score", "Score: -> kept; kept: folder"},
      {"the same, left on the title", "score.dat", "90000", 0644, 0644,
       500, 500, "score.dat: 90000/5", unentered, 1, "kept", "Score", "Score: -> kept; kept: folder", false},
  };
  // clang-format on
  const bool drop = alone::MustDrop();
  if (drop) {
    ASSERT_EQ(::chown(".", alone::kNobody, alone::kNobody), 0);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = std::string(c.folder) + "/" + c.file;
    ASSERT_EQ(::mkdir(c.folder, 0755), 0);
    Plant(path.c_str(), c.held);
    if (c.link) {
      ASSERT_EQ(::symlink(c.folder, c.link), 0);
    }
    if (drop) {
      ASSERT_EQ(::chown(c.folder, alone::kNobody, alone::kNobody), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
    ASSERT_EQ(::chmod(c.folder, c.folderMode), 0);
    if (!drop && !ShutOut(c.folder, path, c.fileMode, c.folderMode)) {
      ::chmod(c.folder, 0755);
      GTEST_SKIP() << "permissions do not shut this user out, and it is not root to run as another user";
    }
    const alone::Run run = LoadThenSave(c.before, nullptr, drop, c.load);
    ASSERT_EQ(::chmod(c.folder, 0755), 0);
    if (run.CouldNotDrop()) GTEST_SKIP() << "cannot become uid " << alone::kNobody << " to be shut out";
    ASSERT_TRUE(run.Finished()) << run.How() << "; " << run.err;
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(run.result, c.loaded);
    EXPECT_EQ(Listing(c.folder), c.after);
    EXPECT_EQ(Listing("."), c.here);
    EXPECT_EQ(Lines(run.err), c.messages) << run.err;
    EXPECT_EQ(Occurrences(run.err, c.said), c.messages) << run.err;
    EXPECT_EQ(Occurrences(run.err, "not saved") + Occurrences(run.err, "could not be saved"),
              c.said == unsynced ? 0 : 1)
        << run.err;
    for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
  }
}

// A folder the game may not write in (a shared installation's, say) makes
// no SCORE: the player is told where the game tried, in full, whichever
// folder the game was started from. As root the run drops to another user,
// whom the folder's modes shut out.
TEST_F(ScoreFiles, AFolderThatCannotBeMadeIsNamedInFull) {
  ASSERT_EQ(::chmod(".", 0555), 0);
  const bool drop = alone::MustDrop();
  if (!drop && ::access(".", W_OK) == 0) {
    ::chmod(".", 0700);
    GTEST_SKIP() << "permissions do not shut this user out, and it is not root to run as another user";
  }
  const alone::Run run = LoadThenSave(4321, nullptr, drop);
  ASSERT_EQ(::chmod(".", 0700), 0);
  if (run.CouldNotDrop()) GTEST_SKIP() << "cannot become uid " << alone::kNobody << " to be shut out";
  ASSERT_TRUE(run.Finished()) << run.How() << "; " << run.err;
  EXPECT_EQ(run.err, "The high score could not be saved: cannot create the folder " + Here("SCORE") + " (" +
                         std::strerror(EACCES) + ").\n");
  EXPECT_EQ(Listing("."), "");
}

// Two copies of the game saving into the current folder at once: the run's
// own process saves `first` and one forked from it `second`, both set off by
// one close of a pipe. Both print on the run's error stream; the result is 0
// when the second copy ended well.
alone::Run SaveAtOnce(void (*save)(int), int first, int second) {
  return alone::RunAlone([=] {
    int go[2];
    if (::pipe(go) != 0) return -1;
    std::fflush(nullptr);
    const pid_t other = ::fork();
    if (other < 0) return -1;
    if (other == 0) {
      ::alarm(60);  // a fork does not inherit the run's alarm
      ::close(go[1]);
      char byte;
      while (::read(go[0], &byte, 1) < 0 && errno == EINTR) {
      }
      save(second);
      ::_exit(0);
    }
    ::close(go[0]);
    ::close(go[1]);
    save(first);
    int status = 0;
    if (::waitpid(other, &status, 0) != other) return -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
  });
}

void SaveHiScore(int value) {
  hiScore = value;
  HiScoreSave();
}

void SaveReplay(int value) {
  replayIndex = 0;
  replayFrames[0].bankFrame = value;
  ReplayFileSave();
}

constexpr int kPairs = 60;

// Two copies saving the high score into one folder at once (two users
// sharing it, or the runner, which takes no single-copy lock) keep the
// higher record, whichever of them holds it, and with the folder made by
// one of them as with one already there; neither says its save failed.
TEST_F(ScoreFiles, TwoCopiesSavingAtOnceKeepTheHigherRecord) {
  int lowerKept = 0, toldOfFailure = 0;
  std::string first;  // the first fault seen, as an example
  for (int i = 0; i < kPairs; ++i) {
    if (i % 4 == 0) std::filesystem::remove_all("SCORE");
    const int low = 1000 * (i + 1), high = low + 500;
    const bool firstHigher = i % 2 == 0;
    const alone::Run run = SaveAtOnce(SaveHiScore, firstHigher ? high : low, firstHigher ? low : high);
    ASSERT_TRUE(run.Finished()) << run.How() << "; " << run.err;
    ASSERT_EQ(run.result, 0) << run.err;
    const std::string kept = Listing("SCORE");
    if (kept != "score.dat: " + std::to_string(high) + "/255") {
      ++lowerKept;
      if (first.empty()) first = "pair " + std::to_string(i) + " kept " + kept;
    }
    if (!run.err.empty()) {
      ++toldOfFailure;
      if (first.empty()) first = "pair " + std::to_string(i) + " (" + kept + ") said " + run.err;
    }
  }
  EXPECT_EQ(lowerKept, 0) << "of " << kPairs << " pairs; first: " << first;
  EXPECT_EQ(toldOfFailure, 0) << "of " << kPairs << " pairs; first: " << first;
}

// The replay file is written the same way: two copies saving it at once
// leave one of their values, whole, and neither says its save failed.
TEST_F(ScoreFiles, TwoCopiesSavingTheReplayAtOnceLeaveOneWholeFile) {
  int broken = 0, toldOfFailure = 0;
  std::string first;
  for (int i = 0; i < kPairs; ++i) {
    const alone::Run run = SaveAtOnce(SaveReplay, 2 + i % 2, 5);
    ASSERT_TRUE(run.Finished()) << run.How() << "; " << run.err;
    ASSERT_EQ(run.result, 0) << run.err;
    const std::string left = Listing(".");
    if (left != "Replay.dat: " + std::to_string(2 + i % 2) + "/64999" && left != "Replay.dat: 5/64999") {
      ++broken;
      if (first.empty()) first = "pair " + std::to_string(i) + " left " + left;
    }
    if (!run.err.empty()) {
      ++toldOfFailure;
      if (first.empty()) first = "pair " + std::to_string(i) + " said " + run.err;
    }
  }
  EXPECT_EQ(broken, 0) << "of " << kPairs << " pairs; first: " << first;
  EXPECT_EQ(toldOfFailure, 0) << "of " << kPairs << " pairs; first: " << first;
}

// Another program that holds the lock on a folder the game saves into and
// never lets go: it is killed when the case ends.
class LockHolder {
 public:
  explicit LockHolder(const char* folder) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      const int fd = ::open(folder, O_RDONLY | O_DIRECTORY);
      const char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
      (void)!::write(ready[1], &held, 1);
      ::alarm(120);  // gone by itself should the case never end it
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    holding_ = pid_ > 0 && ::read(ready[0], &held, 1) == 1 && held;
    ::close(ready[0]);
  }
  ~LockHolder() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  bool Holding() const { return holding_; }

 private:
  pid_t pid_ = -1;
  bool holding_ = false;
};

// The words of a save of `what` that found `folder` locked by another
// program for the whole of its wait.
std::string StillLocked(const std::string& what, const char* folder) {
  return what + " could not be saved: the folder " + Here(folder) + " is still locked by another program after " +
         std::to_string(kFolderLockWaitSeconds) + " seconds.\n";
}

// A folder whose lock another program holds and never lets go (a copy of
// the game hung in its save, a backup tool): the save waits for it only so
// long, rather than holding the quit for ever, through termination signals,
// until the game is killed. Then it writes nothing, as a database refuses a
// write it cannot lock, and says so in one line naming the folder; the
// stored file is left as it was.
TEST_F(ScoreFiles, ASaveWaitsForAHeldLockOnlySoLong) {
  struct Case {
    const char* what;
    const char* folder;  // the folder the save locks
    void (*save)(int);
    int value;
    const char* file;  // the file the save writes, planted holding `held`
    std::string held;
    std::string after;  // Listing(folder) once the run has saved
    std::string said;
  };
  const Case cases[] = {
      {"the high score", "SCORE", SaveHiScore, 4321, "SCORE/score.dat", "500" + std::string(252, '\0'),
       "score.dat: 500/255", StillLocked("The high score", "SCORE")},
      {"the replay", ".", SaveReplay, 5, "Replay.dat", "2", "Replay.dat: 2/1; SCORE: folder",
       StillLocked("The replay", ".")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(c.file, c.held);
    const LockHolder holder(c.folder);
    ASSERT_TRUE(holder.Holding());
    const auto start = std::chrono::steady_clock::now();
    const alone::Run run = alone::RunAlone([&c] {
      ::alarm(kFolderLockWaitSeconds + 5);  // a save that waits for ever fails the case here
      c.save(c.value);
      return 0;
    });
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(run.Finished()) << run.How() << " after " << took << " s; " << run.err;
    EXPECT_GE(took, kFolderLockWaitSeconds - 0.1) << "it did not wait for the holder";
    EXPECT_LT(took, kFolderLockWaitSeconds + 2.0);
    EXPECT_EQ(run.err, c.said);
    EXPECT_EQ(Listing(c.folder), c.after);
    for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
  }
}

// Where the copy stalled in its save (below) signals that it is there, and
// waits to be let go on.
int stallInside = -1, stallGo = -1;

// A copy of the game in the middle of its save, holding the folder's lock:
// its temporary file is written, and its sync does not come back (a slow
// disk) until Finish. A process of its own, with its own error stream.
class StalledSave {
 public:
  StalledSave(void (*save)(int), int value) {
    int inside[2], go[2], err[2];
    if (::pipe(inside) != 0 || ::pipe(go) != 0 || ::pipe(err) != 0) return;
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::alarm(60);  // gone by itself should the case never let it go on
      ::dup2(err[1], 2);
      ::close(err[0]);
      ::close(err[1]);
      ::close(inside[0]);
      ::close(go[1]);
      stallInside = inside[1];
      stallGo = go[0];
      SetSaveSyncForTest([](int fd) {
        char byte = 1;
        (void)!::write(stallInside, &byte, 1);
        while (::read(stallGo, &byte, 1) < 0 && errno == EINTR) {
        }
        return ::fsync(fd);
      });
      save(value);
      ::_exit(0);
    }
    ::close(inside[1]);
    ::close(go[0]);
    ::close(err[1]);
    go_ = go[1];
    err_ = err[0];
    char byte = 0;
    stalled_ = pid_ > 0 && ::read(inside[0], &byte, 1) == 1;
    ::close(inside[0]);
  }
  ~StalledSave() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    Finish();
  }
  StalledSave(const StalledSave&) = delete;
  StalledSave& operator=(const StalledSave&) = delete;
  // Whether the copy is inside its save, the lock held.
  bool Stalled() const { return stalled_; }
  // Lets the save go on, and tells how it ended.
  alone::Run Finish() {
    alone::Run run;
    if (go_ >= 0) {
      const char byte = 1;
      (void)!::write(go_, &byte, 1);
      ::close(go_);
      go_ = -1;
    }
    if (err_ >= 0) {
      char chunk[512];
      for (ssize_t n; (n = ::read(err_, chunk, sizeof chunk)) > 0;) run.err.append(chunk, static_cast<size_t>(n));
      ::close(err_);
      err_ = -1;
    }
    if (pid_ > 0) ::waitpid(pid_, &run.status, 0);
    pid_ = -1;
    return run;
  }

 private:
  pid_t pid_ = -1;
  int go_ = -1, err_ = -1;
  bool stalled_ = false;
};

// A copy that holds the folder's lock and stalls inside its save (its sync
// held up, as on a slow disk) while another copy saves: the other waits for
// the lock only so long and then writes nothing, saying why; it never
// removes the holder's temporary file nor puts its own value in place. The
// holder's record stands, and the holder is told of no failure.
TEST_F(ScoreFiles, ASaveNeverWritesWhileAnotherHoldsTheLock) {
  struct Case {
    const char* what;
    const char* folder;  // the folder both saves lock
    void (*save)(int);
    int holders, other;  // the values the holder and the other copy save
    const char* file;    // the file both save, planted holding `held`
    std::string held;
    std::string after;  // Listing(folder) once both have saved
    std::string said;   // by the other copy
  };
  const Case cases[] = {
      {"the high score", "SCORE", SaveHiScore, 900000, 4321, "SCORE/score.dat", "500" + std::string(252, '\0'),
       "score.dat: 900000/255", StillLocked("The high score", "SCORE")},
      {"the replay", ".", SaveReplay, 3, 5, "Replay.dat", "2", "Replay.dat: 3/64999; SCORE: folder",
       StillLocked("The replay", ".")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(c.file, c.held);
    StalledSave holder(c.save, c.holders);
    ASSERT_TRUE(holder.Stalled());
    const alone::Run other = alone::RunAlone([&c] {
      ::alarm(kFolderLockWaitSeconds + 5);
      c.save(c.other);
      return 0;
    });
    const alone::Run held = holder.Finish();
    EXPECT_TRUE(other.Finished()) << other.How() << "; " << other.err;
    ASSERT_TRUE(held.Finished()) << held.How() << "; " << held.err;
    EXPECT_EQ(Listing(c.folder), c.after);
    EXPECT_EQ(held.err, "") << "the holder was told its save failed";
    EXPECT_EQ(other.err, c.said);
    for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
  }
}

// The replay file shares the reader: a FIFO there is refused at once, and
// the record keeps its value.
TEST_F(ScoreFiles, AReplayFifoIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo("Replay.dat", 0644), 0);
  const alone::Run run = alone::RunAlone([] {
    replayIndex = 40;
    replayFrames[40].bankFrame = 3;
    ReplayFileLoad();
    return static_cast<int>(replayFrames[40].bankFrame);
  });
  ASSERT_TRUE(run.Finished()) << run.How() << "; " << run.err;
  EXPECT_EQ(run.result, 3);
  EXPECT_EQ(run.err, "Replay.dat could not be read (not a regular file); it is not loaded.\n");
}

TEST(ScoreAdd, OnlyInAGameAndCappedWithTheHighScoreFollowing) {
  struct Case {
    int mode, hard, score, hi, points, wantScore, wantHi;
  } cases[] = {
      {1, 0, 100, 500, 50, 150, 500}, {1, 0, 999999950, 500, 100, 999999999, 999999999},
      {0, 0, 0, 500, 100, 0, 500},    // before the first game nothing scores
      {1, 2, 10, 500, 100, 10, 500},  // no hard mode of 2 scores
      {2, 1, 600, 500, 1, 601, 601},
  };
  for (const auto& c : cases) {
    gameMode = c.mode;
    hardMode = c.hard;
    score = c.score;
    hiScore = c.hi;
    ScoreAdd(c.points);
    EXPECT_EQ(score, c.wantScore);
    EXPECT_EQ(hiScore, c.wantHi);
  }
}

}  // namespace
