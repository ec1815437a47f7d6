#include "game/shell/score_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/state.h"

namespace {

const char kScoreFolder[] = "SCORE";
const char kScorePath[] = "SCORE/score.dat";
const char kReplayPath[] = "Replay.dat";

// Writes `size` bytes to `path` so that the old file is either kept whole or
// replaced whole: a temporary file in the same folder, every write checked,
// then renamed over the old one.
bool WriteWhole(const char* path, const char* bytes, size_t size) {
  std::string tmp = std::string(path) + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes, 1, size, f) == size;
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(tmp.c_str(), path) == 0;
  if (!ok) std::remove(tmp.c_str());
  return ok;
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
  char buffer[kScoreFileSize + 1] = {};
  std::snprintf(buffer, sizeof buffer, "%d", hiScore);
  if (::mkdir(kScoreFolder, 0755) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "The high score could not be saved: cannot create the folder %s (%s).\n", kScoreFolder,
                 std::strerror(errno));
    return;
  }
  if (!WriteWhole(kScorePath, buffer, kScoreFileSize))
    std::fprintf(stderr, "The high score could not be saved to %s (%s).\n", kScorePath, std::strerror(errno));
}

void HiScoreLoad() {
  char buffer[kScoreFileSize];
  int got = 0;
  if (!ReadStart(kScorePath, buffer, kScoreFileSize, got)) return;
  long long value = LeadingNumber(buffer, got);
  if (value < 0) value = 0;
  if (value > kHiScoreMax) value = kHiScoreMax;
  // A score reached in this run and not yet saved must not be lost to an
  // older file.
  if (value > hiScore) hiScore = static_cast<int>(value);
}

// One value of the recorded path: the bank frame of the record at
// replayIndex, as decimal text padded with zero bytes. Saving moves on to
// the next record; loading does not.
void ReplayFileSave() {
  if (replayIndex < 0 || replayIndex >= kReplayFrameCount) return;
  char buffer[kReplayFileSize + 1] = {};
  std::snprintf(buffer, sizeof buffer, "%d", replayFrames[replayIndex].bankFrame);
  if (!WriteWhole(kReplayPath, buffer, kReplayFileSize))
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
