// The cost of sound: one second of audio mixed from 16 playing buffers
// (resampled, panned, attenuated) plus the MIDI synth playing a busy piece.
// The time per iteration is the fraction of real time the mix takes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/sdl/sdl_audio.h"
#include "tools/headless/harness.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 1024;  // what the audio device asks for at a time

// Each voice is a one-second sine buffer of 22050 mono 16-bit samples in 44100 bytes, with its own
// pitch, pan and volume, so every voice goes through the resample, pan and attenuate steps with
// different numbers.
void AddVoices(plat::Mixer& m, int count) {
  plat::WaveFormat f;
  f.formatTag = plat::kWaveFormatPcm;
  f.channels = 1;
  f.samplesPerSec = 22050;
  f.bitsPerSample = 16;
  f.blockAlign = 2;
  f.avgBytesPerSec = 44100;
  for (int v = 0; v < count; ++v) {
    // 22050 * 2 bytes holds one second at the format's rate: 22050 samples of 2 bytes each.
    plat::SoundBuffer b = m.CreateBuffer(f, 22050 * 2);
    uint8_t *p1, *p2;
    uint32_t n1, n2;
    m.Lock(b, 0, 0, &p1, &n1, &p2, &n2);
    // Only the first locked region is filled, as n1 / 2 samples; a step of 0.01 + 0.003 * v
    // radians per sample gives each voice its own tone.
    for (uint32_t i = 0; i < n1 / 2; ++i) {
      auto s = static_cast<int16_t>(6000.0 * std::sin(i * (0.01 + 0.003 * v)));
      std::memcpy(p1 + 2 * i, &s, 2);
    }
    m.Unlock(b);
    // Voice 0 plays at 11025 and voice 15 at 41025, pan runs from -3000 to 3000 in steps of 400,
    // and volume runs from 0 down to -1500, so no two voices match.
    m.SetFrequency(b, 11025 + 2000 * v);
    m.SetPan(b, -3000 + 400 * v);
    m.SetVolume(b, -100 * v);
    m.Play(b, true);
  }
}

// A minute of four-part writing with drums: a new chord every beat.
std::vector<uint8_t> BusyPiece() {
  // Standard MIDI track data: every event is preceded by its delta time, here 0 for the set-up
  // that comes before the first beat.
  std::vector<uint8_t> t = {0x00, 0xC0, 0x00, 0x00, 0xC1, 48, 0x00, 0xC2, 33};
  const uint8_t roots[] = {48, 53, 55, 50};
  for (int beat = 0; beat < 120; ++beat) {
    // The root changes every four beats and the four roots repeat every 16 beats; at 480 ticks a
    // beat, 120 beats at MIDI's default 120 beats a minute last one minute.
    uint8_t r = roots[(beat / 4) % 4];
    const uint8_t on[][3] = {{0x90, r, 90},
                             {0x90, static_cast<uint8_t>(r + 4), 80},
                             {0x90, static_cast<uint8_t>(r + 7), 80},
                             {0x91, static_cast<uint8_t>(r + 12), 70},
                             {0x91, static_cast<uint8_t>(r + 16), 70},
                             {0x92, static_cast<uint8_t>(r - 12), 100},
                             {0x99, 36, 110},
                             {0x99, 42, 90}};
    // All eight notes of a beat start together, each with a zero delta.
    for (const auto& e : on) t.insert(t.end(), {0x00, e[0], e[1], e[2]});
    bool first = true;
    // The first note-off carries the whole beat as its delta (0x83 0x60 is the variable-length
    // form of 3 × 128 + 96 = 480) and the rest follow at zero, so every note sounds exactly one
    // beat.
    for (const auto& e : on) {
      if (first)
        t.insert(t.end(), {0x83, 0x60});  // 480 ticks later
      else
        t.push_back(0x00);
      first = false;
      // Subtracting 0x10 turns the note-on status 0x9n into the note-off 0x8n on the same channel.
      t.insert(t.end(), {static_cast<uint8_t>(e[0] - 0x10), e[1], 0});
    }
  }
  // End-of-track meta event, which a standard MIDI track must end with.
  t.insert(t.end(), {0x00, 0xFF, 0x2F, 0x00});
  // Header chunk of length 6: format 0, one track, 0x01E0 = 480 ticks per quarter note, followed
  // by the track chunk's tag.
  std::vector<uint8_t> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
  uint32_t n = static_cast<uint32_t>(t.size());
  // The track length, big-endian as the file format requires.
  f.insert(f.end(), {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8),
                     static_cast<uint8_t>(n)});
  f.insert(f.end(), t.begin(), t.end());
  return f;
}

void MixOneSecond(benchmark::State& state) {
  const bool withSynth = state.range(0) != 0;
  plat::Mixer m(kRate);
  AddVoices(m, 16);
  plat::MidiSynth synth;
  const headless::TempFolder folder("bench");
  const std::string piece = folder.Dir() + "piece.mid";
  if (withSynth) {
    // Skipping before the timed loop is allowed; the loop is then never entered.
    if (!synth.Start(kRate, plat::FindSoundFont())) {
      state.SkipWithError("no soundfont");
      return;
    }
    auto bytes = BusyPiece();
    std::FILE* f = std::fopen(piece.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    synth.Open(piece);
    synth.SeekStart();
    synth.Play();
    // From here on, the mixer pulls the synth's output through RenderInto, with the synth as its
    // context.
    m.SetMusicSource(&plat::MidiSynth::RenderInto, &synth);
  }
  std::vector<int16_t> out(2 * kBlock);
  for (auto _ : state) {
    // 44100 frames go out in device-sized blocks: 43 full blocks of 1024 and a last one of 68.
    for (int done = 0; done < kRate; done += kBlock) {
      m.Render(out.data(), std::min(kBlock, kRate - done));
      benchmark::DoNotOptimize(out.data());
    }
  }
  // The synth is declared after the mixer and so is destroyed first; the mixer must drop its
  // pointer before that happens.
  m.SetMusicSource(nullptr, nullptr);
  state.SetLabel(withSynth ? "16 voices + synth, 1 s of audio" : "16 voices, 1 s of audio");
}
// Two runs, one without and one with the synth; a time near 1000 ms would mean mixing barely keeps
// up with playback.
BENCHMARK(MixOneSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
