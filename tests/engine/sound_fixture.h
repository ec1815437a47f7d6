// WAV files built in memory, and the sound layer on the headless platform
// with an audio device that the test renders by hand.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "engine/system.h"
#include "platform/headless/headless.h"
#include "platform/mixer.h"
#include "tools/headless/harness.h"

namespace soundtest {

using Bytes = std::vector<uint8_t>;

// Writes the low byte first, so 0x1234 is stored as 34 12; values above 16 bits lose their high
// part.
inline void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// Four bytes little-endian, built as the low half then the high half.
inline void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}

// One chunk; `declared` overrides the size written in its header.
inline Bytes Chunk(const char* id, const Bytes& body, int64_t declared = -1) {
  Bytes b(id, id + 4);
  Put32(b, declared >= 0 ? static_cast<uint32_t>(declared) : static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  // An odd body gets one zero pad byte after it, while the header's size still counts only the
  // body: a 3-byte body makes an 8+3+1 byte chunk declaring 3.
  if (body.size() & 1) b.push_back(0);
  return b;
}

inline Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int blockAlign = -1) {
  Bytes b;
  // With no override the block align is channels * bits / 8, e.g. mono 16-bit gives 2, and the
  // byte rate written below is rate * align (22050 * 2 = 44100).
  uint16_t align = blockAlign >= 0 ? static_cast<uint16_t>(blockAlign) : static_cast<uint16_t>(channels * bits / 8);
  Put16(b, tag);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * align);
  Put16(b, align);
  Put16(b, bits);
  return b;
}

inline Bytes Samples(int frames) {  // 16-bit mono square, period 100 frames
  Bytes b;
  // Negative levels wrap to their two's-complement 16-bit pattern, so a reader taking the bytes as
  // signed sees -12000.
  for (int i = 0; i < frames; ++i) Put16(b, static_cast<uint16_t>((i % 100) < 50 ? 12000 : -12000));
  return b;
}

inline Bytes Riff(const std::vector<Bytes>& chunks, const char* form = "WAVE", int64_t declared = -1) {
  Bytes body(form, form + 4);
  for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes b{'R', 'I', 'F', 'F'};
  // The RIFF size covers the form tag and every chunk, all bytes after the 8-byte RIFF header,
  // unless `declared` overrides it.
  Put32(b, declared >= 0 ? static_cast<uint32_t>(declared) : static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

inline Bytes GoodWav(int frames = 2000) {
  // 16-bit mono at 22050 Hz, so the default 2000 frames are 4000 data bytes.
  return Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", Samples(frames))});
}

// The canonical 44-byte image a WAVE resource holds.
inline Bytes Canonical(const Bytes& samples, int64_t declaredData = -1) {
  return Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", samples, declaredData)});
}

class Sound : public ::testing::Test {
 protected:
  Sound() : backend_(dir_, 1000000000) {
    plat::SetBackend(&backend_);
    // Every message the backend reports lands in reports_, which Count matches exactly, line for
    // line.
    backend_.SetReporter([this](const std::string& what) { reports_.push_back(what); });
    zuSystem::errorFlag = 0;
    backend_.EnableAudio(true);
    zuSound::Init();
    zuSound::ResetTable();
    zuSound::InitMidi();
    std::filesystem::create_directories(dir_ + "SOUND");
    std::filesystem::create_directories(dir_ + "MIDI");
  }
  ~Sound() override {
    // Every object slot is released before the sound layer itself, and the backend is detached
    // last.
    for (int i = 0; i < zuSound::kObjectCount; ++i) zuSound::ReleaseObject(i);
    zuSound::Release();
    zuSound::available = 0;
    zuSound::midiOpen = 0;
    plat::SetSoundResources({});
    plat::SetBackend(nullptr);
  }

  void Write(const std::string& name, const Bytes& b) {
    std::FILE* f = std::fopen((dir_ + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
  }

  std::vector<int16_t> Render(int frames) {
    // Two interleaved channels a frame: 735 frames fill 1470 samples.
    std::vector<int16_t> out(2 * static_cast<size_t>(frames));
    EXPECT_TRUE(backend_.RenderAudio(out.data(), frames));
    return out;
  }

  static int Peak(const std::vector<int16_t>& s) {
    int p = 0;
    // Widened to int before abs, so -32768 gives 32768 rather than overflowing.
    for (int16_t v : s) p = std::max(p, std::abs(int{v}));
    return p;
  }

  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& r : reports_) n += r == what;
    return n;
  }

  // Loads a good WAV under a new name and returns its number.
  int LoadGood(int mixCount, const std::string& name = "SOUND/GOOD.WAV") {
    Write(name, GoodWav());
    return zuSound::LoadObject(name.c_str(), mixCount);
  }

  // Members initialise in declaration order: folder_ must exist before dir_ reads it, and dir_
  // before the constructor hands it to backend_.
  headless::TempFolder folder_{"sound"};
  std::string dir_ = folder_.Dir();  // the program folder
  plat::HeadlessBackend backend_;
  std::vector<std::string> reports_;
};

}  // namespace soundtest
