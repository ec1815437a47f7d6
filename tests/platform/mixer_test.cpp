// The mixer on rendered samples: gains, frequency, looping, the play cursor,
// focus, the refused formats and the music input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/mixer.h"

namespace {

// Output rate of every mixer here and the buffers' default rate, so at the buffer's own frequency
// one buffer frame is used per rendered frame.
constexpr int kRate = 44100;
// Square-wave amplitude, below 16-bit full scale, so a full-gain sound shows its exact value and
// several can be summed past full scale.
constexpr int kAmp = 16000;

// The derived fields agree with the others: blockAlign is bytes per frame (2 channels × 16 bits /
// 8 = 4) and avgBytesPerSec is that times the rate. Cases that need a format that does not agree
// overwrite fields afterwards.
plat::WaveFormat Pcm(int channels, int rate, int bits) {
  plat::WaveFormat f;
  f.formatTag = plat::kWaveFormatPcm;
  f.channels = static_cast<uint16_t>(channels);
  f.samplesPerSec = static_cast<uint32_t>(rate);
  f.bitsPerSample = static_cast<uint16_t>(bits);
  f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
  f.avgBytesPerSec = f.blockAlign * f.samplesPerSec;
  return f;
}

// A 16-bit mono square wave: `period` frames, ±kAmp.
plat::SoundBuffer Square(plat::Mixer& m, int frames, int period, int rate = kRate) {
  // A 16-bit mono frame is 2 bytes, so the buffer holds exactly `frames` frames. A Lock with
  // offset and size both 0 hands back the whole buffer as the first region, so p1 covers every
  // frame.
  plat::SoundBuffer b = m.CreateBuffer(Pcm(1, rate, 16), static_cast<uint32_t>(frames * 2));
  EXPECT_GT(b, 0);
  uint8_t *p1, *p2;
  uint32_t n1, n2;
  EXPECT_TRUE(m.Lock(b, 0, 0, &p1, &n1, &p2, &n2));
  for (int i = 0; i < frames; ++i) {
    // With a period of 100, frames 0–49 are +kAmp and 50–99 are −kAmp, so the sign flips once
    // every period/2 frames.
    int16_t s = (i % period) < period / 2 ? kAmp : -kAmp;
    // Copied byte-wise because p1 is a byte pointer with no promise of 2-byte alignment.
    std::memcpy(p1 + 2 * i, &s, 2);
  }
  m.Unlock(b);
  return b;
}

// Output is interleaved stereo: frame i has its left sample at 2i and its right sample at 2i+1.
std::vector<int16_t> Render(plat::Mixer& m, int frames) {
  std::vector<int16_t> out(2 * static_cast<size_t>(frames));
  m.Render(out.data(), frames);
  return out;
}

// Largest absolute sample of one channel over frames [from, to). `to` defaults to the end, and the
// loop also stops at the vector's size.
int Peak(const std::vector<int16_t>& s, int channel, size_t from = 0, size_t to = SIZE_MAX) {
  int peak = 0;
  for (size_t i = 2 * from + channel; i < s.size() && i < 2 * to; i += 2) peak = std::max(peak, std::abs(int{s[i]}));
  return peak;
}

// Counts the frames whose sign differs from the previous frame's on one channel, with 0 counted as
// positive, so silence adds nothing.
int SignChanges(const std::vector<int16_t>& s, int channel) {
  int n = 0;
  for (size_t i = 2 + channel; i < s.size(); i += 2) n += (s[i] >= 0) != (s[i - 2] >= 0);
  return n;
}

// Gains are in hundredths of a decibel: −600 gives 10^(−6/20) ≈ 0.501 and −2000 gives 0.1. Pan
// lowers only the far side, so positive pan cuts the left. Volume and pan multiply: −600 with pan
// 600 leaves left 0.501 × 0.501 ≈ 0.251.
TEST(Mixer, VolumeAndPanAttenuateInCentibels) {
  struct Case {
    int volume, pan;
    double left, right;  // expected gain of each side
  } cases[] = {
      {0, 0, 1.0, 1.0},      {-600, 0, 0.501, 0.501}, {-2000, 0, 0.1, 0.1},
      {-10000, 0, 0.0, 0.0}, {0, -10000, 1.0, 0.0},   {0, 10000, 0.0, 1.0},
      {0, 600, 0.501, 1.0},  {0, -600, 1.0, 0.501},   {-600, 600, 0.251, 0.501},
  };
  for (const Case& c : cases) {
    // A fresh mixer for each case, so no buffer from an earlier case adds to the sum.
    plat::Mixer m(kRate);
    // 4000 frames outlast the 2000 rendered, so the sound plays the whole time.
    plat::SoundBuffer b = Square(m, 4000, 100);
    ASSERT_TRUE(m.SetVolume(b, c.volume));
    ASSERT_TRUE(m.SetPan(b, c.pan));
    m.Play(b, false);
    auto s = Render(m, 2000);
    // Tolerance is half a percent of kAmp plus one count for rounding: 16000 × 0.501 = 8016, ±81.
    EXPECT_NEAR(Peak(s, 0), kAmp * c.left, kAmp * 0.005 + 1) << "volume " << c.volume << " pan " << c.pan;
    EXPECT_NEAR(Peak(s, 1), kAmp * c.right, kAmp * 0.005 + 1) << "volume " << c.volume << " pan " << c.pan;
  }
}

// Each refused call keeps the earlier value, as the two reads at the end check: volume stays 0 and
// frequency stays the buffer's own rate.
TEST(Mixer, SettersRefuseValuesOutsideTheirRange) {
  plat::Mixer m(kRate);
  plat::SoundBuffer b = Square(m, 100, 10);
  EXPECT_FALSE(m.SetVolume(b, 1));
  EXPECT_FALSE(m.SetVolume(b, -10001));
  EXPECT_FALSE(m.SetPan(b, 10001));
  EXPECT_FALSE(m.SetFrequency(b, 99));
  EXPECT_FALSE(m.SetFrequency(b, 100001));
  EXPECT_EQ(m.Volume(b), 0);
  EXPECT_EQ(m.Frequency(b), static_cast<uint32_t>(kRate));
  // Only b exists in this mixer, so b + 1 names no buffer.
  EXPECT_FALSE(m.SetVolume(b + 1, 0));  // no such buffer
}

TEST(Mixer, FrequencyResamplesAndSetsTheSpeed) {
  // A 100-frame period at the buffer's own rate; at twice the frequency the
  // output has twice as many edges and the buffer ends in half the time.
  for (uint32_t hz : {22050u, 44100u, 88200u}) {
    plat::Mixer m(kRate);
    // At 88200 Hz, 4400 rendered frames use all 8800 source frames, so that case must end the
    // buffer.
    plat::SoundBuffer b = Square(m, 8800, 100);
    ASSERT_TRUE(m.SetFrequency(b, hz));
    m.Play(b, false);
    auto s = Render(m, 4400);
    // Source frames used are 4400 × hz / kRate, one sign change per 50 of them. At 22050 Hz that
    // is 2200 frames, so 44 edges; at 88200 Hz, 8800 frames, so 176.
    const int expectedEdges = static_cast<int>(4400.0 * hz / kRate / 50.0);
    EXPECT_NEAR(SignChanges(s, 0), expectedEdges, 2) << hz;
    // 22050 Hz → 2200 frames (4400 bytes); 44100 Hz → 4400 frames (8800 bytes); 88200 Hz → 8800
    // frames, the whole buffer, so it has stopped.
    const uint32_t consumed = static_cast<uint32_t>(4400ull * hz / kRate);
    if (consumed < 8800) {
      EXPECT_TRUE(m.Playing(b)) << hz;
      EXPECT_EQ(m.Position(b), consumed * 2) << hz;
    } else {
      EXPECT_FALSE(m.Playing(b)) << hz;
    }
  }
}

TEST(Mixer, OneShotEndsAndRewindsWhileLoopingWrapsRound) {
  plat::Mixer m(kRate);
  plat::SoundBuffer once = Square(m, 300, 100);
  m.Play(once, false);
  auto s = Render(m, 1000);
  // Frames 0–299 carry the one-shot wave and everything after is silent. Once ended, the cursor is
  // back at 0, ready to replay.
  EXPECT_EQ(Peak(s, 0, 0, 300), kAmp);
  EXPECT_EQ(Peak(s, 0, 300), 0);
  EXPECT_FALSE(m.Playing(once));
  EXPECT_EQ(m.Position(once), 0u);

  plat::SoundBuffer loop = Square(m, 300, 100);
  m.Play(loop, true);
  s = Render(m, 1000);
  // Looping keeps full amplitude past frame 300. The cursor lands at 1000 mod 300 = 100 frames,
  // which is 200 bytes.
  EXPECT_EQ(Peak(s, 0, 300), kAmp);
  EXPECT_TRUE(m.Playing(loop));
  EXPECT_TRUE(m.Looping(loop));
  EXPECT_EQ(m.Position(loop), (1000u % 300u) * 2);
  // The wrapped stream repeats the buffer exactly.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(s[2 * (i + 300)], s[2 * i]) << i;
}

// Skipping moves every buffer on as rendering does: after each step the
// same buffers play, at the same cursors, for buffers that end within a
// step, at a step's edge or across several, looping or not, at several
// frequencies and in the background.
TEST(Mixer, SkippingLeavesEveryBufferWhereRenderingDoes) {
  const struct {
    int frames;
    uint32_t hz;
    bool looping, globalFocus;
  } buffers[] = {
      {300, 44100, false, false}, {1024, 44100, false, false}, {5000, 22050, false, false},
      {300, 44100, true, false},  {777, 30011, true, false},   {2048, 88200, true, false},
      {90, 100000, false, false}, {4000, 11025, true, true},   {1500, 44100, false, true},
  };
  // Run once focused and once in the background, where buffers without global focus are muted but
  // still move on; Skip must move them the same way.
  for (bool focused : {true, false}) {
    // Two mixers built alike. r and k are filled in the same order, so index i names the same
    // buffer in both.
    plat::Mixer rendered(kRate), skipped(kRate);
    std::vector<plat::SoundBuffer> r, k;
    for (const auto& b : buffers)
      for (auto [m, list] : {std::pair{&rendered, &r}, std::pair{&skipped, &k}}) {
        const plat::SoundBuffer h =
            m->CreateBuffer(Pcm(1, kRate, 16), static_cast<uint32_t>(b.frames * 2), b.globalFocus);
        ASSERT_GT(h, 0);
        m->SetFrequency(h, b.hz);
        // Start a third of the way in, on a whole frame: 300 frames → frame 100, byte 200.
        m->SetPosition(h, static_cast<uint32_t>(b.frames / 3) * 2);
        m->Play(h, b.looping);
        list->push_back(h);
      }
    rendered.SetFocus(focused);
    skipped.SetFocus(focused);
    // Steps include 1, either side of 1024, and spans of several buffer lengths. State carries
    // over between steps, so every check covers all earlier steps too.
    for (int frames : {1, 700, 1024, 1025, 3000, 9000, 17}) {
      Render(rendered, frames);
      // Skip moves the cursors without any output buffer.
      skipped.Skip(frames);
      for (size_t i = 0; i < std::size(buffers); ++i) {
        SCOPED_TRACE(testing::Message() << "buffer " << i << " after " << frames << " focused " << focused);
        EXPECT_EQ(skipped.Playing(k[i]), rendered.Playing(r[i]));
        EXPECT_EQ(skipped.Position(k[i]), rendered.Position(r[i]));
      }
    }
  }
}

TEST(Mixer, StopKeepsTheCursorAndPlayResumesFromIt) {
  plat::Mixer m(kRate);
  plat::SoundBuffer b = Square(m, 1000, 100);
  m.Play(b, false);
  Render(m, 250);
  // 250 frames × 2 bytes = 500.
  EXPECT_EQ(m.Position(b), 500u);
  m.Stop(b);
  auto silent = Render(m, 100);
  EXPECT_EQ(Peak(silent, 0), 0);
  // Stop silences the buffer but keeps its cursor; Play continues from it: 10 more frames → 520.
  EXPECT_EQ(m.Position(b), 500u);
  m.Play(b, false);
  Render(m, 10);
  EXPECT_EQ(m.Position(b), 520u);
  // 1999 lies inside the 2000-byte buffer and is rounded down to 1998; 2000 is the length itself
  // and is refused.
  EXPECT_TRUE(m.SetPosition(b, 1999));  // rounded down to a whole frame
  EXPECT_EQ(m.Position(b), 1998u);
  EXPECT_FALSE(m.SetPosition(b, 2000));
}

TEST(Mixer, BackgroundMutesAllButGlobalFocusBuffers) {
  plat::Mixer m(kRate);
  plat::SoundBuffer local = Square(m, 2000, 100);
  m.SetPan(local, -10000);  // left only
  // 2000 frames filled with a constant 1000, so its peak is exactly 1000. The extra true makes
  // this the one buffer still heard in the background.
  plat::SoundBuffer global = m.CreateBuffer(Pcm(1, kRate, 16), 4000, true);
  uint8_t *p1, *p2;
  uint32_t n1, n2;
  ASSERT_TRUE(m.Lock(global, 0, 0, &p1, &n1, &p2, &n2));
  // n1 is in bytes, two for each sample.
  for (uint32_t i = 0; i < n1; i += 2) {
    int16_t v = 1000;
    std::memcpy(p1 + i, &v, 2);
  }
  m.SetPan(global, 10000);  // right only
  m.Play(local, true);
  m.Play(global, true);
  m.SetFocus(false);
  auto s = Render(m, 500);
  // In the background the left-only local buffer is silent and the right-only global one is heard.
  EXPECT_EQ(Peak(s, 0), 0);
  EXPECT_EQ(Peak(s, 1), 1000);
  // 500 frames = 1000 bytes: the muted buffer kept moving.
  EXPECT_EQ(m.Position(local), 1000u);  // muted, not paused
  m.SetFocus(true);
  s = Render(m, 500);
  // With focus back, the local buffer is heard on the left at full amplitude.
  EXPECT_EQ(Peak(s, 0), kAmp);
}

TEST(Mixer, RefusesFormatsItCannotPlay) {
  plat::Mixer m(kRate);
  struct Case {
    const char* what;
    plat::WaveFormat f;
    uint32_t bytes;
  } cases[] = {
      {"format tag 3", Pcm(1, kRate, 16), 100},
      {"no channels", Pcm(0, kRate, 16), 100},
      {"three channels", Pcm(3, kRate, 16), 100},
      {"24 bits", Pcm(1, kRate, 24), 99},
      {"rate 50", Pcm(1, 50, 16), 100},
      {"zero block align", Pcm(1, kRate, 16), 100},
      {"block align 3", Pcm(1, kRate, 16), 100},
      {"less than a frame", Pcm(2, kRate, 16), 3},
      {"empty", Pcm(1, kRate, 8), 0},
  };
  // Pcm always builds consistent fields, so these cases are spoiled afterwards.
  cases[0].f.formatTag = 3;
  cases[5].f.blockAlign = 0;
  cases[6].f.blockAlign = 3;
  // Each case spoils one thing; a refusal is a negative result. The other cases include a stereo
  // 16-bit frame of 4 bytes given only 3 bytes, and a size of 0.
  for (const Case& c : cases) EXPECT_LT(m.CreateBuffer(c.f, c.bytes), 0) << c.what;
  // No refused buffer is left behind.
  EXPECT_EQ(m.BufferCount(), 0);
}

// 8-bit samples are unsigned with 128 as silence; +64 is scaled by 256 to 16384. A stereo 8-bit
// frame is 2 bytes, left at even offsets and right at odd.
TEST(Mixer, EightBitStereoKeepsItsChannels) {
  plat::Mixer m(kRate);
  plat::SoundBuffer b = m.CreateBuffer(Pcm(2, kRate, 8), 200);
  uint8_t *p1, *p2;
  uint32_t n1, n2;
  ASSERT_TRUE(m.Lock(b, 0, 0, &p1, &n1, &p2, &n2));
  for (uint32_t i = 0; i < n1; i += 2) {
    p1[i] = 128 + 64;  // left +64 → +16384
    p1[i + 1] = 128;   // right silent
  }
  m.Play(b, false);
  auto s = Render(m, 50);
  EXPECT_EQ(s[0], 16384);
  EXPECT_EQ(s[1], 0);
}

// Size 0 locks the whole buffer. 8 bytes from 96 in a 100-byte buffer wrap: 4 at offset 96, then 4
// from the start. An offset of 100 (the length) and a size of 101 are refused.
TEST(Mixer, LockWrapsIntoTwoRegions) {
  plat::Mixer m(kRate);
  plat::SoundBuffer b = m.CreateBuffer(Pcm(1, kRate, 16), 100);
  uint8_t *p1, *p2, *base, *none;
  uint32_t n1, n2, all, zero;
  ASSERT_TRUE(m.Lock(b, 0, 0, &base, &all, &none, &zero));
  EXPECT_EQ(all, 100u);
  EXPECT_EQ(zero, 0u);
  ASSERT_TRUE(m.Lock(b, 96, 8, &p1, &n1, &p2, &n2));
  EXPECT_EQ(p1, base + 96);
  EXPECT_EQ(n1, 4u);
  EXPECT_EQ(p2, base);
  EXPECT_EQ(n2, 4u);
  EXPECT_FALSE(m.Lock(b, 100, 4, &p1, &n1, &p2, &n2));
  EXPECT_FALSE(m.Lock(b, 0, 101, &p1, &n1, &p2, &n2));
}

TEST(Mixer, MusicIsMixedInAndTheSumIsLimitedBelowFullScale) {
  plat::Mixer m(kRate);
  // The source fills 2 × frames interleaved floats in units of full scale; 0.25 × 32768 = 8192.
  auto quarter = [](void*, float* s, int frames) {
    for (int i = 0; i < 2 * frames; ++i) s[i] = 0.25f;
  };
  m.SetMusicSource(quarter, nullptr);
  auto s = Render(m, 64);
  EXPECT_EQ(s[0], 8192);
  // Index 127 is the right sample of frame 63, the last of the 64.
  EXPECT_EQ(s[127], 8192);
  // With a period equal to the length, the first 500 frames are +16000.
  plat::SoundBuffer a = Square(m, 1000, 1000);  // first half +16000
  plat::SoundBuffer b = Square(m, 1000, 1000);
  plat::SoundBuffer c = Square(m, 1000, 1000);
  m.Play(a, false);
  m.Play(b, false);
  m.Play(c, false);
  s = Render(m, 10);
  // 8192 + 3 × 16000 would pass full scale: bent under the ceiling instead.
  EXPECT_GT(s[0], 31000);
  EXPECT_LT(s[0], 32000);
  // With the music gone and two buffers released, c alone gives its raw 16000: a sum below the
  // knee passes unchanged.
  m.SetMusicSource(nullptr, nullptr);
  m.ReleaseBuffer(a);
  m.ReleaseBuffer(b);
  s = Render(m, 10);
  EXPECT_EQ(s[0], kAmp);
  EXPECT_EQ(m.BufferCount(), 1);
}

// The limiter over sums from quiet to ten times full scale, of either sign:
// unchanged below the knee, rising with the input above it, never at or
// past full scale and never wrapping to the other sign.
TEST(Mixer, LimiterPassesQuietSumsAndBendsLoudOnesWithoutWrapping) {
  plat::Mixer m(kRate);
  // A lambda without captures cannot see a local, so each case sets the level through this static
  // before it renders.
  static float level = 0;
  m.SetMusicSource(
      [](void*, float* s, int frames) {
        for (int i = 0; i < 2 * frames; ++i) s[i] = level;
      },
      nullptr);
  struct Case {
    float in;    // in full scales
    int lo, hi;  // the output's range
  } cases[] = {
      {0.25f, 8192, 8192},   {-0.5f, -16384, -16384},  {0.73f, 23920, 23921},  // under the knee
      {0.8f, 24000, 26300},  {1.0f, 28000, 31000},     {2.0f, 31900, 32000},
      {10.0f, 31990, 32000}, {-10.0f, -32000, -31990}, {-1.0f, -31000, -28000},
  };
  int last = -32768;
  for (const auto& c : cases) {
    level = c.in;
    auto s = Render(m, 4);
    EXPECT_GE(s[0], c.lo) << c.in;
    EXPECT_LE(s[0], c.hi) << c.in;
    // s[7] is the right sample of frame 3: both channels of every frame get the same value.
    EXPECT_EQ(s[0], s[7]) << c.in;
  }
  // −12 to 12 in steps of 0.01: each output is at least the previous one and stays below 32767 in
  // size. `last` starts at −32768, so the first comparison always passes.
  for (float in = -12.0f; in <= 12.0f; in += 0.01f) {  // monotonic all the way
    level = in;
    const int v = Render(m, 1)[0];
    EXPECT_GE(v, last) << in;
    EXPECT_LT(std::abs(v), 32767) << in;
    last = v;
  }
  m.SetMusicSource(nullptr, nullptr);
}

}  // namespace
