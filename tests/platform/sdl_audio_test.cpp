// The audio device where there is none to open: the game plays silently
// and says so once a run, however often a game start asks for the device
// again, and the sound library's own complaints stay off the terminal.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/sdl/sdl_audio.h"
#include "tests/run_alone.h"

namespace {

size_t Lines(const std::string& text) {
  size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

void Silence(void*, int16_t*, int) {}

TEST(AudioDevice, NoDeviceIsSaidOnceARunAndNothingElseIsSaid) {
  // ALSA with a device name that stands for nothing fails on any machine,
  // and ALSA then speaks for itself unless told not to.
  const alone::Run run = alone::RunAlone([] {
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::setenv("AUDIODEV", "moksela-no-such-device", 1);
    plat::SdlAudio audio;
    int opened = 0;
    for (int start = 0; start < 3; ++start) opened += audio.Open(44100, &Silence, nullptr);
    return opened;
  });
  ASSERT_TRUE(run.Finished()) << run.How() << "\n" << run.err;
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(Lines(run.err), 1u) << run.err;
  EXPECT_EQ(run.err.rfind("sound: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("; playing silently\n"), std::string::npos) << run.err;
}

}  // namespace
