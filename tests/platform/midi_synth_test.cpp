// The real sequencer without a device: the soundfont lookup, and a short
// piece rendered through the synth into a mixer, with its end noticed once.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/sdl/sdl_audio.h"
#include "tools/headless/harness.h"

namespace {

// Writes a file into the folder and returns its path.
std::string TempFile(const headless::TempFolder& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
  std::string path = folder.Dir() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

TEST(SoundFont, OverrideWinsThenTheFirstInstalledCandidate) {
  headless::TempFolder folder("soundfont");
  std::string a = TempFile(folder, "a.sf2", {0}), b = TempFile(folder, "b.sf2", {0});
  const std::vector<std::string> candidates = {"/nonexistent/x.sf2", a, b};
  EXPECT_EQ(plat::FindSoundFont("/my/own.sf2", candidates), "/my/own.sf2");
  EXPECT_EQ(plat::FindSoundFont("", candidates), a);
  EXPECT_EQ(plat::FindSoundFont(nullptr, {b}), b);
  EXPECT_EQ(plat::FindSoundFont(nullptr, {"/nonexistent/x.sf2", "/tmp"}), "");  // a folder is no soundfont

  ::setenv("MOKSELA_SOUNDFONT", b.c_str(), 1);
  EXPECT_EQ(plat::FindSoundFont(), b);
  ::unsetenv("MOKSELA_SOUNDFONT");
  EXPECT_EQ(plat::FindSoundFont(), plat::FindSoundFont(nullptr, plat::SoundFontCandidates()));
}

// A format-0 piece: a piano chord held for `ticks` (480 a beat at the
// default 120 beats a minute, so 480 ticks last half a second).
std::vector<uint8_t> Chord(int ticks) {
  std::vector<uint8_t> track = {0x00, 0xC0, 0x00};  // piano
  for (uint8_t note : {60, 64, 67}) track.insert(track.end(), {0x00, 0x90, note, 100});
  track.push_back(static_cast<uint8_t>(0x80 | ((ticks >> 7) & 0x7f)));
  track.push_back(static_cast<uint8_t>(ticks & 0x7f));
  track.insert(track.end(), {0x80, 60, 0, 0x00, 0x80, 64, 0, 0x00, 0x80, 67, 0});
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
  uint32_t n = static_cast<uint32_t>(track.size());
  file.insert(file.end(), {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8),
                           static_cast<uint8_t>(n)});
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

double Rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += double(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

class Synth : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string sf = plat::FindSoundFont();
    if (sf.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    ASSERT_TRUE(synth_.Start(44100, sf));
    mixer_.SetMusicSource(&plat::MidiSynth::RenderInto, &synth_);
    piece_ = TempFile(folder_, "chord.mid", Chord(480));
  }
  void TearDown() override { mixer_.SetMusicSource(nullptr, nullptr); }
  std::vector<int16_t> Render(double seconds) {
    std::vector<int16_t> out(2 * static_cast<size_t>(seconds * 44100));
    mixer_.Render(out.data(), static_cast<int>(out.size() / 2));
    return out;
  }

  headless::TempFolder folder_{"synth"};
  plat::MidiSynth synth_;
  plat::Mixer mixer_{44100};
  std::string piece_;
};

TEST_F(Synth, APiecePlaysAudiblyAndItsEndIsToldOnce) {
  ASSERT_TRUE(synth_.Open(piece_));
  ASSERT_TRUE(synth_.SeekStart());
  EXPECT_FALSE(synth_.Playing());
  ASSERT_TRUE(synth_.Play());
  EXPECT_TRUE(synth_.Playing());
  auto first = Render(0.4);
  EXPECT_GT(Rms(first), 300.0);
  EXPECT_FALSE(synth_.TakeFinished());
  Render(0.3);
  EXPECT_FALSE(synth_.Playing());
  EXPECT_TRUE(synth_.TakeFinished());
  EXPECT_FALSE(synth_.TakeFinished());

  // Played again from the start, as a looping piece is.
  ASSERT_TRUE(synth_.SeekStart());
  ASSERT_TRUE(synth_.Play());
  EXPECT_GT(Rms(Render(0.4)), 300.0);
  Render(0.3);
  EXPECT_TRUE(synth_.TakeFinished());
}

TEST_F(Synth, AStoppedOrMissingPieceTellsNothingAndFallsSilent) {
  ASSERT_TRUE(synth_.Open(piece_));
  synth_.SeekStart();
  synth_.Play();
  Render(0.2);
  EXPECT_TRUE(synth_.Stop());
  Render(0.8);
  EXPECT_FALSE(synth_.TakeFinished());
  EXPECT_LT(Rms(Render(0.2)), 1.0);
  synth_.Close();

  EXPECT_FALSE(synth_.Open("/nonexistent/LUVA1.MID"));
  EXPECT_FALSE(synth_.Play());
  EXPECT_FALSE(synth_.Open(TempFile(folder_, "not.mid", {'R', 'I', 'F', 'F'})));
  EXPECT_LT(Rms(Render(0.2)), 1.0);
}

}  // namespace
