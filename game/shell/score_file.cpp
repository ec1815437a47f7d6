#include "game/shell/score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/program.h"
#include "game/shell/state.h"
#include "platform/platform.h"

namespace {

const char kScoreFolder[] = "SCORE";
const char kScorePath[] = "SCORE/score.dat";
const char kReplayPath[] = "Replay.dat";

// Makes a rename in `folder` last through a power cut: the folder's entry
// list is written out as the file's bytes were.
bool SyncFolder(const char* folder) {
  int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Writes `size` bytes to `path` so that the old file is either kept whole or
// replaced whole: a temporary file in the same folder, every write checked,
// then renamed over the old one and the folder synced.
bool WriteWhole(const char* path, const char* folder, const char* bytes, size_t size) {
  std::string tmp = std::string(path) + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes, 1, size, f) == size;
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(tmp.c_str(), path) == 0;
  if (!ok) {
    std::remove(tmp.c_str());
    return false;
  }
  return SyncFolder(folder);
}

// Reads up to `limit` bytes from the start of a file; false if it will not
// open.
bool ReadStart(const char* path, char* buffer, int limit, int& got) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  got = static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(limit), f));
  std::fclose(f);
  return true;
}

// The high score the file holds, bounded and clamped as the game keeps it;
// false when there is no file to read.
bool StoredHiScore(int& value) {
  char buffer[kScoreFileSize];
  int got = 0;
  if (!ReadStart(kScorePath, buffer, kScoreFileSize, got)) return false;
  const long long n = LeadingNumber(buffer, got);
  value = static_cast<int>(n < 0 ? 0 : n > kHiScoreMax ? kHiScoreMax : n);
  return true;
}

// A failed save is told on the error stream and, in a window, in a box: a
// player who started the game from a desktop has no terminal to read.
void SaveFailed(const char* text) {
  if (plat::HasBackend())
    plat::backend().MessageBox(kGameTitle, text);  // also printed on the error stream
  else
    std::fprintf(stderr, "%s\n", text);
}

}  // namespace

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

void HiScoreSave() {
  // The file is read only when a game starts, so a program that quits on
  // the title still holds the start-up value: never write less than the
  // record already stored.
  int value = hiScore;
  int stored = 0;
  if (StoredHiScore(stored) && stored > value) value = stored;
  char buffer[kScoreFileSize + 1] = {};
  std::snprintf(buffer, sizeof buffer, "%d", value);
  char text[512];
  if (::mkdir(kScoreFolder, 0755) != 0 && errno != EEXIST) {
    std::snprintf(text, sizeof text, "The high score could not be saved: cannot create the folder %s (%s).",
                  kScoreFolder, std::strerror(errno));
    SaveFailed(text);
    return;
  }
  if (!WriteWhole(kScorePath, kScoreFolder, buffer, kScoreFileSize)) {
    std::snprintf(text, sizeof text, "The high score could not be saved to %s (%s).", kScorePath, std::strerror(errno));
    SaveFailed(text);
  }
}

void HiScoreLoad() {
  int value = 0;
  if (!StoredHiScore(value)) return;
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
  if (!WriteWhole(kReplayPath, ".", buffer, kReplayFileSize))
    std::fprintf(stderr, "The replay could not be saved to %s (%s).\n", kReplayPath, std::strerror(errno));
  ++replayIndex;
}

void ReplayFileLoad() {
  if (replayIndex < 0 || replayIndex >= kReplayFrameCount) return;
  char buffer[kReplayFileSize];
  int got = 0;
  if (!ReadStart(kReplayPath, buffer, kReplayFileSize, got)) return;
  // The value picks a cell of the ship picture; one that is not a cell is
  // refused and the record keeps its value.
  const long long value = LeadingNumber(buffer, got);
  if (value < 0 || value > 6) {
    std::fprintf(stderr, "%s holds no bank frame 0..6 (%lld); it is not loaded.\n", kReplayPath, value);
    return;
  }
  replayFrames[replayIndex].bankFrame = static_cast<int32_t>(value);
}
