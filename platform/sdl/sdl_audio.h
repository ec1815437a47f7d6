// Sound on a real machine: the SDL audio device that pulls the mixer, and
// the MIDI sequencer, a FluidSynth player whose synth renders into the
// mixer as its music. Used by the SDL backend only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

// The General MIDI soundfont for the music: the file named by the
// environment variable MOKSELA_SOUNDFONT when it is set, else the first of
// the usual install places that exists; "" when there is none.
std::string FindSoundFont();
// The same from a given override (null or "" for none) and candidate list.
std::string FindSoundFont(const char* override, const std::vector<std::string>& candidates);
const std::vector<std::string>& SoundFontCandidates();

// One MIDI piece on a FluidSynth synth. Every call is safe against the audio
// thread, which renders the synth through RenderInto.
class MidiSynth {
 public:
  MidiSynth();
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Makes the synth at `rate` with the soundfont; false when either fails
  // (the music is then silent).
  bool Start(int rate, const std::string& soundFont);
  // Starts reading the soundfont on a thread of its own; anything that needs
  // the synth before that reads it there and then.
  void BeginLoading();
  bool Started() const;

  // Reads the piece (exact name first, then any letter case). False when it
  // cannot be read or is no MIDI file.
  bool Open(const std::string& path);
  bool SeekStart();
  bool Play();
  bool Stop();
  void Close();
  bool Playing();
  // True once after a piece that was started with Play has played to its
  // end (not when it was stopped or sought).
  bool TakeFinished();

  // A MusicRender for the mixer: user is the MidiSynth.
  static void RenderInto(void* user, float* stereo, int frames);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The audio device. Its callback is the one the engine hands over (the
// mixer); the synth is made when the device opens and registered with the
// mixer as its music.
class SdlAudio {
 public:
  SdlAudio();
  ~SdlAudio();
  bool Open(int rate, AudioCallback callback, void* user);
  void Close();
  bool IsOpen() const { return device_ != 0; }
  void Lock();
  void Unlock();
  MidiSynth& Midi() { return midi_; }

 private:
  static void DeviceCallback(void* self, unsigned char* stream, int len);

  unsigned device_ = 0;
  AudioCallback callback_ = nullptr;
  void* user_ = nullptr;
  MidiSynth midi_;
};

}  // namespace plat
