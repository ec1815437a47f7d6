#include "platform/sdl/sdl_backend.h"

#include "platform/mixer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_box.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace plat {

int VirtualKeyFromSdl(int k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 0x61 + (k - SDLK_KP_1);
  switch (k) {
    case SDLK_KP_0:
      return 0x60;
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_LSHIFT:
      return VK_LSHIFT;
    case SDLK_RSHIFT:
      return VK_RSHIFT;
    case SDLK_LCTRL:
      return VK_LCONTROL;
    case SDLK_RCTRL:
      return VK_RCONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    case SDLK_PAUSE:
      return VK_PAUSE;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_END:
      return VK_END;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_INSERT:
      return VK_INSERT;
    case SDLK_DELETE:
      return VK_DELETE;
    default:
      return 0;
  }
}

bool KeyEventFromSdl(int sdlKeycode, int sdlMod, bool down, int repeat, Event& e) {
  e.vk = VirtualKeyFromSdl(sdlKeycode);
  if (!e.vk) return false;
  // Alt combinations, Alt itself and F10 are the system keys.
  const bool alt = (sdlMod & KMOD_ALT) != 0 || e.vk == VK_MENU || e.vk == VK_F10;
  e.type = alt ? (down ? EventType::SysKeyDown : EventType::SysKeyUp) : (down ? EventType::KeyDown : EventType::KeyUp);
  e.repeat = repeat;
  return true;
}

std::string InstanceLockPath(const std::string& name, const char* runtimeDir, unsigned uid) {
  if (runtimeDir && *runtimeDir) return std::string(runtimeDir) + "/" + name + ".lock";
  // /tmp is shared by every user of the machine: without the user's id in
  // the name, one user's copy would shut out every other user's.
  return "/tmp/" + name + "." + std::to_string(uid) + ".lock";
}

InstanceLock TakeInstanceLock(const std::string& path, int& fd, std::string& why) {
  fd = -1;
  // Never through a symbolic link, which anyone may plant in /tmp to have
  // the file made or opened elsewhere; never waiting on a pipe planted there.
  const int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (f < 0) {
    why = errno == ELOOP ? "a symbolic link, not followed" : std::strerror(errno);
    return InstanceLock::Unusable;
  }
  auto refuse = [&](const std::string& reason) {
    ::close(f);
    why = reason;
    return InstanceLock::Unusable;
  };
  struct stat st;
  if (::fstat(f, &st) != 0) return refuse(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return refuse("not a regular file");
  // A file someone else made at the name could be held by them for ever,
  // keeping the game from starting.
  if (st.st_uid != ::getuid()) return refuse("owned by another user");
  if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      ::close(f);
      return InstanceLock::HeldByAnotherCopy;
    }
    return refuse(std::strerror(error));
  }
  fd = f;
  return InstanceLock::Taken;
}

namespace {

// Whether the machine has a graphics device that OpenGL could run on. Without
// one, every GL driver renders in software.
bool HasGraphicsDevice() {
  for (const char* dir : {"/dev/dri"}) {
    if (DIR* d = ::opendir(dir)) {
      bool found = false;
      while (dirent* e = ::readdir(d))
        if (std::strncmp(e->d_name, "renderD", 7) == 0 || std::strncmp(e->d_name, "card", 4) == 0) found = true;
      ::closedir(d);
      if (found) return true;
    }
  }
  return ::access("/dev/nvidia0", F_OK) == 0;
}

// True when an OpenGL renderer draws on the processor (Mesa's llvmpipe,
// softpipe or swrast): its scaled copy of the frame costs more than a whole
// core, many times what SDL's own software renderer needs for the same copy.
bool GlRendersInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const char* name = reinterpret_cast<const char*>(getString(0x1F01));  // GL_RENDERER
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (std::strstr(name, soft)) return true;
  return false;
}

// The renderer that shows the frame: the graphics device scales it where
// there is one; elsewhere SDL's software renderer does, without starting a
// software OpenGL (which alone takes a third of a second to set up). A
// renderer named in SDL_RENDER_DRIVER is taken as asked.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_Renderer* r = nullptr;
  const char* asked = std::getenv("SDL_RENDER_DRIVER");
  if ((asked && *asked) || HasGraphicsDevice()) {
    r = SDL_CreateRenderer(window, -1, 0);
    if (r && !(asked && *asked) && GlRendersInSoftware(r)) {
      SDL_DestroyRenderer(r);
      r = nullptr;
    }
  }
  if (!r) {
    // The software renderer draws into the window's own frame buffer; SDL
    // would otherwise back that buffer with an OpenGL texture on X11.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) r = SDL_CreateRenderer(window, -1, 0);
  return r;
}

// RGB565 to 0x00RRGGBB, each channel's top bits repeated into its low bits
// (as SDL widens them), so white stays white. Every frame passes through
// here: worth the vector unit, which GCC uses at -O2 only when asked.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize", "vect-cost-model=dynamic")))
#endif
void ExpandRow(const uint16_t* __restrict in, uint32_t* __restrict out, int width) {
  for (int x = 0; x < width; ++x) {
    const uint32_t p = in[x];
    const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    out[x] = ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
  }
}

class SdlBackend : public Backend {
 public:
  bool Start(std::string& error) {
    // SDL's own handlers know SIGINT and SIGTERM only; ours take all three.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    CatchCloseSignals();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
      error = std::string("no display available: ") + SDL_GetError();
      return false;
    }
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);  // no joystick support is fine
    start_ = SDL_GetPerformanceCounter();
    freq_ = SDL_GetPerformanceFrequency();
    midiDoneEvent_ = SDL_RegisterEvents(1);
    return true;
  }

  ~SdlBackend() override {
    if (joystick_) SDL_JoystickClose(joystick_);
    audio_.Close();
    CloseWindow();
    ReleaseInstanceLock();
    SDL_Quit();
  }

  uint64_t PerfCounter() override { return SDL_GetPerformanceCounter() - start_; }
  uint64_t PerfFrequency() override { return freq_; }
  uint64_t Milliseconds() override {
    uint64_t t = PerfCounter();
    return (t / freq_) * 1000 + (t % freq_) * 1000 / freq_;
  }
  int64_t CalendarSeconds() override { return static_cast<int64_t>(std::time(nullptr)); }
  void Sleep(uint32_t ms) override { SDL_Delay(ms); }
  void SleepMicros(uint32_t us) override { std::this_thread::sleep_for(std::chrono::microseconds(us)); }

  bool OpenWindow(const char* title, int width, int height) override {
    // A borderless window covering the desktop, then desktop full screen:
    // a window manager makes it full screen, and without one (a bare X
    // server) the window already covers the screen instead of staying at
    // the back buffer's size while SDL believes it is full screen.
    int w = width, h = height;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
      w = desktop.w;
      h = desktop.h;
    }
    window_ = SDL_CreateWindow(title, 0, 0, w, h, SDL_WINDOW_BORDERLESS);
    if (!window_) return false;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    renderer_ = CreateRenderer(window_);
    if (!renderer_) return false;
    // A graphics device scales smoothly for free. On the processor a smooth
    // scale costs some 7 ms a frame and a point-sampled one under 3, and the
    // frame is handed over in the window's own 32-bit layout so that SDL
    // scales without converting on the way.
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, software ? "nearest" : "linear");
    SDL_RenderSetLogicalSize(renderer_, width, height);  // letterboxed, aspect kept
    const uint32_t windowFormat = SDL_GetWindowPixelFormat(window_);
    expand_ = software && (windowFormat == SDL_PIXELFORMAT_RGB888 || windowFormat == SDL_PIXELFORMAT_ARGB8888);
    texture_ = SDL_CreateTexture(renderer_, expand_ ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGB565,
                                 SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) return false;
    width_ = width;
    height_ = height;
    SDL_ShowCursor(SDL_DISABLE);
    Event e;
    e.type = EventType::Activate;
    e.active = 1;
    pending_.push_back(e);
    return true;
  }

  void CloseWindow() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
  }

  void Present(const uint16_t* pixels, int width, int height, int pitchPixels) override {
    if (!texture_ || width != width_ || height != height_) return;
    if (!expand_) {
      SDL_UpdateTexture(texture_, nullptr, pixels, pitchPixels * 2);
    } else {
      void* out = nullptr;
      int outPitch = 0;
      if (SDL_LockTexture(texture_, nullptr, &out, &outPitch) != 0) return;
      for (int y = 0; y < height; ++y)
        ExpandRow(pixels + static_cast<size_t>(y) * pitchPixels,
                  reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<size_t>(y) * outPitch), width);
      SDL_UnlockTexture(texture_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    // The first picture is up: the music's soundfont may now load.
    audio_.Midi().BeginLoading();
  }

  bool PollEvent(Event& e) override {
    // The end of a piece is noticed here, on the main thread, and arrives
    // through SDL's queue like any other event.
    if (audio_.Midi().TakeFinished()) {
      SDL_Event done;
      SDL_zero(done);
      done.type = midiDoneEvent_;
      SDL_PushEvent(&done);
    }
    if (TakeCloseSignal()) {
      e = Event();
      e.type = EventType::Close;
      return true;
    }
    if (!pending_.empty()) {
      e = pending_.front();
      pending_.erase(pending_.begin());
      return true;
    }
    SDL_Event s;
    while (SDL_PollEvent(&s)) {
      if (Translate(s, e)) return true;
    }
    return false;
  }

  void WaitEvent() override {
    SDL_Event s;
    if (SDL_WaitEventTimeout(&s, 100)) {
      Event e;
      if (Translate(s, e)) pending_.push_back(e);
    }
  }

  void ShowCursor(bool on) override { SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE); }
  void ConfineCursor(bool on) override {
    if (window_) SDL_SetWindowGrab(window_, on ? SDL_TRUE : SDL_FALSE);
  }
  void WarpCursor(int x, int y) override {
    if (window_) SDL_WarpMouseInWindow(window_, x, y);
  }

  void MessageBox(const char* caption, const char* text) override { ShowOkBox(window_, caption, text); }
  bool AskYesNo(const char* caption, const char* text) override { return ShowYesNoBox(window_, caption, text); }

  bool AcquireInstanceLock(const std::string& name) override {
    const std::string path = InstanceLockPath(name, std::getenv("XDG_RUNTIME_DIR"), ::getuid());
    std::string why;
    switch (TakeInstanceLock(path, lockFd_, why)) {
      case InstanceLock::Taken:
        return true;
      case InstanceLock::HeldByAnotherCopy:
        return false;
      case InstanceLock::Unusable:
        break;
    }
    // A lock that cannot be had is no reason to refuse to play; the guard
    // is off, and that is said.
    std::fprintf(stderr, "single-copy lock: cannot use %s (%s); running without it\n", path.c_str(), why.c_str());
    return true;
  }
  void ReleaseInstanceLock() override {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
  }

  // Joystick 0: the first device SDL lists, opened when it first appears
  // and again after it was unplugged. Its state is as of the last event
  // pump, like the key table.
  bool JoystickRead(JoyState& out) override {
    if (joystick_ && !SDL_JoystickGetAttached(joystick_)) {
      SDL_JoystickClose(joystick_);
      joystick_ = nullptr;
    }
    if (!joystick_) {
      if (SDL_NumJoysticks() < 1) return false;
      joystick_ = SDL_JoystickOpen(0);
      if (!joystick_) return false;
    }
    // SDL axes run -32768..32767; the game expects 0..65535 with the centre
    // near 32767.
    out.x = static_cast<unsigned>(SDL_JoystickGetAxis(joystick_, 0) + 32768);
    out.y = static_cast<unsigned>(SDL_JoystickGetAxis(joystick_, 1) + 32768);
    out.buttons = 0;
    int buttons = SDL_JoystickNumButtons(joystick_);
    for (int b = 0; b < buttons && b < 32; ++b)
      if (SDL_JoystickGetButton(joystick_, b)) out.buttons |= 1u << b;
    return true;
  }

  // Sound: the audio device and the MIDI sequencer live in sdl_audio.cpp.
  bool AudioOpen(int rate, AudioCallback callback, void* user) override { return audio_.Open(rate, callback, user); }
  void AudioClose() override { audio_.Close(); }
  void AudioLock() override { audio_.Lock(); }
  void AudioUnlock() override { audio_.Unlock(); }
  bool MidiOpen(const std::string& path) override {
    // The music needs the device even when the effects never opened it.
    if (!audio_.IsOpen() && !audio_.Open(mixer().OutputRate(), &Mixer::Callback, &mixer())) return false;
    return audio_.Midi().Open(path);
  }
  bool MidiSeekStart() override { return audio_.Midi().SeekStart(); }
  bool MidiPlay() override { return audio_.Midi().Play(); }
  bool MidiStop() override { return audio_.Midi().Stop(); }
  void MidiClose() override { audio_.Midi().Close(); }
  bool MidiPlaying() override { return audio_.Midi().Playing(); }

  std::string ProgramDir() override {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./";
    std::string p(buf, static_cast<size_t>(n));
    return p.substr(0, p.rfind('/') + 1);
  }

 private:
  bool Translate(const SDL_Event& s, Event& e) {
    e = Event();
    switch (s.type) {
      case SDL_QUIT:  // the last window closed
        e.type = EventType::Close;
        return true;
      case SDL_WINDOWEVENT:
        if (s.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || s.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          e.type = EventType::Activate;
          e.active = s.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          mixer().SetFocus(e.active != 0);  // effects go quiet in the background
          return true;
        }
        if (s.window.event == SDL_WINDOWEVENT_CLOSE) {
          e.type = EventType::Close;
          return true;
        }
        return false;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return KeyEventFromSdl(s.key.keysym.sym, s.key.keysym.mod, s.type == SDL_KEYDOWN, s.key.repeat, e);
      case SDL_MOUSEMOTION:
        e.type = EventType::MouseMove;
        e.x = s.motion.x;
        e.y = s.motion.y;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        bool down = s.type == SDL_MOUSEBUTTONDOWN;
        e.x = s.button.x;
        e.y = s.button.y;
        if (s.button.button == SDL_BUTTON_LEFT)
          e.type =
              down ? (s.button.clicks == 2 ? EventType::LButtonDblClk : EventType::LButtonDown) : EventType::LButtonUp;
        else if (s.button.button == SDL_BUTTON_RIGHT) {
          // The second press of a right double-click is a double-click,
          // not a press; the game does nothing with it, so it is not passed
          // on (the button does not read as down until pressed again).
          if (down && s.button.clicks == 2) return false;
          e.type = down ? EventType::RButtonDown : EventType::RButtonUp;
        } else
          return false;
        return true;
      }
      default:
        if (s.type == midiDoneEvent_) {
          e.type = EventType::MidiDone;
          return true;
        }
        return false;
    }
  }

  uint64_t start_ = 0, freq_ = 1;
  uint32_t midiDoneEvent_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool expand_ = false;  // the texture is 32-bit: Present widens each pixel
  int width_ = 0, height_ = 0;
  int lockFd_ = -1;
  SDL_Joystick* joystick_ = nullptr;
  std::vector<Event> pending_;
  SdlAudio audio_;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend(std::string& error) {
  auto b = std::make_unique<SdlBackend>();
  if (!b->Start(error)) return nullptr;
  return b;
}

}  // namespace plat
