// Sound packs and streams: many WAV sounds in one file, loaded into the
// sound table by name, and long sounds played through a 4-second looping
// buffer whose halves are refilled from the pack while it plays.
//
// The reader trusts nothing in the file: names are bounded, the format block
// must hold its fields and every sample byte must be present before a slot
// is touched, a stream needs a byte rate and a loop point inside its entry,
// and every chunk a stream reads is a whole number of sample frames, so the
// channels never slip. A load that fails leaves the slot free.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/pack_file.h"
#include "engine/sound.h"
#include "engine/sound_loader.h"
#include "engine/system.h"
#include "platform/cp932.h"
#include "platform/mixer.h"

namespace zuSound {

std::string packPath;

namespace {

const char* const kNoPack = "パックファイル名が指定されていません";
constexpr const char* kNoEntry = "WAVEファイルを読み込めません";
constexpr const char* kNameTooLong = "ファイル名が長すぎます";
const char* const kTooMany = "オブジェクト数が多過ぎます";
const char* const kNoBuffer = "サウンドバッファが生成できません";
const char* const kCannotStream = "ストリーミング再生できません";

// The format block's fixed fields: the 16 format bytes and the extra size.
constexpr uint32_t kFormatFields = 18;

// What the search found: the entry's sizes, the file standing at its
// format block.
struct Entry {
  uint32_t dataSize = 0, formatSize = 0;
};

// Walks the entries up to the one named `wanted`. Empty when found,
// otherwise why not.
std::string FindEntry(zuPack::PackFile& f, const std::string& wanted, Entry& e) {
  std::string name;
  for (;;) {
    if (f.Left() == 0) return "no such entry";
    const uint64_t at = f.Offset();
    if (!f.ReadU32(e.dataSize) || !f.ReadName(name, kMaxPackNameLength) || !f.ReadU32(e.formatSize) ||
        (name != wanted && !f.Skip(uint64_t{e.formatSize} + e.dataSize)))
      return "damaged pack: the entry at byte " + std::to_string(at) + " runs past its end or has no proper name";
    if (name == wanted) return {};
  }
}

std::string Bytes(uint64_t n) { return std::to_string(n) + " bytes"; }

// Reads the found entry's format block (and, with `samples`, all its
// samples). Empty when it is all there, otherwise why not: the block is
// shorter than its fields, its extra bytes run past it, or the samples are
// not all there.
std::string ReadEntry(zuPack::PackFile& f, const Entry& e, std::vector<uint8_t>& format,
                      std::vector<uint8_t>* samples) {
  if (e.formatSize < kFormatFields) return "format block too short (" + Bytes(e.formatSize) + ")";
  if (e.formatSize > f.Left())
    return "format block cut short (" + Bytes(e.formatSize) + ", " + Bytes(f.Left()) + " left)";
  format.resize(e.formatSize);
  if (!f.Read(format.data(), e.formatSize)) return "read error";
  const uint32_t extra = static_cast<uint32_t>(format[16] | (format[17] << 8));
  if (kFormatFields + extra > e.formatSize) return "format extension runs past its block";
  if (e.dataSize > plat::kMaxBufferBytes)
    return "sound data too large (" + Bytes(e.dataSize) + ", at most " + std::to_string(plat::kMaxBufferBytes) + ")";
  if (e.dataSize > f.Left()) return "sound data cut short (" + Bytes(e.dataSize) + ", " + Bytes(f.Left()) + " left)";
  if (!samples) return {};
  samples->resize(e.dataSize);
  return f.Read(samples->data(), e.dataSize) ? std::string() : "read error";
}

// The error box for a refusal of the pack or of the entry `name` in it,
// after the line that names them.
int Refuse(const char* where, const char* text, const char* name, const std::string& pack, const std::string& why,
           int code = 0) {
  zuSystem::FileError(where, text, code, "sound", zuSystem::InPack(name ? name : "", pack), why);
  return -1;
}

// The slot a load fills: the lowest free one, or when restoring the one
// being restored. -1 after the error box.
int TakeSlot(const char* where, const char* name) {
  if (restoring) return current;
  if (!name || std::strlen(name) > static_cast<size_t>(kNameLength)) return detail::Fail(where, kNameTooLong, 0);
  for (int i = 0; i < kObjectCount; ++i)
    if (!objects[i].inUse) return current = i;
  return detail::Fail(where, kTooMany, 0);
}

// Opens the pack and finds the entry; -1 after the error box.
int Open(const char* where, const char* name, zuPack::PackFile& f, Entry& e) {
  if (!f.Open()) return Refuse(where, kNoPack, name, packPath, f.Why());
  if (const std::string why = FindEntry(f, plat::CharUpper(name), e); !why.empty())
    return Refuse(where, kNoEntry, name, packPath, why);
  return 0;
}

// Reads `n` bytes of the stream `o` at `offset` of its pack into `out`;
// false (after the error box) when the pack is gone or no longer holds them.
bool ReadChunk(const char* where, zuSoundObject& o, uint32_t offset, uint32_t n, std::vector<uint8_t>& out) {
  zuSoundStream& s = o.stream;
  zuPack::PackFile f(s.packPath);
  if (!f.Open()) {
    Refuse(where, kNoPack, o.name, s.packPath, f.Why());
    return false;
  }
  out.resize(n);
  if (!f.SeekTo(offset) || !f.Read(out.data(), n)) {
    Refuse(where, kCannotStream, o.name, s.packPath,
           "the pack no longer holds bytes " + std::to_string(offset) + " to " + std::to_string(uint64_t{offset} + n));
    return false;
  }
  s.nextRead = static_cast<int32_t>(offset + n);
  return true;
}

// Writes `n` bytes at `offset` of the buffer (two regions when they wrap):
// the chunk, or silence.
void WriteBuffer(plat::SoundBuffer b, uint32_t offset, uint32_t n, const uint8_t* chunk, uint8_t silence) {
  uint8_t *p1 = nullptr, *p2 = nullptr;
  uint32_t n1 = 0, n2 = 0;
  if (!detail::Mix().Lock(b, offset, n, &p1, &n1, &p2, &n2)) return;
  if (chunk) {
    std::memcpy(p1, chunk, n1);
    if (p2 && n2) std::memcpy(p2, chunk + n1, n2);
  } else {
    std::memset(p1, silence, n1);
    if (p2 && n2) std::memset(p2, silence, n2);
  }
  detail::Mix().Unlock(b);
}

uint32_t RoundToBlock(uint32_t n, uint32_t block) { return block > 1 ? n - n % block : n; }

// Silence in the stream's format: the middle value for 8-bit samples.
uint8_t SilenceOf(plat::SoundBuffer b) { return detail::Mix().Format(b).bitsPerSample == 8 ? 0x80 : 0x00; }

// The entry of the WAV file at `path`; none for a file that cannot be
// read, which an entry without format or samples would only hide until a
// load of it.
bool SoundEntry(const std::string& path, const char* name, std::vector<uint8_t>& entry) {
  std::vector<uint8_t> format, data;
  if (ReadWave(path.c_str(), format, nullptr, data, nullptr) != 0) return false;
  entry.clear();
  zuPack::PutU32(entry, static_cast<uint32_t>(data.size()));
  zuPack::PutName(entry, name);
  zuPack::PutU32(entry, static_cast<uint32_t>(format.size()));
  entry.insert(entry.end(), format.begin(), format.end());
  entry.insert(entry.end(), data.begin(), data.end());
  return true;
}

constexpr zuPack::Builder kSounds = {.extension = ".wav",
                                     .kind = "sound",
                                     .convert = "zuSound::Convert",
                                     .append = "zuSound::AppendToPack",
                                     .unreadable = kNoEntry,
                                     .nameTooLong = kNameTooLong,
                                     .longestName = kNameLength,
                                     .makeEntry = SoundEntry};

// The chunk the stream reads while playing is kept here, so that a refill
// allocates nothing once the largest half has been seen.
std::vector<uint8_t> chunkBuffer;

}  // namespace

void SetPackFile(const char* name) { packPath = std::string(zuSystem::GetExeDir(0)) + (name ? name : ""); }

int LoadPack(const char* name, int mixCount) {
  const char* where = "zuSound::LoadPack";
  if (!available) return -1;
  if (mixCount > kMaxMix || mixCount < -kMaxMix) return detail::Fail(where, "ミックス数が多過ぎます", 0);
  if (TakeSlot(where, name) < 0) return -1;
  zuPack::PackFile f(packPath);
  Entry e;
  if (Open(where, name, f, e) < 0) return -1;
  std::vector<uint8_t> format, data;
  if (const std::string why = ReadEntry(f, e, format, &data); !why.empty())
    return Refuse(where, kNoEntry, name, packPath, why);
  const plat::WaveFormat wf = plat::ParseWaveFormat(format.data());
  if (detail::LoadBlocks(where, wf, data, mixCount, name, 1) < 0) return -1;
  objects[current].stream.packPath = packPath;
  return current;
}

int LoadStream(const char* name, int loopOffset) {
  const char* where = "zuSound::LoadStream";
  if (!available) return -1;
  if (TakeSlot(where, name) < 0) return -1;
  const int slot = current;
  zuPack::PackFile f(packPath);
  Entry e;
  if (Open(where, name, f, e) < 0) return -1;
  std::vector<uint8_t> format;
  if (const std::string why = ReadEntry(f, e, format, nullptr); !why.empty())
    return Refuse(where, kNoEntry, name, packPath, why);
  const plat::WaveFormat wf = plat::ParseWaveFormat(format.data());
  // Without a byte rate the length cannot be judged, and a buffer of four
  // seconds must stay within what a buffer may hold.
  if (wf.avgBytesPerSec == 0 || wf.blockAlign == 0)
    return Refuse(where, kNoEntry, name, packPath, "no byte rate or block align to stream by");
  if (wf.avgBytesPerSec > plat::kMaxBufferBytes / 4)
    return Refuse(where, kNoEntry, name, packPath,
                  "byte rate too high to stream (" + Bytes(wf.avgBytesPerSec) + " a second)");
  if (e.dataSize / wf.avgBytesPerSec < 5) {
    // Shorter than 5 seconds: loaded whole, as an ordinary pack sound.
    return LoadPack(name, 1);
  }
  // The samples run in whole frames, and so does the loop point, which
  // must lie inside the entry.
  const uint32_t entrySize = RoundToBlock(e.dataSize, wf.blockAlign);
  if (loopOffset < 0 || static_cast<uint32_t>(loopOffset) >= entrySize)
    return Refuse(where, kNoEntry, name, packPath,
                  "loop point " + std::to_string(loopOffset) + " outside the entry (" + Bytes(entrySize) + ")");

  zuSoundObject& o = objects[slot];
  zuSoundStream& s = o.stream;
  s = zuSoundStream();
  s.packPath = packPath;
  s.halfSize = RoundToBlock(2 * wf.avgBytesPerSec, wf.blockAlign);
  s.bufferSize = 2 * s.halfSize;
  s.refillMark = 0;
  s.writeOffset = s.halfSize;
  s.dataStart = static_cast<int32_t>(f.Offset());
  s.loopStart = s.dataStart + static_cast<int32_t>(RoundToBlock(static_cast<uint32_t>(loopOffset), wf.blockAlign));
  std::vector<uint8_t> first(s.halfSize);
  if (!f.Read(first.data(), s.halfSize)) return Refuse(where, kNoEntry, name, packPath, "read error");
  s.nextRead = static_cast<int32_t>(f.Offset());
  s.loadedBytes = s.halfSize;
  s.wrapCursor = -1;
  s.lastCursor = 0;
  s.endCountdown = 0;

  plat::SoundBuffer b = detail::Mix().CreateBuffer(wf, s.bufferSize, true);
  if (b <= 0) {
    s.entrySize = 0;
    return Refuse(where, kNoBuffer, name, packPath, detail::MixerRefusal(b, wf, s.bufferSize), b);
  }
  // Only now is the slot the stream's: a failed load above left it free.
  s.entrySize = entrySize;
  o.mixCount = 1;
  o.echoCount = -1;
  if (!restoring) o.nextDuplicate = 0;
  o.buffers[0] = b;
  WriteBuffer(b, 0, s.halfSize, first.data(), 0);
  if (!restoring) {
    o.frequency[0] = detail::Mix().Frequency(b);
    o.baseFrequency = o.frequency[0];
    o.volume[0] = 0;
    o.pan[0] = 0;
  } else {
    detail::Mix().SetVolume(b, o.volume[0]);
    detail::Mix().SetFrequency(b, o.frequency[0]);
    detail::Mix().SetPan(b, o.pan[0]);
  }
  o.inUse = 1;
  o.fromPack = 1;
  if (!restoring) std::snprintf(o.name, sizeof o.name, "%s", name);
  return slot;
}

int ResetStream(int sound) {
  const char* where = "zuSound::ResetStream";
  if (!available) return 0;
  if (sound < 0 || sound >= kObjectCount || !objects[sound].inUse || objects[sound].stream.entrySize == 0) return 0;
  zuSoundObject& o = objects[sound];
  zuSoundStream& s = o.stream;
  if (!ReadChunk(where, o, static_cast<uint32_t>(s.dataStart), s.halfSize, chunkBuffer)) return 0;
  s.refillMark = 0;
  s.writeOffset = s.halfSize;
  s.loadedBytes = s.halfSize;
  s.wrapCursor = -1;
  s.lastCursor = 0;
  s.endCountdown = 0;
  WriteBuffer(o.buffers[0], 0, s.halfSize, chunkBuffer.data(), 0);
  return 1;
}

int Streaming() {
  const char* where = "zuSound::Streaming";
  if (!available) return 0;
  for (int sound = 0; sound < kObjectCount; ++sound) {
    zuSoundObject& o = objects[sound];
    zuSoundStream& s = o.stream;
    if (!o.inUse || s.entrySize == 0 || !o.buffers[0] || !detail::Mix().Playing(o.buffers[0])) continue;
    const uint32_t cursor = detail::Mix().Position(o.buffers[0]);

    bool due;
    if (s.wrapCursor == -1)
      due = cursor >= s.refillMark || cursor < s.lastCursor;
    else if (s.refillMark < static_cast<uint32_t>(s.wrapCursor))
      due = cursor >= s.refillMark && cursor < static_cast<uint32_t>(s.wrapCursor);
    else
      due = cursor >= s.refillMark;
    if (!due) continue;
    s.lastCursor = cursor;

    if (s.endCountdown > 0 && --s.endCountdown == 0) {
      Stop(sound, -1);
      continue;
    }
    // Two seconds, except that the last two chunks share what is left; a
    // split keeps to whole sample frames.
    const uint32_t block = detail::Mix().Format(o.buffers[0]).blockAlign;
    const uint32_t left = s.entrySize - s.loadedBytes;
    uint32_t n = s.halfSize;
    if (left < s.halfSize)
      n = left;
    else if (left - s.halfSize < s.halfSize)
      n = RoundToBlock(left / 2, block);
    if (!ReadChunk(where, o, static_cast<uint32_t>(s.nextRead), n, chunkBuffer)) return 0;
    s.loadedBytes += n;
    if (s.loadedBytes >= s.entrySize) {
      s.nextRead = s.loopStart;
      s.loadedBytes = static_cast<uint32_t>(s.loopStart - s.dataStart);
      if (o.looping == 0) s.endCountdown = 2;
    }
    WriteBuffer(o.buffers[0], s.writeOffset, n, s.endCountdown == 1 ? nullptr : chunkBuffer.data(),
                SilenceOf(o.buffers[0]));
    s.wrapCursor = s.writeOffset < s.refillMark ? static_cast<int32_t>(cursor) : -1;
    s.refillMark = s.writeOffset;
    s.writeOffset += n;
    if (s.writeOffset >= s.bufferSize) s.writeOffset -= s.bufferSize;
  }
  return 1;
}

int AppendToPack(const char* packName, const char* wavPath) { return zuPack::AppendFile(kSounds, packName, wavPath); }

int Convert(const char* packName, const char* directory, int deleteFirst) {
  return zuPack::ConvertFolder(kSounds, packName, directory, deleteFirst);
}

}  // namespace zuSound
