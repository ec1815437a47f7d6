// The RIFF WAVE reader. Every chunk it uses must lie wholly inside the file
// (and inside the RIFF form): a size that runs past the end is a malformed
// file, never a read beyond it.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/sound.h"
#include "platform/mixer.h"
#include "platform/platform.h"

namespace zuSound {

namespace {

uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

class WaveFile {
 public:
  explicit WaveFile(const char* path) : f_(path ? plat::OpenFile(path) : nullptr) {
    if (f_ && std::fseek(f_, 0, SEEK_END) == 0) {
      long n = std::ftell(f_);
      if (n >= 0) size_ = static_cast<uint64_t>(n);
    }
  }
  ~WaveFile() {
    if (f_) std::fclose(f_);
  }
  bool Open() const { return f_ != nullptr; }
  uint64_t Size() const { return size_; }

  // Reads exactly n bytes at `at`; false on anything less.
  bool Read(uint64_t at, void* out, size_t n) {
    if (at > size_ || n > size_ - at) return false;
    if (std::fseek(f_, static_cast<long>(at), SEEK_SET) != 0) return false;
    return std::fread(out, 1, n, f_) == n;
  }

  // Searches the chunks between `from` and `end` for `id`; on success gives
  // the offset of its body and its size. A chunk header or a chunk that does
  // not fit before `end` ends the search.
  bool FindChunk(const char* id, uint64_t from, uint64_t end, uint64_t& body, uint32_t& size) {
    uint64_t pos = from;
    while (pos + 8 <= end) {
      uint8_t head[8];
      if (!Read(pos, head, 8)) return false;
      uint32_t n = Le32(head + 4);
      if (pos + 8 + n > end) return false;
      if (std::memcmp(head, id, 4) == 0) {
        body = pos + 8;
        size = n;
        return true;
      }
      pos += 8 + static_cast<uint64_t>(n) + (n & 1);  // chunks keep an even length
    }
    return false;
  }

 private:
  std::FILE* f_;
  uint64_t size_ = 0;
};

int ReadWaveFile(const char* path, std::vector<uint8_t>& format, std::vector<uint8_t>& data) {
  WaveFile file(path);
  if (!file.Open()) return 1;

  uint8_t riff[12];
  if (!file.Read(0, riff, 12)) return 1;
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return 1;
  const uint64_t bodyStart = 12;
  const uint64_t formEnd = 8 + static_cast<uint64_t>(Le32(riff + 4));
  const uint64_t bodyEnd = formEnd < file.Size() ? formEnd : file.Size();

  uint64_t at = 0;
  uint32_t size = 0;
  if (!file.FindChunk("fmt ", bodyStart, bodyEnd, at, size) || size < 16) return 1;
  uint8_t head[16];
  if (!file.Read(at, head, 16)) return 1;
  uint32_t extra = 0;
  if (head[0] != plat::kWaveFormatPcm || head[1] != 0) {
    uint8_t e[2];
    if (size < 18 || !file.Read(at + 16, e, 2)) return 1;
    extra = static_cast<uint32_t>(e[0] | (e[1] << 8));
    if (18 + extra > size) return 1;
  }
  format.assign(18 + extra, 0);
  std::memcpy(format.data(), head, 16);
  format[16] = static_cast<uint8_t>(extra & 0xff);
  format[17] = static_cast<uint8_t>(extra >> 8);
  if (extra && !file.Read(at + 18, format.data() + 18, extra)) return 1;

  if (!file.FindChunk("data", bodyStart, bodyEnd, at, size)) return 1;
  if (size > plat::kMaxBufferBytes) return 1;
  data.resize(size);
  if (size && !file.Read(at, data.data(), size)) return 1;
  return 0;
}

}  // namespace

int ReadWave(const char* path, std::vector<uint8_t>& format, int* formatSize, std::vector<uint8_t>& data,
             int* dataSize) {
  format.clear();
  data.clear();
  if (formatSize) *formatSize = 0;
  if (dataSize) *dataSize = 0;
  if (ReadWaveFile(path, format, data) != 0) {
    format.clear();
    format.shrink_to_fit();
    data.clear();
    data.shrink_to_fit();
    return 1;
  }
  if (formatSize) *formatSize = static_cast<int>(format.size());
  if (dataSize) *dataSize = static_cast<int>(data.size());
  return 0;
}

}  // namespace zuSound
