#include "game/shell/score_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/program.h"
#include "game/shell/state.h"
#include "platform/platform.h"

namespace {

const char kScoreFolder[] = "SCORE";
const char kScorePath[] = "SCORE/score.dat";
const char kReplayPath[] = "Replay.dat";

// Why SCORE/score.dat was refused in this run; empty while it has not been.
// A record that could not be read once (no permission, an I/O error,
// something that is not a file) is one we cannot be sure a save would not
// lower, so from then on the run neither reads nor replaces it.
std::string scoreRefusal;

std::string Failure(const std::string& what, int error) { return what + " (" + std::strerror(error) + ")"; }

// A path a save names to the player, in full from the folder the game runs
// in: the game may have been started from any folder, and the player must
// learn where it tried. As given when the current folder cannot be told.
// errno is left as it was: the words are built beside the errno of the
// call that failed, in whichever order the compiler takes them.
std::string InFull(const std::string& path) {
  const int saved = errno;
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  std::string full = error ? path : path == "." ? here.string() : (here / path).string();
  errno = saved;
  return full;
}

// Makes a rename in `folder` last through a power cut: the folder's entry
// list is written out as the file's bytes were.
bool SyncFolder(const char* folder) {
  int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

// An exclusive lock on a folder the game saves into, held from the read of
// what a save compares with to the sync after the rename. Two copies of the
// game can save into one folder at once (two users sharing it, a copy whose
// single-copy lock was unusable, the runner, which takes none): unlocked,
// each read the old record and the last rename kept its own value even when
// it was the lower, and each removed the other's temporary file, so that the
// copy whose value was kept said it could not be saved. Locked, they save
// one after the other. The lock is flock on the folder itself: it needs no
// file of its own beside the records, and goes with a copy that dies.
//
// A save takes a moment, so a lock still held after kFolderLockWaitSeconds
// is a copy stalled in its save (a slow disk, a debugger) or another program
// that took the lock and keeps it. Waiting on would hold the quit for ever (a
// blocking flock goes on through the close signals) until the game is killed.
// Saving on without the lock would reopen the race the lock closes, and
// worse: the holder may be between writing its temporary file and renaming
// it, and a save past the lock would remove that file and put its own value
// in place, a lower record kept and the holder told its save failed. So the
// save gives up and writes nothing, saying why, as a database refuses a write
// it cannot lock (D8): the stored record is never touched while another
// holds the lock. Only a folder that cannot be locked at all is saved into
// unlocked (see Take).
class FolderLock {
 public:
  explicit FolderLock(const char* folder) { Take(folder); }
  ~FolderLock() { Release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on `folder`, letting go of one held before; it waits for
  // another copy to finish its save, for kFolderLockWaitSeconds at most, and
  // then fails, naming the folder.
  void Take(const char* folder);
  const char* Folder() const { return folder_; }
  // No folder stands at the name: the caller may make one and take again.
  bool Missing() const { return missing_; }
  // Why the save must not go on; empty when it may, locked or not.
  const std::string& Failed() const { return failed_; }
  // Makes a rename in the folder last through a power cut, through the
  // folder the lock holds open, or one opened for it when there is none.
  bool Sync() const { return fd_ >= 0 ? ::fsync(fd_) == 0 : SyncFolder(folder_); }

 private:
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  const char* folder_ = "";
  int fd_ = -1;
  bool missing_ = false;
  std::string failed_;
};

void FolderLock::Take(const char* folder) {
  Release();
  folder_ = folder;
  missing_ = false;
  failed_.clear();
  // Through a link, as the writes that follow go, so that the lock is on
  // the folder they land in; O_DIRECTORY, so that a FIFO or a device at the
  // name is never opened (nor waited on).
  fd_ = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    // A folder the game may write in but not read cannot be opened to be
    // locked, and is saved into unlocked, as before there was a lock:
    // refusing would lose the record for certain, where two copies saving
    // at that very moment might lose one. Whatever else stops the open (no
    // folder, something else at the name) stops the write too, which then
    // says why.
    missing_ = errno == ENOENT;
    return;
  }
  // Asked again and again without blocking, since a blocking flock has no
  // bound of its own.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kFolderLockWaitSeconds);
  int locked;
  while ((locked = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && (errno == EINTR || errno == EWOULDBLOCK)) {
    if (errno == EWOULDBLOCK && std::chrono::steady_clock::now() >= deadline) {
      Release();
      failed_ = "the folder " + InFull(folder) + " is still locked by another program after " +
                std::to_string(kFolderLockWaitSeconds) + " seconds";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (locked == 0) return;
  const int error = errno;
  Release();
  // A file system that keeps no such locks, or has none left to give, is
  // saved into unlocked, for the same reason: ENOLCK, EOPNOTSUPP, and EBADF
  // from NFS, which takes an exclusive lock only on a file open to write,
  // as a folder never is. Any other failure is not one we know, and the
  // save fails naming it rather than guess.
  if (error != ENOLCK && error != EOPNOTSUPP && error != EBADF)
    failed_ = Failure("cannot lock the folder " + InFull(folder), error);
}

// What a write of a whole file came to: `failed` is empty when it worked,
// otherwise what failed, naming the file or folder it failed on. `replaced`
// says the new file took the old one's place even so: only the folder's
// entry list may not have reached the disk.
struct Written {
  bool replaced = false;
  std::string failed;
};

// How a save's temporary file is made to last: ::fsync, but for tests.
SaveSyncCall saveSync = nullptr;

// Writes `size` bytes to `path` in the folder `held` locks, so that the old
// file is either kept whole or replaced whole: a temporary file in the same
// folder, every write checked, then renamed over the old one and the folder
// synced. Nothing is written when the lock refused the save (another
// program still held it after the wait, or it failed for a reason we do not
// know). The temporary name is fixed: under the lock no other copy is
// writing it, and no save touches it while another holds the lock. Only
// where the folder cannot be locked at all does a save go on unlocked, and
// there two copies saving at that very moment may still remove each other's
// temporary file, one of them then saying its save failed; so may one that
// cannot lock the folder beside one that can (two users with different
// rights to it).
Written WriteWhole(const FolderLock& held, const char* path, const char* bytes, size_t size) {
  if (!held.Failed().empty()) return {false, held.Failed()};
  const std::string tmp = std::string(path) + ".tmp";
  const std::string shownTmp = InFull(tmp);
  // Whatever stands at the temporary name is stale, and is removed rather
  // than opened: through a symbolic link, or a hard link to a file
  // elsewhere, a write would land in someone else's file, and a FIFO would
  // hold the open. The file is then made new, so that it can only be ours.
  // A folder there is not removed, and the save fails naming it.
  if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return {false, Failure("cannot create " + shownTmp, errno)};
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return {false, Failure("cannot create " + shownTmp, errno)};
  std::string failed;
  if (!plat::WriteFully(fd, bytes, size)) failed = Failure("cannot write " + shownTmp, errno);
  const SaveSyncCall sync = saveSync ? saveSync : ::fsync;
  if (failed.empty() && sync(fd) != 0) failed = Failure("cannot write " + shownTmp, errno);
  if (::close(fd) != 0 && failed.empty()) failed = Failure("cannot write " + shownTmp, errno);
  if (failed.empty() && ::rename(tmp.c_str(), path) != 0)
    failed = Failure("cannot rename " + shownTmp + " to " + InFull(path), errno);
  if (!failed.empty()) {
    ::unlink(tmp.c_str());
    return {false, failed};
  }
  if (!held.Sync()) return {true, Failure("the folder " + InFull(held.Folder()) + " could not be synced", errno)};
  return {true, {}};
}

// How a save of `what` went, in words for the player, when it did not go
// wholly well; empty when it did. The words are told once the lock is let
// go: a box the player must close would otherwise hold up the other copy.
std::string SaveWords(const Written& w, const std::string& what) {
  if (w.failed.empty()) return {};
  return what + (w.replaced ? " was saved, but " : " could not be saved: ") + w.failed + ".";
}

enum class ReadResult { Read, Missing, Refused };

// Reads up to `limit` bytes from the start of a regular file, opened as every
// file from outside is (a FIFO or a device is turned down at once, where a
// plain open of a FIFO waits for a writer for ever). Only a name that
// stands in no spelling (a dangling link included) is Missing; whatever else
// stops the read is Refused, with `why` naming the file and the reason.
ReadResult ReadStart(const char* path, char* buffer, int limit, int& got, std::string& why) {
  const plat::OpenedFile opened = plat::OpenFile(path);
  switch (opened.outcome) {
    case plat::Lookup::Missing:
      return ReadResult::Missing;
    case plat::Lookup::Refused:
    case plat::Lookup::Ambiguous:
      why = std::string(path) + " could not be read (" + opened.why + ")";
      return ReadResult::Refused;
    case plat::Lookup::Found:
      break;
  }
  got = static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(limit), opened.file.get()));
  const int error = std::ferror(opened.file.get()) ? errno : 0;
  if (error != 0) {
    why = Failure(std::string(path) + " could not be read", error);
    return ReadResult::Refused;
  }
  return ReadResult::Read;
}

// The high score the file holds, bounded and clamped as the game keeps it;
// 0 when there is no file. False when the file is refused, now or earlier in
// the run (scoreRefusal says why).
bool StoredHiScore(int& value) {
  value = 0;
  if (!scoreRefusal.empty()) return false;
  char buffer[kScoreFileSize];
  int got = 0;
  switch (ReadStart(kScorePath, buffer, kScoreFileSize, got, scoreRefusal)) {
    case ReadResult::Missing:
      return true;
    case ReadResult::Refused:
      return false;
    case ReadResult::Read:
      break;
  }
  const long long n = LeadingNumber(buffer, got);
  value = static_cast<int>(n < 0 ? 0 : n > kHiScoreMax ? kHiScoreMax : n);
  return true;
}

// What goes wrong with the high score is told on the error stream and, in a
// window, in a box: a player who started the game from a desktop has no
// terminal to read.
void Warn(const std::string& text) {
  if (plat::HasBackend())
    plat::backend().MessageBox(kGameTitle, text.c_str());  // also printed on the error stream
  else
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

void SetSaveSyncForTest(SaveSyncCall call) { saveSync = call; }

long long LeadingNumber(const char* text, int length) {
  int i = 0;
  while (i < length && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value < 1000000000000LL) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

namespace {

// The save of the high score, read, compared and written as one step
// against other copies of the game; what went wrong comes back in words.
std::string SaveHiScoreLocked() {
  const char kWhat[] = "The high score";
  const auto refused = [] {
    return "The high score was not saved: " + scoreRefusal + ", and a record that could not be read is not replaced.";
  };
  if (!scoreRefusal.empty()) return refused();
  // The file is read only when a game starts, so a program that quits on
  // the title still holds the start-up value: never write less than the
  // record already stored. A score.dat that links to a record is read
  // through the link, and the rename then puts a file of our own in the
  // link's place holding at least that record; the file it pointed to is
  // left as it was.
  //
  // With no folder SCORE the record is looked for before one is made, as it
  // may stand under another spelling (a folder Score/) that a new SCORE
  // would hide from the lookup; a record refused there makes nothing. Once
  // the folder is made and locked it is read again: another copy may have
  // made it first and saved into it.
  FolderLock lock(kScoreFolder);
  int stored = 0;
  for (bool made = false;; made = true) {
    int read = 0;
    if (!StoredHiScore(read)) return refused();
    stored = std::max(stored, read);
    if (!lock.Missing() || made) break;
    if (::mkdir(kScoreFolder, 0755) != 0 && errno != EEXIST)
      return SaveWords({false, Failure("cannot create the folder " + InFull(kScoreFolder), errno)}, kWhat);
    lock.Take(kScoreFolder);
  }
  char buffer[kScoreFileSize + 1] = {};
  std::snprintf(buffer, sizeof buffer, "%d", std::max(stored, hiScore));
  return SaveWords(WriteWhole(lock, kScorePath, buffer, kScoreFileSize), kWhat);
}

}  // namespace

void HiScoreSave() {
  const std::string said = SaveHiScoreLocked();
  if (!said.empty()) Warn(said);
}

void HiScoreLoad() {
  // A refused file was told about when it was refused; every game start
  // loads, and the player need not hear it again each time.
  if (!scoreRefusal.empty()) return;
  int value = 0;
  if (!StoredHiScore(value)) {
    Warn(scoreRefusal + ": the high score it holds is not counted, and the file is not replaced while the game runs.");
    return;
  }
  // A score reached in this run and not yet saved must not be lost to an
  // older file.
  if (value > hiScore) hiScore = value;
}

// One value of the recorded path: the bank frame of the record at
// replayIndex, as decimal text padded with zero bytes. Saving moves on to
// the next record; loading does not.
void ReplayFileSave() {
  if (replayIndex < 0 || replayIndex >= kReplayFrameCount) return;
  char buffer[kReplayFileSize + 1] = {};
  std::snprintf(buffer, sizeof buffer, "%d", replayFrames[replayIndex].bankFrame);
  std::string said;
  {
    const FolderLock lock(".");
    said = SaveWords(WriteWhole(lock, kReplayPath, buffer, kReplayFileSize), "The replay");
  }
  if (!said.empty()) std::fprintf(stderr, "%s\n", said.c_str());
  ++replayIndex;
}

void ReplayFileLoad() {
  if (replayIndex < 0 || replayIndex >= kReplayFrameCount) return;
  char buffer[kReplayFileSize];
  int got = 0;
  std::string why;
  switch (ReadStart(kReplayPath, buffer, kReplayFileSize, got, why)) {
    case ReadResult::Missing:
      return;
    case ReadResult::Refused:
      std::fprintf(stderr, "%s; it is not loaded.\n", why.c_str());
      return;
    case ReadResult::Read:
      break;
  }
  // The value picks a cell of the ship picture; one that is not a cell is
  // refused and the record keeps its value.
  const long long value = LeadingNumber(buffer, got);
  if (value < 0 || value > 6) {
    std::fprintf(stderr, "%s holds no bank frame 0..6 (%lld); it is not loaded.\n", kReplayPath, value);
    return;
  }
  replayFrames[replayIndex].bankFrame = static_cast<int32_t>(value);
}
