// Sound on a real machine: the SDL audio device that pulls the mixer, and
// the MIDI sequencer, a FluidSynth player whose synth renders into the
// mixer as its music. Used by the SDL backend only.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

// The General MIDI soundfont for the music: the file named by the
// environment variable MOKSELA_SOUNDFONT when it can be used, else the first
// of the usual install places that can; "" when there is none. A file can be
// used when it opens as every file from outside does (a regular file, found
// in any letter case, never waited on) and begins as a SoundFont (SF2, SF3)
// or DLS file; the name returned is the one it was found under. An override
// that cannot be used is said in one line on the terminal, naming it and
// why, and the usual places are looked in as without it.
std::string FindSoundFont();
// The same from a given override (null or "" for none) and candidate list.
std::string FindSoundFont(const char* override, const std::vector<std::string>& candidates);
const std::vector<std::string>& SoundFontCandidates();

// Largest MIDI file read: real pieces are tens of kilobytes.
constexpr size_t kMaxMidiBytes = 16u * 1024 * 1024;

// What the synth says, for the terminal: each distinct message once for the
// piece it concerns, after the piece's name. A fault the player meets on
// every block of samples (a malformed piece it keeps failing to read) would
// otherwise print fifty lines a second for as long as the piece is on.
// Safe to use from any thread: the synth speaks from the audio thread too.
class SynthLog {
 public:
  // Distinct messages kept for one piece; past them one last line says that
  // the rest are not shown.
  static constexpr size_t kMaxDistinct = 32;

  // A new piece (or the soundfont, while it loads): what was said about the
  // one before may be said again.
  void Begin(const std::string& name);
  enum class Level { Panic, Error, Warning };
  // The line to print for a message of the synth, newline included; "" when
  // it was already said for this piece.
  std::string Take(Level level, const char* message);

 private:
  std::mutex mutex_;
  std::string name_;
  std::set<std::string> said_;
  bool full_ = false;
};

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

  // Reads the piece (exact name first, then any letter case): a regular file
  // of at most kMaxMidiBytes. False, with a line on the terminal naming the
  // file and why, when it cannot be read, is no MIDI file or has nothing to
  // play (MidiFileTrouble); the synth then stays silent until the next piece.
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
// mixer as its music. Every game start asks for the device again; where
// there is none, that it plays silently is said on the first ask only.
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
  // The line saying that there is no sound, what failed and SDL's reason,
  // once a run.
  void SaySilent(const char* what);

  unsigned device_ = 0;
  AudioCallback callback_ = nullptr;
  void* user_ = nullptr;
  bool toldSilent_ = false;
  MidiSynth midi_;
};

}  // namespace plat
