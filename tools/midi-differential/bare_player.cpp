/*
 * Renders MIDI bytes through FluidSynth functions found at run time with dlsym in the running
 * process, and judges what was heard. The constructor resolves every function into Fluid and
 * builds settings and a synth with the soundfont loaded; Ready says whether that worked. Rendered
 * makes a player for each piece, passes its events through Forward to count note-ons that can
 * sound, pulls audio a tenth of a second at a time while measuring RMS, then cuts, resets and
 * drains the synth. Caught points file descriptor 2 at a temporary file during loading and
 * rendering, so the library's messages are collected, not printed.
 */
#include "tools/midi-differential/bare_player.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/sdl/sdl_audio.h"

namespace bare {

const char* Name(Heard heard) {
  switch (heard) {
    case Heard::Sound:
      return "sound";
    case Heard::Silence:
      return "silence";
    case Heard::Quiet:
      return "quiet";
    case Heard::Late:
      return "late";
    case Heard::Unsounded:
      return "unsounded";
  }
  // Reached only for a value outside the five enumerators.
  return "?";
}

std::string InstalledSoundFont() {
  // Candidates are tried in the order SoundFontCandidates gives; a folder or dangling link is
  // skipped.
  for (const std::string& c : plat::SoundFontCandidates())
    if (std::filesystem::is_regular_file(c)) return c;
  return "";
}

namespace {

constexpr int kRate = 44100;
// 4410 frames, so each stereo window is a buffer of 8820 floats.
constexpr int kWindow = kRate / 10;  // frames in a tenth of a second
constexpr int kPlayerDone = 3;       // FLUID_PLAYER_DONE
constexpr int kNoteOn = 0x90;

template <class Function>
bool Find(Function& function, const char* name) {
  // RTLD_DEFAULT searches symbols already loaded into the process, so nothing new is opened; a
  // missing function comes back null.
  function = reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
  return function != nullptr;
}

// Points standard error at a file of its own while it lives, and gives back
// what was printed there.
class Caught {
 public:
  Caught() {
    // Flushed before fd 2 is swapped, so earlier buffered output still reaches the real standard
    // error.
    std::fflush(stderr);
    file_ = std::tmpfile();
    // saved_ holds a copy of the original fd 2; if tmpfile fails it stays -1, nothing is
    // redirected, and Take returns "".
    saved_ = file_ ? ::dup(2) : -1;
    if (saved_ >= 0) ::dup2(::fileno(file_), 2);
  }
  // Restores standard error if Take was not called; after Take, a second call finds nothing to do
  // and returns "".
  ~Caught() { Take(); }
  std::string Take() {
    std::string text;
    if (saved_ >= 0) {
      // Flushed so that text still buffered lands in the file before fd 2 is switched back.
      std::fflush(stderr);
      ::dup2(saved_, 2);
      ::close(saved_);
      saved_ = -1;
      std::rewind(file_);
      char buffer[4096];
      for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text.append(buffer, n);
    }
    if (file_) std::fclose(file_);
    file_ = nullptr;
    return text;
  }

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

}  // namespace

// Every pointer stays null until Found resolves it.
struct BarePlayer::Fluid {
  void* (*newSettings)() = nullptr;
  int (*setNumber)(void*, const char*, double) = nullptr;
  int (*setText)(void*, const char*, const char*) = nullptr;
  int (*setInteger)(void*, const char*, int) = nullptr;
  void* (*newSynth)(void*) = nullptr;
  int (*loadFont)(void*, const char*, int) = nullptr;
  void* (*newPlayer)(void*) = nullptr;
  int (*addBytes)(void*, const void*, size_t) = nullptr;
  int (*play)(void*) = nullptr;
  int (*stop)(void*) = nullptr;
  int (*status)(void*) = nullptr;
  int (*setCallback)(void*, int (*)(void*, void*), void*) = nullptr;
  int (*handle)(void*, void*) = nullptr;
  int (*eventType)(const void*) = nullptr;
  int (*eventKey)(const void*) = nullptr;
  int (*eventVelocity)(const void*) = nullptr;
  void (*deletePlayer)(void*) = nullptr;
  int (*write)(void*, int, void*, int, int, void*, int, int) = nullptr;
  int (*soundsOff)(void*, int) = nullptr;
  int (*reset)(void*) = nullptr;
  void (*deleteSynth)(void*) = nullptr;
  void (*deleteSettings)(void*) = nullptr;

  // The && chain stops at the first missing symbol, leaving the later pointers null; the
  // constructor then returns without a synth.
  bool Found() {
    return Find(newSettings, "new_fluid_settings") && Find(setNumber, "fluid_settings_setnum") &&
           Find(setText, "fluid_settings_setstr") && Find(setInteger, "fluid_settings_setint") &&
           Find(newSynth, "new_fluid_synth") && Find(loadFont, "fluid_synth_sfload") &&
           Find(newPlayer, "new_fluid_player") && Find(addBytes, "fluid_player_add_mem") &&
           Find(play, "fluid_player_play") && Find(stop, "fluid_player_stop") &&
           Find(status, "fluid_player_get_status") && Find(setCallback, "fluid_player_set_playback_callback") &&
           Find(handle, "fluid_synth_handle_midi_event") && Find(eventType, "fluid_midi_event_get_type") &&
           Find(eventKey, "fluid_midi_event_get_key") && Find(eventVelocity, "fluid_midi_event_get_velocity") &&
           Find(deletePlayer, "delete_fluid_player") && Find(write, "fluid_synth_write_float") &&
           Find(soundsOff, "fluid_synth_all_sounds_off") && Find(reset, "fluid_synth_system_reset") &&
           Find(deleteSynth, "delete_fluid_synth") && Find(deleteSettings, "delete_fluid_settings");
  }
};

namespace {

// Between the player and the synth: each event goes on to the synth as the
// player would send it, and the note-ons the synth can sound are counted.
struct Between {
  int (*handle)(void*, void*);
  int (*type)(const void*);
  int (*key)(const void*);
  int (*velocity)(const void*);
  void* synth;
  long notes = 0;
};

int Forward(void* data, void* event) {
  Between& b = *static_cast<Between*>(data);
  if (b.type(event) == kNoteOn) {
    const int key = b.key(event), velocity = b.velocity(event);
    // A velocity of 0 is a note-off in MIDI, and out-of-range keys are not counted either.
    if (key >= 0 && key <= 127 && velocity >= 1 && velocity <= 127) ++b.notes;
  }
  // Every event is forwarded whether or not it was counted, so the synth gets exactly what the
  // player sends.
  return b.handle(b.synth, event);
}

}  // namespace

BarePlayer::BarePlayer(const std::string& soundFont) : fluid_(new Fluid) {
  // With a missing function, settings_ and synth_ stay null, Ready is false, and the destructor
  // frees only fluid_.
  if (!fluid_->Found()) return;
  // quiet restores standard error when the constructor ends, throwing the text away.
  Caught quiet;  // loading says nothing the caller needs
  settings_ = fluid_->newSettings();
  fluid_->setNumber(settings_, "synth.sample-rate", kRate);
  // With sample timing the player advances with the samples written, not the wall clock, so
  // rendering faster than real time keeps the piece's timing.
  fluid_->setText(settings_, "player.timing-source", "sample");
  fluid_->setNumber(settings_, "synth.gain", 0.5);
  fluid_->setInteger(settings_, "synth.reverb.active", 0);
  fluid_->setInteger(settings_, "synth.chorus.active", 0);
  synth_ = fluid_->newSynth(settings_);
  // A negative result means the font did not load; the synth is deleted so that Ready reports
  // false, and settings_ is left for the destructor.
  if (synth_ && fluid_->loadFont(synth_, soundFont.c_str(), 1) < 0) {
    fluid_->deleteSynth(synth_);
    synth_ = nullptr;
  }
}

BarePlayer::~BarePlayer() {
  if (synth_) fluid_->deleteSynth(synth_);
  if (settings_) fluid_->deleteSettings(settings_);
  delete fluid_;
}

Render BarePlayer::Rendered(const std::vector<uint8_t>& bytes, double bound, bool untilSound) {
  Render render;
  // With no synth the default Render comes back: heard Silence, done false, nothing rendered.
  if (!synth_) return render;
  std::vector<float> out(2 * kWindow);
  const auto write = [&] {
    // Both channels go into the one buffer, interleaved: left from offset 0 and right from offset
    // 1, each with a stride of 2.
    fluid_->write(synth_, kWindow, out.data(), 0, 2, out.data(), 1, 2);
    double sum = 0;
    for (float v : out) sum += double(v) * v;
    // RMS over both channels on the 16-bit scale; a steady ±0.01 gives 327.67, above kSound's 300.
    return 32767 * std::sqrt(sum / static_cast<double>(out.size()));
  };
  // between lives on the stack, and the player is deleted before this function returns, so the
  // callback never sees it gone.
  Between between{fluid_->handle, fluid_->eventType, fluid_->eventKey, fluid_->eventVelocity, synth_};
  Caught caught;
  void* player = fluid_->newPlayer(synth_);
  if (player) fluid_->setCallback(player, &Forward, &between);
  const bool started = player && fluid_->addBytes(player, bytes.data(), bytes.size()) == 0 && fluid_->play(player) == 0;
  int tail = -1;  // windows still to render once the player is done
  // Truncated: a bound of 60 gives 600 windows, and 0.05 gives none.
  const int windows = static_cast<int>(bound * 10);
  // A tail of -1 means the player is not done yet; once it is, tail is set to 5 and the loop ends
  // at 0, half a second later.
  for (int w = 0; started && w < windows && tail != 0; ++w) {
    const double rms = write();
    render.seconds += 0.1;
    if (rms > render.loudest) render.loudest = rms;
    if (untilSound && render.loudest > kSound) break;
    if (tail > 0) --tail;
    if (tail < 0 && fluid_->status(player) == kPlayerDone) {
      render.done = true;
      tail = 5;
    }
  }
  // A piece the player would not start counts as done, so it is judged Silence or Unsounded rather
  // than Late.
  if (!started) render.done = true;
  if (player) {
    fluid_->stop(player);
    fluid_->deletePlayer(player);
  }
  // Nothing of this piece is left for the next: its voices cut, the synth
  // reset as the game resets it for each piece, and rendered until silent.
  fluid_->soundsOff(synth_, -1);
  fluid_->reset(synth_);
  // Up to 50 more windows (five seconds) until one has an RMS of exactly zero.
  for (int w = 0; w < 50 && write() > 0; ++w) {
  }
  // Taking the text here restores standard error; caught's destructor then finds nothing left to
  // do.
  render.said = caught.Take();
  render.notes = between.notes;
  // The order matters: loudness decides first, then an unfinished player, then notes. For example,
  // loudest 0.5, done, with 2 notes gives Unsounded.
  render.heard = render.loudest > kSound      ? Heard::Sound
                 : render.loudest >= kSilence ? Heard::Quiet
                 : !render.done               ? Heard::Late
                 : render.notes > 0           ? Heard::Unsounded
                                              : Heard::Silence;
  return render;
}

}  // namespace bare
