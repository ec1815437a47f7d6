#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fluidsynth.h>
#include <glib.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/midi_file.h"
#include "platform/mixer.h"

namespace plat {

// ---- The soundfont ----

const std::vector<std::string>& SoundFontCandidates() {
  // Where Debian's timgm6mb-soundfont puts its file, then the generic
  // General MIDI names that the alternatives system maintains.
  static const std::vector<std::string> list = {
      "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/soundfonts/TimGM6mb.sf2",
      "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/soundfonts/default.sf2",
      "/usr/share/soundfonts/default-GM.sf2",
  };
  return list;
}

namespace {

// Why the file at `path` cannot serve as the soundfont, "" when it can. It is
// opened as every file from outside is (never waiting on a pipe or device,
// only a regular file, any letter case), and it must begin as a soundfont
// the synth reads: a RIFF form of type "sfbk" (SoundFont 2 and 3), or "DLS "
// (Debian's FluidSynth reads DLS through libinstpatch). Anything else never
// reaches the synth. `file`, `name` and `dls` get the file, open, the name
// it was found under and its form.
std::string SoundFontTrouble(const std::string& path, FilePtr& file, std::string& name, bool& dls) {
  OpenedFile opened = OpenFile(path);
  if (!opened.file) return opened.why;
  unsigned char head[12];
  const size_t got = std::fread(head, 1, sizeof head, opened.file.get());
  if (got < sizeof head || std::memcmp(head, "RIFF", 4) != 0 ||
      (std::memcmp(head + 8, "sfbk", 4) != 0 && std::memcmp(head + 8, "DLS ", 4) != 0))
    return "not a SoundFont (SF2, SF3) or DLS file";
  file = std::move(opened.file);
  name = opened.path;
  dls = std::memcmp(head + 8, "DLS ", 4) == 0;
  return "";
}

}  // namespace

SoundFontSearch::SoundFontSearch(const char* override, std::vector<std::string> candidates)
    : override_(override ? override : ""), candidates_(std::move(candidates)) {
  if (!override_.empty()) {
    overrideWhy_ = SoundFontTrouble(override_, file_, name_, dls_);
    overrideFound_ = overrideWhy_.empty();
    if (overrideFound_) return;
  }
  FindNext();
}

void SoundFontSearch::FindNext() {
  file_.reset();
  name_.clear();
  while (next_ < candidates_.size())
    if (SoundFontTrouble(candidates_[next_++], file_, name_, dls_).empty()) return;
}

void SoundFontSearch::Refuse(const std::string& why) {
  if (!file_) return;
  anyRefused_ = true;
  if (overrideFound_) {
    overrideFound_ = false;
    overrideWhy_ = why;
  } else {
    notLoaded_.push_back(name_ + " cannot be used (" + why + ")");
  }
  FindNext();
}

std::string SoundFontSearch::Said() const {
  const std::string instead = name_.empty() ? "" : "; using the installed soundfont " + name_;
  std::string said;
  if (!overrideWhy_.empty())
    said += "music: MOKSELA_SOUNDFONT names " + override_ + ", which cannot be used (" + overrideWhy_ + ")" + instead +
            "\n";
  for (const std::string& line : notLoaded_) said += "music: " + line + instead + "\n";
  // The variable is pointed at only while it is not set: one that is set
  // but cannot be used has just had a line of its own.
  const std::string hint = override_.empty() ? " (set MOKSELA_SOUNDFONT)" : "";
  if (name_.empty())
    said += anyRefused_ ? "music: no other General MIDI soundfont found; playing without music\n"
                        : "music: no General MIDI soundfont found" + hint + "; playing without music\n";
  return said;
}

SoundFontSearch FindSoundFont(const char* override, const std::vector<std::string>& candidates) {
  return SoundFontSearch(override, candidates);
}

SoundFontSearch FindSoundFont() { return FindSoundFont(std::getenv("MOKSELA_SOUNDFONT"), SoundFontCandidates()); }

// ---- The synth's messages ----

void SynthLog::Begin(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  name_ = name;
  said_.clear();
  full_ = false;
}

std::string SynthLog::Take(Level level, const char* message) {
  const char* kind = level == Level::Panic ? "panic" : level == Level::Error ? "error" : "warning";
  std::string text = std::string(kind) + ": " + (message ? message : "");
  std::lock_guard<std::mutex> lock(mutex_);
  if (holding_) {
    if (level != Level::Warning && held_.size() < kMaxDistinct) held_.push_back(message ? message : "");
    return "";
  }
  if (full_ || said_.count(text)) return "";
  const std::string where = "music: " + (name_.empty() ? std::string() : name_ + ": ");
  if (said_.size() == kMaxDistinct) {
    full_ = true;
    return where + "further messages of the synth are not shown\n";
  }
  said_.insert(text);
  return where + "fluidsynth " + text + "\n";
}

void SynthLog::Hold() {
  std::lock_guard<std::mutex> lock(mutex_);
  holding_ = true;
  held_.clear();
}

std::vector<std::string> SynthLog::Release() {
  std::lock_guard<std::mutex> lock(mutex_);
  holding_ = false;
  return std::move(held_);
}

namespace {

// FluidSynth's log functions are the process's own, not a synth's: one log
// serves every synth the process makes (the game makes one).
SynthLog& TheSynthLog() {
  static SynthLog log;
  return log;
}

void PrintSynthMessage(int level, const char* message, void* log) {
  const SynthLog::Level kind = level == FLUID_PANIC ? SynthLog::Level::Panic
                               : level == FLUID_ERR ? SynthLog::Level::Error
                                                    : SynthLog::Level::Warning;
  const std::string line = static_cast<SynthLog*>(log)->Take(kind, message);
  if (!line.empty()) std::fputs(line.c_str(), stderr);
}

}  // namespace

// ---- The MIDI synth ----

struct MidiSynth::Impl {
  std::mutex mutex;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  std::vector<uint8_t> piece;  // the open file's bytes; empty when nothing is open
  bool notify = false;         // a play is under way whose end must be told
  std::thread loader;          // loads the soundfont after BeginLoading
  SoundFontSearch font;        // the soundfont Start was given, until its load begins
  bool loadPending = false;    // Start was given one whose load has not begun
  int rate = 0;
  int totalTicks = 0;  // the open piece's length, once known

  void Load();
  void BeginLoading();
  void WaitLoaded();

  // A fresh player at the start of the piece: the player cannot rewind a
  // finished piece reliably, so a seek starts over. Notes still sounding
  // are released rather than cut, so a loop joins without a click. Held:
  // mutex.
  bool NewPlayer() {
    if (player) {
      fluid_player_stop(player);
      delete_fluid_player(player);
      player = nullptr;
    }
    totalTicks = 0;
    if (!synth || piece.empty()) return false;
    fluid_synth_all_notes_off(synth, -1);
    player = new_fluid_player(synth);
    if (!player) return false;
    if (fluid_player_add_mem(player, piece.data(), piece.size()) != FLUID_OK) {
      delete_fluid_player(player);
      player = nullptr;
      return false;
    }
    return true;
  }

  // The sequence has played its last event. The player itself reports the
  // end only once every voice has died away, seconds later; the sequencer
  // the game was made for told it at the last event. Held: mutex.
  bool Ended() {
    if (!player) return false;
    if (fluid_player_get_status(player) == FLUID_PLAYER_DONE) return true;
    // The length walks every event of the piece: taken once, not on every
    // look at the event queue.
    if (totalTicks <= 0) totalTicks = fluid_player_get_total_ticks(player);
    return totalTicks > 0 && fluid_player_get_current_tick(player) >= totalTicks;
  }
};

MidiSynth::MidiSynth() : impl_(std::make_unique<Impl>()) {}

MidiSynth::~MidiSynth() {
  if (impl_->loader.joinable()) impl_->loader.join();  // a load never begun is not begun now
  Close();
  if (impl_->synth) delete_fluid_synth(impl_->synth);
  if (impl_->settings) delete_fluid_settings(impl_->settings);
}

namespace {

// ---- Reading the soundfont ----
//
// The synth reads a SoundFont through a SoundFont reader of our own, whose
// file callbacks read the file the search holds, whatever name they are
// handed. The open callback is told only the name: the file being loaded
// waits for it here, one load at a time in the process, under heldLock.
std::mutex heldLock;
std::FILE* heldFile = nullptr;

// The name a load of the held file is handed: one of its own, at which no
// file can stand, as /dev/null is no folder. No file, so that the readers
// the synth comes with, which it tries on whatever ours refuses, open
// nothing. Its own, because the synth keeps the samples it has read in a
// cache of the whole process that goes by the name and the file's time
// (none here): under one name for every load, a second synth was given the
// first one's samples instead of reading its own file's.
std::string HeldName() {
  static std::atomic<unsigned long> loads{0};
  return "/dev/null/moksela-soundfont-" + std::to_string(++loads);
}

void* OpenHeld(const char*) { return heldFile && std::fseek(heldFile, 0, SEEK_SET) == 0 ? heldFile : nullptr; }

int ReadHeld(void* buffer, fluid_long_long_t count, void* file) {
  return count >= 0 && std::fread(buffer, 1, static_cast<size_t>(count), static_cast<std::FILE*>(file)) ==
                           static_cast<size_t>(count)
             ? FLUID_OK
             : FLUID_FAILED;
}

int SeekHeld(void* file, fluid_long_long_t offset, int origin) {
  return ::fseeko(static_cast<std::FILE*>(file), static_cast<off_t>(offset), origin) == 0 ? FLUID_OK : FLUID_FAILED;
}

fluid_long_long_t TellHeld(void* file) {
  const off_t at = ::ftello(static_cast<std::FILE*>(file));
  return at < 0 ? FLUID_FAILED : at;
}

// The file is the search's, which closes it.
int CloseHeld(void*) { return FLUID_OK; }

// The synth's DLS reader (libinstpatch) opens the name it is given itself,
// past any callbacks: a DLS file is named by its descriptor's name under
// /proc, which leads to the file that was checked. "" where that name does
// not lead to it (/proc is not mounted in some containers).
std::string ProcName(std::FILE* file) {
  const int fd = ::fileno(file);
  const std::string name = "/proc/self/fd/" + std::to_string(fd);
  struct stat held, named;
  if (::fstat(fd, &held) != 0 || ::stat(name.c_str(), &named) != 0 || held.st_dev != named.st_dev ||
      held.st_ino != named.st_ino)
    return "";
  return name;
}

// `text` with every `name` in it written as `real`.
std::string Renamed(std::string text, const std::string& name, const std::string& real) {
  if (name.empty()) return text;
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + real.size()))
    text.replace(at, name.size(), real);
  return text;
}

// While a soundfont loads, what libinstpatch says in glib's log goes nowhere,
// like the synth's own messages: it tries every file the SoundFont readers
// refuse, and says what it thinks of it. Its own checks speak in the default
// domain (it names none of its own), GObject's checks on its objects in
// GObject's. The handlers are the process's, not the thread's, but nothing
// else in the program speaks in either domain; every other domain reaches
// glib's handlers as ever.
class GlibHold {
 public:
  GlibHold() {
    for (size_t i = 0; i < std::size(kDomains); ++i)
      handlers_[i] = g_log_set_handler(kDomains[i], kLevels, &Ignore, nullptr);
  }
  ~GlibHold() {
    for (size_t i = 0; i < std::size(kDomains); ++i) g_log_remove_handler(kDomains[i], handlers_[i]);
  }
  GlibHold(const GlibHold&) = delete;
  GlibHold& operator=(const GlibHold&) = delete;

 private:
  static constexpr const char* kDomains[] = {nullptr, "GLib-GObject"};
  static constexpr GLogLevelFlags kLevels =
      static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
  static void Ignore(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}
  guint handlers_[std::size(kDomains)] = {};
};

// The readers a load goes through, in order: ours, the synth's own SoundFont
// reader, then its DLS reader. For a DLS file each SoundFont reader only says
// that it is no SoundFont: the reason it would not load is the DLS reader's,
// which speaks next.
constexpr size_t kSoundFontReaders = 2;

}  // namespace

// Settings, synth and the first soundfont the search finds that loads; the
// synth stays null when none does. Runs on the loading thread; touches
// nothing shared but the synth's log, which locks for itself, the held file
// under its lock, and glib's handlers of the domains only libinstpatch's
// messages reach.
void MidiSynth::Impl::Load() {
  // Each file the search holds stays open until its load has ended.
  SoundFontSearch search = std::move(font);
  fluid_settings_t* s = new_fluid_settings();
  if (!s) return;
  fluid_settings_setnum(s, "synth.sample-rate", rate);
  fluid_settings_setint(s, "synth.threadsafe-api", 1);
  fluid_settings_setstr(s, "player.timing-source", "sample");
  // FluidSynth's default gain leaves General MIDI pieces some 30 dB below
  // full scale, far under the effects; this brings their peaks to −4..−8 dB
  // and keeps headroom for dense passages.
  fluid_settings_setnum(s, "synth.gain", 0.5);
  fluid_synth_t* y = new_fluid_synth(s);
  fluid_sfloader_t* reader = y ? new_fluid_defsfloader(s) : nullptr;
  if (reader &&
      fluid_sfloader_set_callbacks(reader, &OpenHeld, &ReadHeld, &SeekHeld, &TellHeld, &CloseHeld) != FLUID_OK) {
    delete_fluid_sfloader(reader);
    reader = nullptr;
  }
  if (!reader) {
    std::fputs("music: the synth cannot be made; playing without music\n", stderr);
    if (y) delete_fluid_synth(y);
    delete_fluid_settings(s);
    return;
  }
  fluid_synth_add_sfloader(y, reader);  // the synth's now, tried before its own readers
  {
    const GlibHold hold;
    while (search.File()) {
      const std::string name = search.Dls() ? ProcName(search.File()) : HeldName();
      if (search.Dls() && name.empty()) {
        search.Refuse("DLS files are read only through /proc, which is not mounted");
        continue;
      }
      TheSynthLog().Hold();
      bool loaded;
      {
        std::lock_guard<std::mutex> lock(heldLock);
        heldFile = search.File();
        loaded = fluid_synth_sfload(y, name.c_str(), 1) != FLUID_FAILED;
        heldFile = nullptr;
      }
      const std::vector<std::string> errors = TheSynthLog().Release();
      if (loaded) break;
      const size_t reason = search.Dls() && errors.size() > kSoundFontReaders ? kSoundFontReaders : 0;
      search.Refuse(errors.empty() ? "the synth cannot read it" : Renamed(errors[reason], name, search.Name()));
    }
  }
  std::fputs(search.Said().c_str(), stderr);
  if (!search.File()) {
    delete_fluid_synth(y);
    delete_fluid_settings(s);
    return;
  }
  std::lock_guard<std::mutex> lock(mutex);
  settings = s;
  synth = y;
}

void MidiSynth::Impl::BeginLoading() {
  if (!loadPending) return;
  loadPending = false;
  try {
    loader = std::thread([this] { Load(); });
  } catch (const std::system_error&) {
    Load();
  }
}

void MidiSynth::Impl::WaitLoaded() {
  BeginLoading();  // needed before it was begun: load it now
  if (loader.joinable()) loader.join();
}

bool MidiSynth::Start(int rate, SoundFontSearch soundFont) {
  impl_->WaitLoaded();
  if (impl_->synth) return true;
  if (!soundFont.File()) {
    std::fputs(soundFont.Said().c_str(), stderr);
    return false;
  }
  // Only trouble goes to the terminal, each message once for its piece.
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN})
    fluid_set_log_function(level, &PrintSynthMessage, &TheSynthLog());
  // Reading the soundfont takes a tenth of a second and keeps several cores
  // busy, and no music plays before a stage starts: it is read beside the
  // title once BeginLoading is called (after the first frame is shown)
  // instead of before it. Whatever needs the synth first waits for the
  // load; the mix hears silence until then.
  impl_->font = std::move(soundFont);
  impl_->rate = rate;
  impl_->loadPending = true;
  return true;
}

void MidiSynth::BeginLoading() { impl_->BeginLoading(); }

bool MidiSynth::Started() const {
  impl_->WaitLoaded();
  return impl_->synth != nullptr;
}

bool MidiSynth::Open(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (ReadWholeFile(path, kMaxMidiBytes, bytes, &why)) why = MidiFileTrouble(bytes);
  if (!why.empty())
    std::fprintf(stderr, "music: cannot play %s: %s; going on without this piece\n", path.c_str(), why.c_str());
  impl_->WaitLoaded();
  TheSynthLog().Begin(path);
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (impl_->player) {
    delete_fluid_player(impl_->player);
    impl_->player = nullptr;
  }
  impl_->notify = false;
  impl_->piece.clear();
  if (impl_->synth) fluid_synth_system_reset(impl_->synth);
  if (!why.empty()) return false;
  impl_->piece = std::move(bytes);
  return impl_->NewPlayer();
}

bool MidiSynth::SeekStart() {
  impl_->WaitLoaded();
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->notify = false;
  return impl_->NewPlayer();
}

bool MidiSynth::Play() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (!impl_->player) return false;
  if (fluid_player_play(impl_->player) != FLUID_OK) return false;
  impl_->notify = true;
  return true;
}

bool MidiSynth::Stop() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->notify = false;
  if (!impl_->player) return false;
  fluid_player_stop(impl_->player);
  fluid_synth_all_sounds_off(impl_->synth, -1);
  return true;
}

void MidiSynth::Close() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->notify = false;
  impl_->piece.clear();
  if (impl_->player) {
    fluid_player_stop(impl_->player);
    delete_fluid_player(impl_->player);
    impl_->player = nullptr;
  }
  if (impl_->synth) fluid_synth_system_reset(impl_->synth);
}

bool MidiSynth::Playing() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->player && fluid_player_get_status(impl_->player) == FLUID_PLAYER_PLAYING && !impl_->Ended();
}

bool MidiSynth::TakeFinished() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (!impl_->notify || !impl_->Ended()) return false;
  impl_->notify = false;
  return true;
}

void MidiSynth::RenderInto(void* user, float* stereo, int frames) {
  Impl& m = *static_cast<MidiSynth*>(user)->impl_;
  std::lock_guard<std::mutex> lock(m.mutex);
  if (!m.synth) {
    std::memset(stereo, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
    return;
  }
  // The player is clocked by these samples, so the music keeps time with
  // what is heard.
  fluid_synth_write_float(m.synth, frames, stereo, 0, 2, stereo, 1, 2);
}

// ---- The device ----

namespace {

// ALSA prints its own account of every device it fails to open, eight lines
// for a machine with no sound card, before SDL's error says the same in one.
// SDL loads the library itself (and FluidSynth links it), so its error
// handler is set through the loaded library: a handle is kept for the run,
// so that the handler stays set while SDL loads and unloads the library
// around each open.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  static std::once_flag once;
  std::call_once(once, [] {
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY);  // kept for the run
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
  });
}

}  // namespace

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() { Close(); }

void SdlAudio::DeviceCallback(void* self, unsigned char* stream, int len) {
  auto* a = static_cast<SdlAudio*>(self);
  const int frames = len / 4;
  if (a->callback_)
    a->callback_(a->user_, reinterpret_cast<int16_t*>(stream), frames);
  else
    std::memset(stream, 0, static_cast<size_t>(len));
}

bool SdlAudio::Open(int rate, AudioCallback callback, void* user) {
  if (device_) {
    Lock();
    callback_ = callback;
    user_ = user;
    Unlock();
    return true;
  }
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SaySilent("no audio available");
    return false;
  }
  callback_ = callback;
  user_ = user;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = rate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::DeviceCallback;
  want.userdata = this;
  SDL_AudioSpec have;
  // No changes allowed: SDL converts to whatever the hardware takes, so the
  // mixer always runs at the rate it was given.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    SaySilent("cannot open the audio device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    callback_ = nullptr;
    user_ = nullptr;
    return false;
  }
  if (midi_.Start(rate, FindSoundFont())) mixer().SetMusicSource(&MidiSynth::RenderInto, &midi_);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::SaySilent(const char* what) {
  if (toldSilent_) return;
  toldSilent_ = true;
  std::fprintf(stderr, "sound: %s (%s); playing silently\n", what, SDL_GetError());
}

void SdlAudio::Close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  mixer().SetMusicSource(nullptr, nullptr);
  midi_.Close();
  callback_ = nullptr;
  user_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Lock() {
  if (device_) SDL_LockAudioDevice(device_);
}

void SdlAudio::Unlock() {
  if (device_) SDL_UnlockAudioDevice(device_);
}

}  // namespace plat
