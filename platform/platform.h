// The thin layer between the game and the machine it runs on.
//
// The engine is written against these calls only; it never sees SDL,
// FluidSynth or FreeType. A backend (sdl/ for a real window, headless/ for
// scripted runs) supplies the pieces that differ between the two; everything
// that must give identical pixels and samples on both lives in shared code.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct dirent;

namespace plat {

// Virtual-key numbers used throughout the game (the classic PC numbering).
enum VirtualKey : int {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,
  VK_PAUSE = 19,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,
  VK_NEXT = 34,
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_INSERT = 45,
  VK_DELETE = 46,
  VK_C = 'C',
  VK_K = 'K',
  VK_M = 'M',
  VK_N = 'N',
  VK_O = 'O',
  VK_R = 'R',
  VK_S = 'S',
  VK_T = 'T',
  VK_X = 'X',
  VK_Y = 'Y',
  VK_Z = 'Z',
  VK_F1 = 112,
  VK_F2 = 113,
  VK_F5 = 116,
  VK_F6 = 117,
  VK_F10 = 121,
  VK_F12 = 123,
  VK_LSHIFT = 160,
  VK_RSHIFT = 161,
  VK_LCONTROL = 162,
  VK_RCONTROL = 163,
};
constexpr int kKeyCount = 256;

enum class EventType {
  None,
  KeyDown,     // vk, repeat (1 for an auto-repeat of a held key)
  KeyUp,       // vk
  SysKeyDown,  // vk: a key pressed with Alt held, or Alt itself
  SysKeyUp,
  MouseMove,  // x, y in screen (back-buffer) pixels
  LButtonDown,
  LButtonUp,
  LButtonDblClk,
  RButtonDown,
  RButtonUp,
  Activate,  // active 0/1
  Close,     // the user asked the window to close
  MidiDone,  // the MIDI sequencer reached the end of its piece
  Quit,      // leave the main loop
};

struct Event {
  EventType type = EventType::None;
  int vk = 0;
  int repeat = 0;
  int x = 0, y = 0;
  int active = 0;
};

struct JoyState {
  unsigned x = 32767, y = 32767;  // 0..65535, centre about 32767
  unsigned buttons = 0;           // bit n: button n+1
};

using AudioCallback = void (*)(void* user, int16_t* stereo, int frames);

// What a backend supplies. Shared code reaches it through backend().
class Backend {
 public:
  virtual ~Backend() = default;

  // Clock. Both clocks count from program start on a 64-bit monotonic source.
  virtual uint64_t PerfCounter() = 0;
  virtual uint64_t PerfFrequency() = 0;
  virtual uint64_t Milliseconds() = 0;
  virtual int64_t CalendarSeconds() = 0;
  virtual void Sleep(uint32_t ms) = 0;
  // A shorter sleep; a backend without one sleeps the whole milliseconds.
  virtual void SleepMicros(uint32_t us) { Sleep(us / 1000); }

  // Window and present. The back buffer is RGB565.
  virtual bool OpenWindow(const char* title, int width, int height) = 0;
  virtual void CloseWindow() = 0;
  virtual void Present(const uint16_t* pixels, int width, int height, int pitchPixels) = 0;
  virtual int DesktopDepth() { return 16; }

  // Events. PollEvent returns false when none is waiting.
  virtual bool PollEvent(Event& e) = 0;
  virtual void WaitEvent() = 0;

  // Mouse cursor.
  virtual void ShowCursor(bool) {}
  virtual void ConfineCursor(bool) {}
  virtual void WarpCursor(int, int) {}

  // A blocking (real window) or printed (headless) message box. UTF-8.
  virtual void MessageBox(const char* caption, const char* text) = 0;
  // A Yes/No question box; true for Yes. A backend without questions shows
  // the text and answers No.
  virtual bool AskYesNo(const char* caption, const char* text) {
    MessageBox(caption, text);
    return false;
  }

  // The folder that stands for the system's own folder (where a base-path
  // file is looked for), with a trailing slash: the user's configuration
  // folder.
  virtual std::string SystemDir();

  // Single-instance lock: false when another instance holds it.
  virtual bool AcquireInstanceLock(const std::string& name) = 0;
  virtual void ReleaseInstanceLock() = 0;

  // The folder holding the program and its IMAGE/, SOUND/, MIDI/ folders,
  // with a trailing slash.
  virtual std::string ProgramDir() = 0;

  // Joystick 0: false when absent.
  virtual bool JoystickRead(JoyState&) { return false; }

  // Audio device: false when there is none (the game then plays no effects).
  virtual bool AudioOpen(int /*rate*/, AudioCallback, void*) { return false; }
  virtual void AudioClose() {}
  virtual void AudioLock() {}
  virtual void AudioUnlock() {}

  // MIDI sequencer: a piece plays through the audio output and a MidiDone
  // event arrives when it ends.
  virtual bool MidiOpen(const std::string& /*path*/) { return false; }
  // Back to the start of the open piece; a playing piece stops there.
  virtual bool MidiSeekStart() { return false; }
  // Plays from the current position; the end of the piece brings MidiDone.
  virtual bool MidiPlay() { return false; }
  virtual bool MidiStop() { return false; }
  virtual void MidiClose() {}
  virtual bool MidiPlaying() { return false; }

  // Engine events worth telling an observer (scene changes, music, sounds,
  // error boxes). The headless runner prints them; a window ignores them.
  virtual void Report(const std::string&) {}
};

Backend& backend();
void SetBackend(Backend* b);
bool HasBackend();

// Messages posted by the program to itself (close and quit requests) come
// out of PollEvent before anything the backend has queued.
void PostEvent(const Event& e);
bool PollEvent(Event& e);

// Key table: the state of every virtual key as of the events taken so far.
bool KeyIsDown(int vk);
void SetKeyDown(int vk, bool down);
void ClearKeys();

// Files from outside. One lookup finds every such path, whoever asks
// (pictures, sounds, packs and the pack builder's folders, music, settings,
// the score and replay files, the runner's script, the soundfont):
// - a name that stands as written is taken;
// - otherwise every spelling in its folder is looked at, without regard to
//   letter case, as the file system the game was made for did; a component
//   that more of the path follows (or one asked for as a folder) matches
//   only a folder;
// - a dangling link counts as nothing standing, so at the exact name the
//   other spellings are looked for;
// - a spelling whose kind cannot be told (stat refused, a link into a
//   folder one may not enter, a loop of links) refuses the name, and so
//   does a folder whose listing fails, wholly or partway;
// - two or more spellings, none exact, make the name ambiguous.
// Missing means that every folder on the way was listed to its end and no
// spelling stands.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

enum class Lookup { Found, Missing, Refused, Ambiguous };

// What the lookup made of a name. Found: `path` is the spelling that stands
// and `folder` says whether it is a folder. Otherwise `path` is the name as
// asked and `why` says what happened in words: the system's ("No such file
// or directory" when missing), "the folder F could not be listed: ...",
// "cannot look at F (...)", or for Ambiguous "ambiguous: A and B match",
// with the spellings themselves, sorted, in `spellings`.
struct FoundPath {
  Lookup outcome = Lookup::Missing;
  std::string path;
  bool folder = false;
  std::string why;
  std::vector<std::string> spellings;
};
// `asFolder`: the last component too must be a folder.
FoundPath FindPath(const std::string& path, bool asFolder = false);

// The names in a folder found by FindPath, "." and ".." left out, listed to
// the end; false with `why` ("the folder F could not be listed: ...") when
// the listing cannot be made or breaks off.
bool ListFolder(const std::string& folder, std::vector<std::string>& names, std::string& why);

// What an open of a file from outside came to: the lookup's outcome, with
// `file` open when Found. A name found that is not a regular file, or that
// cannot be opened, is Refused ("not a regular file", or the system's
// words). `path` is the spelling opened, or the name as asked.
struct OpenedFile {
  Lookup outcome = Lookup::Missing;
  FilePtr file;
  std::string path;
  std::string why;
};

// A file from outside opened to read. Only a regular file is opened, and
// the open never waits: a pipe or a device at the name is refused at once
// instead of holding the program until something writes to it.
OpenedFile OpenFile(const std::string& path);

// The whole of a file from outside (a picture, a piece of music, a runner
// script), opened as OpenFile opens it. Only a regular file of at most
// maxBytes is read: a folder, a pipe or a device is refused before anything
// is read from it (the open itself never waits for a writer), and so is a
// file larger than any real one of its kind, instead of hanging the program
// or exhausting its memory. False with *error saying why ("not a regular
// file", "file too large (…)", "cannot open the file (…)"); the caller names
// the file.
bool ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string* error = nullptr);

// Writes all `size` bytes to the descriptor, going on where a write was cut
// short or interrupted by a signal. False with errno saying why (EIO where
// the system took nothing and gave no reason) when it cannot.
bool WriteFully(int fd, const void* bytes, size_t size);

// Free bytes on the file system holding path (0 when it cannot be asked),
// and the physical memory available to programs, in bytes.
uint64_t DiskFreeBytes(const std::string& path);
uint64_t FreeMemoryBytes();
// The running kernel's version.
struct SystemVersion {
  bool isLinux = false;
  int major = 0, minor = 0;
};
SystemVersion GetSystemVersion();

// For tests: the call that reads a folder's next entry in the lookup and
// ListFolder (::readdir, given a DIR*), so that a listing can be made to fail
// partway as a failing disk does. nullptr puts ::readdir back.
using ReadDirCall = ::dirent* (*)(void* dir);
void SetReadDirForTest(ReadDirCall call);

}  // namespace plat
