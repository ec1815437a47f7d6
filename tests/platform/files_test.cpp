#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "tests/run_alone.h"
#include "tools/headless/harness.h"

namespace {

// What OpenFile made of a name: "opened: " and the file's first bytes,
// "missing: " or "refused: " and why, "ambiguous: " and why.
std::string Outcome(const std::string& path) {
  const plat::OpenedFile opened = plat::OpenFile(path);
  switch (opened.outcome) {
    case plat::Lookup::Found: {
      char buf[64] = {};
      return "opened: " + std::string(buf, std::fread(buf, 1, sizeof buf, opened.file.get()));
    }
    case plat::Lookup::Missing:
      return "missing: " + opened.why;
    case plat::Lookup::Refused:
      return "refused: " + opened.why;
    case plat::Lookup::Ambiguous:
      return "ambiguous: " + opened.why;
  }
  return "?";
}

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Ok());
    ::mkdir((root_ + "/IMAGE").c_str(), 0755);
    ::mkdir((root_ + "/IMAGE/ZAKU").c_str(), 0755);
    Write("/IMAGE/ZAKU/SZAK1.BMP", "lower");
    Write("/IMAGE/FLZ01_l.BMP", "mixed");
  }
  void Write(const std::string& rel, const char* text) {
    FILE* f = std::fopen((root_ + rel).c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  }
  std::string Read(const std::string& rel) {
    const plat::FilePtr f = plat::OpenFile(root_ + rel).file;
    if (!f) return "<none>";
    char buf[64] = {};
    return std::string(buf, std::fread(buf, 1, sizeof buf - 1, f.get()));
  }
  headless::TempFolder folder_{"files"};
  std::string root_ = folder_.Path().string();
};

TEST_F(Files, ExactNameThenCaseInsensitiveFallback) {
  EXPECT_EQ(Read("/IMAGE/ZAKU/SZAK1.BMP"), "lower");
  EXPECT_EQ(Read("/image/zaku/szak1.bmp"), "lower");
  EXPECT_EQ(Read("/Image/Zaku/Szak1.Bmp"), "lower");
  EXPECT_EQ(Read("/IMAGE/FLZ01_L.BMP"), "mixed");
  EXPECT_EQ(Read("/IMAGE/ZAKU/SZAK2.BMP"), "<none>");
  EXPECT_EQ(Read("/NOPE/SZAK1.BMP"), "<none>");
}

TEST_F(Files, ExactSpellingWinsOverAnotherCase) {
  Write("/IMAGE/flz01_l.BMP", "other");
  EXPECT_EQ(Read("/IMAGE/FLZ01_l.BMP"), "mixed");
  EXPECT_EQ(Read("/IMAGE/flz01_l.BMP"), "other");
}

// The letter-case search says what it found as a value: a name is missing
// only when no spelling of it stands and every folder on the way was listed
// to its end. A file is no folder of a path; two spellings with neither
// exact are refused naming both, never chosen by folder order.
TEST_F(Files, TheLetterCaseSearchTellsMissingFromRefused) {
  for (const char* folder : {"/a", "/a/Score", "/b", "/c", "/c/Data", "/c/DATA"})
    ASSERT_EQ(::mkdir((root_ + folder).c_str(), 0755), 0) << folder;
  Write("/score", "a file where a folder would be");
  Write("/a/score", "a file");
  Write("/a/Score/score.dat", "in the folder");
  Write("/b/SCORE", "the exact name, a file");
  Write("/IMAGE/SZAK.BMP", "upper");
  Write("/IMAGE/Szak.bmp", "mixed");
  Write("/c/Data/x", "one");
  Write("/c/DATA/x", "other");
  const std::string missing = "missing: " + std::string(std::strerror(ENOENT));
  struct Case {
    std::string path, seen;
  };
  const Case cases[] = {
      {root_ + "/SCORE/score.dat", missing},
      {root_ + "/a/SCORE/score.dat", "opened: in the folder"},
      {root_ + "/b/SCORE/score.dat", missing},
      {root_ + "/IMAGE/flz01_l.bmp/x", missing},
      {root_ + "/IMAGE/szak.bmp",
       "ambiguous: ambiguous: " + root_ + "/IMAGE/SZAK.BMP and " + root_ + "/IMAGE/Szak.bmp match"},
      {root_ + "/IMAGE/Szak.bmp", "opened: mixed"},  // the exact name wins
      {root_ + "/c/data/x", "ambiguous: ambiguous: " + root_ + "/c/DATA and " + root_ + "/c/Data match"},
  };
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.path), c.seen) << c.path;
  const plat::FoundPath ambiguous = plat::FindPath(root_ + "/image/szak.bmp");
  EXPECT_EQ(ambiguous.outcome, plat::Lookup::Ambiguous);
  EXPECT_EQ(ambiguous.path, root_ + "/image/szak.bmp");  // as asked
  EXPECT_EQ(ambiguous.spellings, std::vector<std::string>({root_ + "/IMAGE/SZAK.BMP", root_ + "/IMAGE/Szak.bmp"}));
  EXPECT_EQ(plat::FindPath(root_ + "/A/score/SCORE.DAT").path, root_ + "/a/Score/score.dat");
}

// A listing that fails partway, as on a failing disk, proves nothing about
// the names it did not reach.
TEST_F(Files, AListingThatFailsPartwayRefusesTheName) {
  static int entries = 0;
  plat::SetReadDirForTest([](void* d) -> dirent* {
    if (entries++ < 2) return ::readdir(static_cast<DIR*>(d));
    errno = EIO;
    return nullptr;
  });
  const std::string refused =
      "refused: the folder " + root_ + "/IMAGE could not be listed: " + std::string(std::strerror(EIO));
  for (const char* name : {"/IMAGE/flz01_L.BMP", "/IMAGE/none.bmp"}) {
    entries = 0;
    EXPECT_EQ(Outcome(root_ + name), refused) << name;
  }
  entries = 0;
  EXPECT_EQ(Outcome(root_ + "/IMAGE/FLZ01_l.BMP"), "opened: mixed");  // as written: nothing to list
  plat::SetReadDirForTest(nullptr);
  EXPECT_EQ(Outcome(root_ + "/IMAGE/flz01_L.BMP"), "opened: mixed");
}

// Files from outside: nothing that stands at a name (a folder, a pipe
// with no writer, a device, a runaway file) holds the program up or fills
// its memory; each is refused with its reason and leaves no bytes behind.
TEST_F(Files, WholeFileRefusesAnythingButARegularFileWithinTheBound) {
  constexpr size_t kBound = 16u * 1024 * 1024;
  ASSERT_EQ(::mkfifo((root_ + "/pipe").c_str(), 0600), 0);
  Write("/huge", "x");
  ASSERT_EQ(::truncate((root_ + "/huge").c_str(), 4LL << 30), 0);  // sparse: takes no room
  Write("/locked", "secret");
  ::chmod((root_ + "/locked").c_str(), 0);
  struct Case {
    std::string path, why;
  } cases[] = {
      {root_ + "/IMAGE", "not a regular file"},
      {root_ + "/pipe", "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {root_ + "/huge", "file too large (4294967296 bytes, at most 16777216)"},
      {root_ + "/IMAGE/none.bmp", "cannot open the file (No such file or directory)"},
      {root_ + "/IMAGE/FLZ01_l.BMP/x", "cannot open the file (No such file or directory)"},
      {root_ + "/locked", "cannot open the file (Permission denied)"},
  };
  ::alarm(20);  // an open that waits for the pipe's writer ends the test here
  for (const Case& c : cases) {
    if (c.path == root_ + "/locked" && ::geteuid() == 0) continue;  // the superuser reads it regardless
    std::vector<uint8_t> bytes = {1, 2, 3};
    std::string why;
    EXPECT_FALSE(plat::ReadWholeFile(c.path, kBound, bytes, &why)) << c.path;
    EXPECT_EQ(why, c.why) << c.path;
    EXPECT_TRUE(bytes.empty()) << c.path;
    // The readers that go through a file bit by bit (sounds, packs,
    // settings) open it the same way.
    if (c.why == "not a regular file") {
      EXPECT_EQ(Outcome(c.path), "refused: " + c.why) << c.path;
    }
  }
  ::alarm(0);
}

TEST_F(Files, WholeFileReadsARegularFileUpToTheBoundByAnyLetterCase) {
  struct Case {
    std::string path;
    size_t bound;
    bool ok;
    std::string bytes, why;
  } cases[] = {
      {root_ + "/IMAGE/ZAKU/SZAK1.BMP", 5, true, "lower", ""},
      {root_ + "/image/zaku/szak1.bmp", 5, true, "lower", ""},
      {root_ + "/IMAGE/ZAKU/SZAK1.BMP", 4, false, "", "file too large (5 bytes, at most 4)"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes;
    std::string why;
    EXPECT_EQ(plat::ReadWholeFile(c.path, c.bound, bytes, &why), c.ok) << c.path << " " << c.bound;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.path << " " << c.bound;
    EXPECT_EQ(why, c.why) << c.path << " " << c.bound;
  }
  Write("/empty", "");
  std::vector<uint8_t> bytes = {1};
  EXPECT_TRUE(plat::ReadWholeFile(root_ + "/empty", 4, bytes, nullptr));
  EXPECT_TRUE(bytes.empty());
}

// A folder that may be searched but not listed (mode 300) holds names that
// open as written; a name under another spelling there is not "missing",
// since nobody could look, and every reader is told why. As root the reads
// run as another user, whom the mode shuts out.
TEST_F(Files, AFolderThatCannotBeListedIsNotWhereANameIsMissing) {
  const std::string shut = root_ + "/shut";
  ASSERT_EQ(::mkdir(shut.c_str(), 0755), 0);
  Write("/shut/Exact.BMP", "exact");
  const bool drop = alone::MustDrop();
  if (drop) {
    for (const std::string& folder : {root_, shut})
      ASSERT_EQ(::chown(folder.c_str(), alone::kNobody, alone::kNobody), 0);
  }
  ASSERT_EQ(::chmod(shut.c_str(), 0300), 0);
  const std::string unlisted = "the folder " + shut + " could not be listed: " + std::strerror(EACCES);
  struct Case {
    std::string path;
    std::string opened;  // what OpenFile made of it
    std::string whole;   // ReadWholeFile's bytes, or its error
  };
  const Case cases[] = {
      {shut + "/Exact.BMP", "opened: exact", "exact"},
      {root_ + "/SHUT/Exact.BMP", "opened: exact", "exact"},  // a listable folder on the way is matched
      {shut + "/exact.bmp", "refused: " + unlisted, "cannot open the file (" + unlisted + ")"},
      {shut + "/none.bmp", "refused: " + unlisted, "cannot open the file (" + unlisted + ")"},
      {root_ + "/IMAGE/none.bmp", "missing: " + std::string(std::strerror(ENOENT)),
       "cannot open the file (" + std::string(std::strerror(ENOENT)) + ")"},
  };
  // What each reader made of each name, a line per reader, as the run saw it.
  auto seen = [](const Case& c) {
    std::vector<uint8_t> bytes;
    std::string error;
    const std::string whole =
        plat::ReadWholeFile(c.path, 64, bytes, &error) ? std::string(bytes.begin(), bytes.end()) : error;
    return Outcome(c.path) + "\n" + whole + "\n";
  };
  for (const Case& c : cases) {
    const alone::Run run = alone::RunAlone(
        [&] {
          std::fputs(seen(c).c_str(), stderr);
          return 0;
        },
        drop);
    if (run.CouldNotDrop()) GTEST_SKIP() << "cannot become uid " << alone::kNobody << " to be shut out";
    ASSERT_TRUE(run.Finished()) << run.How();
    EXPECT_EQ(run.err, c.opened + "\n" + c.whole + "\n") << c.path;
  }
  ::chmod(shut.c_str(), 0755);
}

// A write of many bytes goes on until all are written. Into a pipe whose
// reader starts late, each write blocks once the pipe's buffer is full, and
// a timer's signal (its handler installed without SA_RESTART) breaks it off:
// cut short after some bytes, or failing with EINTR before any. Every byte
// must still arrive, in order. One the descriptor cannot take fails with the
// system's reason: a full device, or a descriptor open only to read.
void Tick(int) {}

TEST(WriteFully, WritesEveryByteOrSaysWhyItCannot) {
  std::vector<uint8_t> bytes(1 << 20);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  // The reader never takes the timer's signal.
  sigset_t alarm, before;
  sigemptyset(&alarm);
  sigaddset(&alarm, SIGALRM);
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &alarm, &before), 0);
  std::vector<uint8_t> got;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    uint8_t chunk[4096];
    for (ssize_t n; (n = ::read(pipe[0], chunk, sizeof chunk)) > 0;) {
      got.insert(got.end(), chunk, chunk + n);
      if (got.size() % (64 * 1024) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  struct sigaction tick = {}, old = {};
  tick.sa_handler = Tick;
  sigemptyset(&tick.sa_mask);
  ASSERT_EQ(::sigaction(SIGALRM, &tick, &old), 0);
  const itimerval every = {{0, 1000}, {0, 1000}}, off = {};
  ::setitimer(ITIMER_REAL, &every, nullptr);
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  const bool wrote = plat::WriteFully(pipe[1], bytes.data(), bytes.size());
  ::pthread_sigmask(SIG_BLOCK, &alarm, nullptr);
  ::setitimer(ITIMER_REAL, &off, nullptr);
  ::sigaction(SIGALRM, &old, nullptr);
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  ::close(pipe[1]);
  reader.join();
  ::close(pipe[0]);
  EXPECT_TRUE(wrote);
  EXPECT_TRUE(got == bytes) << got.size() << " of " << bytes.size() << " bytes arrived";

  const struct {
    const char* path;
    int flags;
    int error;
  } refusing[] = {{"/dev/full", O_WRONLY, ENOSPC}, {"/dev/null", O_RDONLY, EBADF}};
  for (const auto& r : refusing) {
    SCOPED_TRACE(r.path);
    const int fd = ::open(r.path, r.flags);
    ASSERT_GE(fd, 0);
    errno = 0;
    EXPECT_FALSE(plat::WriteFully(fd, bytes.data(), 16));
    EXPECT_EQ(errno, r.error);
    ::close(fd);
  }
}

}  // namespace
