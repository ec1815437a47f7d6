// The mix a player hears in stage 1: the stage's music on the real synth,
// the shot restarted every fourth frame as a held fire key does, and an
// enemy explosion now and then, all from the generated sound files. Nothing
// may reach full scale, and the shot must sit under the music.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "engine/system.h"
#include "platform/headless/headless.h"
#include "platform/mixer.h"
#include "platform/sdl/sdl_audio.h"

namespace {

std::string BinaryDir() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string p(buf, n > 0 ? static_cast<size_t>(n) : 0);
  return p.substr(0, p.rfind('/') + 1);
}

struct Level {
  int clipped = 0;
  double rmsDb = -200.0;
  double peakDb = -200.0;
};

Level Measure(const std::vector<int16_t>& s) {
  Level l;
  double sum = 0;
  int peak = 0;
  for (int16_t v : s) {
    if (v >= 32767 || v <= -32768) ++l.clipped;
    sum += double(v) * v;
    peak = std::max(peak, std::abs(int{v}));
  }
  if (sum > 0) l.rmsDb = 10.0 * std::log10(sum / s.size() / (32768.0 * 32768.0));
  if (peak > 0) l.peakDb = 20.0 * std::log10(peak / 32768.0);
  return l;
}

class StageMix : public ::testing::Test {
 protected:
  StageMix() : dir_(BinaryDir()), backend_(dir_, 1000000000) {
    plat::SetBackend(&backend_);
    zuSystem::errorFlag = 0;
    backend_.EnableAudio(true);
    zuSound::Init();
    zuSound::ResetTable();
  }
  ~StageMix() override {
    plat::mixer().SetMusicSource(nullptr, nullptr);
    for (int i = 0; i < zuSound::kObjectCount; ++i) zuSound::ReleaseObject(i);
    zuSound::Release();
    zuSound::available = 0;
    plat::SetBackend(nullptr);
  }

  // `seconds` of the mix, frame by frame at 60 frames a second: the shot
  // every fourth frame and an explosion twice a second when asked, with
  // the music of stage 1 when asked.
  std::vector<int16_t> Mix(double seconds, bool music, bool shot, bool explosions) {
    plat::MidiSynth synth;
    if (music) {
      EXPECT_TRUE(synth.Start(plat::mixer().OutputRate(), plat::FindSoundFont()));
      EXPECT_TRUE(synth.Open(dir_ + "MIDI/LUVA1.MID"));
      synth.SeekStart();
      synth.Play();
      plat::mixer().SetMusicSource(&plat::MidiSynth::RenderInto, &synth);
    }
    const int shotSound = zuSound::LoadObject("SOUND/SHOT.WAV", 1);
    const int boomSound = zuSound::LoadObject("SOUND/BOM.WAV", 1);
    EXPECT_GE(shotSound, 0);
    EXPECT_GE(boomSound, 0);
    const int perFrame = plat::mixer().OutputRate() / 60;
    const int frames = static_cast<int>(seconds * 60);
    std::vector<int16_t> out(2 * static_cast<size_t>(perFrame) * frames);
    for (int f = 0; f < frames; ++f) {
      if (shot && f % 4 == 0) zuSound::Play(shotSound, -1);
      if (explosions && f % 30 == 10) zuSound::Play(boomSound, -1);
      EXPECT_TRUE(backend_.RenderAudio(out.data() + 2 * static_cast<size_t>(perFrame) * f, perFrame));
    }
    plat::mixer().SetMusicSource(nullptr, nullptr);
    zuSound::ReleaseObject(shotSound);
    zuSound::ReleaseObject(boomSound);
    return out;
  }

  std::string dir_;
  plat::HeadlessBackend backend_;
};

TEST_F(StageMix, ShotHeldOverTheMusicNeverClipsAndStaysUnderIt) {
  if (plat::FindSoundFont().Name().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  const Level all = Measure(Mix(3.0, true, true, true));
  const Level music = Measure(Mix(3.0, true, false, false));
  const Level shot = Measure(Mix(3.0, false, true, false));
  const Level boom = Measure(Mix(3.0, false, false, true));
  std::printf("stage-1 mix, 3 s: %d clipped samples, peak %.1f dBFS, rms %.1f dBFS\n", all.clipped, all.peakDb,
              all.rmsDb);
  std::printf("music rms %.1f dBFS peak %.1f; shot held rms %.1f peak %.1f; explosions rms %.1f peak %.1f\n",
              music.rmsDb, music.peakDb, shot.rmsDb, shot.peakDb, boom.rmsDb, boom.peakDb);
  EXPECT_GT(music.rmsDb, -40.0) << "the music did not play";
  EXPECT_EQ(all.clipped, 0);
  EXPECT_LT(shot.rmsDb, music.rmsDb) << "the shot drowns the music";
  EXPECT_LT(shot.peakDb, -6.0);
  EXPECT_LT(boom.peakDb, -3.0);
}

}  // namespace
