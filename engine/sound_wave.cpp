// The RIFF WAVE reader. Every chunk it uses must lie wholly inside the file
// (and inside the RIFF form): a size that runs past the end is a malformed
// file, never a read beyond it.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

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
  explicit WaveFile(const char* path) {
    if (path) {
      plat::OpenedFile opened = plat::OpenFile(path);
      f_ = std::move(opened.file);
      why_ = std::move(opened.why);
    } else {
      why_ = "no file name";
    }
    if (f_ && std::fseek(f_.get(), 0, SEEK_END) == 0) {
      long n = std::ftell(f_.get());
      if (n >= 0) size_ = static_cast<uint64_t>(n);
    }
  }
  bool Open() const { return f_ != nullptr; }
  // Why the open failed.
  const std::string& Why() const { return why_; }
  uint64_t Size() const { return size_; }

  // Reads exactly n bytes at `at`; false on anything less.
  bool Read(uint64_t at, void* out, size_t n) {
    if (at > size_ || n > size_ - at) return false;
    if (std::fseek(f_.get(), static_cast<long>(at), SEEK_SET) != 0) return false;
    return std::fread(out, 1, n, f_.get()) == n;
  }

  enum class Search { Found, Missing, Overrun };
  // Searches the chunks between `from` and `end` for `id`; when found gives
  // the offset of its body and its size. A chunk header that does not fit
  // before `end` ends the search (Missing); a chunk that does not fit ends
  // it too (Overrun, with `body` at that chunk's header).
  Search FindChunk(const char* id, uint64_t from, uint64_t end, uint64_t& body, uint32_t& size) {
    uint64_t pos = from;
    while (pos + 8 <= end) {
      uint8_t head[8];
      if (!Read(pos, head, 8)) return Search::Missing;
      uint32_t n = Le32(head + 4);
      if (pos + 8 + n > end) {
        body = pos;
        return Search::Overrun;
      }
      if (std::memcmp(head, id, 4) == 0) {
        body = pos + 8;
        size = n;
        return Search::Found;
      }
      pos += 8 + static_cast<uint64_t>(n) + (n & 1);  // chunks keep an even length
    }
    return Search::Missing;
  }

 private:
  plat::FilePtr f_;
  std::string why_;
  uint64_t size_ = 0;
};

// 1, with the reason in *error when asked for.
int Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return 1;
}

int ReadWaveFile(const char* path, std::vector<uint8_t>& format, std::vector<uint8_t>& data, std::string* error) {
  WaveFile file(path);
  if (!file.Open()) return Refuse(error, file.Why());

  uint8_t riff[12];
  if (!file.Read(0, riff, 12)) return Refuse(error, "shorter than a RIFF header");
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    return Refuse(error, "not a RIFF WAVE file");
  const uint64_t bodyStart = 12;
  const uint64_t formEnd = 8 + static_cast<uint64_t>(Le32(riff + 4));
  const uint64_t bodyEnd = formEnd < file.Size() ? formEnd : file.Size();
  // A chunk that runs past the end, named by where its header stands.
  auto overrun = [&](uint64_t at) {
    return Refuse(error, "the chunk at byte " + std::to_string(at) + " runs past the end of the " +
                             (formEnd < file.Size() ? "RIFF form" : "file"));
  };

  uint64_t at = 0;
  uint32_t size = 0;
  WaveFile::Search found = file.FindChunk("fmt ", bodyStart, bodyEnd, at, size);
  if (found == WaveFile::Search::Overrun) return overrun(at);
  if (found == WaveFile::Search::Missing) return Refuse(error, "no fmt chunk");
  if (size < 16) return Refuse(error, "fmt chunk too short (" + std::to_string(size) + " bytes)");
  uint8_t head[16];
  if (!file.Read(at, head, 16)) return Refuse(error, "read error");
  uint32_t extra = 0;
  if (head[0] != plat::kWaveFormatPcm || head[1] != 0) {
    uint8_t e[2];
    if (size < 18) return Refuse(error, "fmt chunk has no extension size");
    if (!file.Read(at + 16, e, 2)) return Refuse(error, "read error");
    extra = static_cast<uint32_t>(e[0] | (e[1] << 8));
    if (18 + extra > size) return Refuse(error, "fmt extension runs past its chunk");
  }
  format.assign(18 + extra, 0);
  std::memcpy(format.data(), head, 16);
  format[16] = static_cast<uint8_t>(extra & 0xff);
  format[17] = static_cast<uint8_t>(extra >> 8);
  if (extra && !file.Read(at + 18, format.data() + 18, extra)) return Refuse(error, "read error");

  found = file.FindChunk("data", bodyStart, bodyEnd, at, size);
  if (found == WaveFile::Search::Overrun) return overrun(at);
  if (found == WaveFile::Search::Missing) return Refuse(error, "no data chunk");
  if (size > plat::kMaxBufferBytes)
    return Refuse(error, "sound data too large (" + std::to_string(size) + " bytes, at most " +
                             std::to_string(plat::kMaxBufferBytes) + ")");
  data.resize(size);
  if (size && !file.Read(at, data.data(), size)) return Refuse(error, "read error");
  return 0;
}

}  // namespace

int ReadWave(const char* path, std::vector<uint8_t>& format, int* formatSize, std::vector<uint8_t>& data, int* dataSize,
             std::string* error) {
  format.clear();
  data.clear();
  if (formatSize) *formatSize = 0;
  if (dataSize) *dataSize = 0;
  if (ReadWaveFile(path, format, data, error) != 0) {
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
