// Sound on a real machine: the SDL audio device that pulls the mixer, and
// the MIDI sequencer, a FluidSynth player whose synth renders into the
// mixer as its music. Used by the SDL backend only.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

// The search for the General MIDI soundfont of the music: the file named by
// the environment variable MOKSELA_SOUNDFONT, then the usual install places,
// in order. A file can be used when it opens as every file from outside
// does (a regular file, found in any letter case, never waited on), begins
// as a SoundFont (SF2, SF3) or DLS file, and the synth loads it. The search
// keeps the file it found open: the synth reads that very file, never its
// name again, so that nothing put at the name after the check is read. A
// SoundFont is read through the file the search holds; a DLS file, whose
// reader opens files by name itself, through its descriptor's name under
// /proc, and not at all where /proc is not mounted. When the synth cannot
// load it, the search goes on to the next file that can be used.
class SoundFontSearch {
 public:
  SoundFontSearch() = default;
  // Looks for the first file that opens and begins as a soundfont; the
  // override is null or "" for none.
  SoundFontSearch(const char* override, std::vector<std::string> candidates);

  // The file found, open, and the name it was found under; null and "" when
  // none is left.
  std::FILE* File() const { return file_.get(); }
  const std::string& Name() const { return name_; }
  // Whether the file found is a DLS file rather than a SoundFont.
  bool Dls() const { return dls_; }
  // The file found could not be loaded, for the reason given: it is closed,
  // and the next file that can be used is found.
  void Refuse(const std::string& why);

  // What the search says on the terminal once it has ended, with the file
  // found (if any) in use: a line for an override that cannot be used, which
  // names it and says why, and one for each file that would not load, each
  // ending with the soundfont used instead; with none in use, a last line
  // that says there is no music (and, while MOKSELA_SOUNDFONT is not set,
  // that it can name one). A missing or unusable candidate is the usual
  // case, and is passed over in silence.
  std::string Said() const;

 private:
  void FindNext();

  std::string override_;
  std::vector<std::string> candidates_;
  size_t next_ = 0;  // the next candidate to look at
  FilePtr file_;
  std::string name_;
  bool dls_ = false;
  bool overrideFound_ = false;          // the file found is the override
  std::string overrideWhy_;             // why the override cannot be used, "" when it can
  std::vector<std::string> notLoaded_;  // "NAME cannot be used (WHY)" for each candidate that would not load
  bool anyRefused_ = false;             // a file found would not load
};

// The search from the environment and the usual places, or from a given
// override and candidate list.
SoundFontSearch FindSoundFont();
SoundFontSearch FindSoundFont(const char* override, const std::vector<std::string>& candidates);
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

  // A new piece: what was said about the one before may be said again.
  void Begin(const std::string& name);
  enum class Level { Panic, Error, Warning };
  // The line to print for a message of the synth, newline included; "" when
  // it was already said for this piece, or while held.
  std::string Take(Level level, const char* message);

  // While a soundfont loads, nothing the synth says is printed: its errors
  // (the first kMaxDistinct) are kept instead, for the one line that says
  // why the load failed.
  void Hold();
  // Ends the hold: the errors kept, in order.
  std::vector<std::string> Release();

 private:
  std::mutex mutex_;
  std::string name_;
  std::set<std::string> said_;
  bool full_ = false;
  bool holding_ = false;
  std::vector<std::string> held_;
};

// One MIDI piece on a FluidSynth synth. Every call is safe against the audio
// thread, which renders the synth through RenderInto.
class MidiSynth {
 public:
  MidiSynth();
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Makes the synth at `rate` with the soundfont the search found, or the
  // next that loads; false when the search found none (the music is then
  // silent, as it is when none loads).
  bool Start(int rate, SoundFontSearch soundFont);
  // Starts loading the soundfont on a thread of its own; anything that needs
  // the synth before that loads it there and then. What the search has to
  // say is said once the load has ended.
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
