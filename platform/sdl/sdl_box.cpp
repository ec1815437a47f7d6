// The real platform's message boxes, apart from the window they stand over:
// the wrapping of a box's text (SDL makes a box as wide as its longest
// line), the close signals (a box that is up must not keep a Ctrl+C, a
// session's end or a closed terminal from ending the game) and the showing
// of a box.
#include "platform/sdl/sdl_box.h"

#include <SDL.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace plat {

namespace {

// Where a character of UTF-8 text takes two columns of a box's font: the
// East Asian wide and full-width ranges, the game's own Japanese among them.
bool IsWide(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  // clang-format off
  static constexpr Range kWide[] = {
      {0x1100, 0x115F},   // Hangul leading consonants
      {0x2E80, 0x303E},   // CJK radicals, ideographic space and punctuation
      {0x3041, 0x33FF},   // kana, CJK symbols
      {0x3400, 0x4DBF},   // CJK extension A
      {0x4E00, 0x9FFF},   // CJK ideographs
      {0xA000, 0xA4CF},   // Yi
      {0xAC00, 0xD7A3},   // Hangul syllables
      {0xF900, 0xFAFF},   // CJK compatibility ideographs
      {0xFE30, 0xFE4F},   // CJK compatibility forms
      {0xFF00, 0xFF60},   // full-width forms
      {0xFFE0, 0xFFE6},   // full-width signs
      {0x20000, 0x3FFFD}, // CJK extensions B and on
  };
  // clang-format on
  for (const Range& r : kWide)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

// The bytes of the character at text[at]: its first byte and the
// continuation bytes after it (three at most), so that no cut falls inside
// a character, even a malformed one.
size_t CharBytes(std::string_view text, size_t at) {
  size_t n = 1;
  while (at + n < text.size() && n < 4 && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
  return n;
}

size_t CharColumns(std::string_view ch) {
  if (ch.size() < 3) return 1;  // below U+0800 nothing is wide
  const auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(ch[i])); };
  char32_t c = ch.size() == 3 ? byte(0) & 0x0F : byte(0) & 0x07;
  for (size_t i = 1; i < ch.size(); ++i) c = c << 6 | (byte(i) & 0x3F);
  return IsWide(c) ? 2 : 1;
}

// One line of a box's text (no line break in it) into out, wrapped.
void WrapLine(std::string_view line, size_t columns, std::string& out) {
  for (;;) {
    // As many characters as fit, the last space among them after a word.
    size_t end = 0, used = 0, lastSpace = std::string_view::npos;
    bool word = false;
    while (end < line.size()) {
      const size_t n = CharBytes(line, end);
      const size_t w = CharColumns(line.substr(end, n));
      if (used + w > columns) break;
      if (line[end] != ' ')
        word = true;
      else if (word)
        lastSpace = end;
      used += w;
      end += n;
    }
    if (end == line.size()) {
      out += line;
      return;
    }
    // The break goes at a space where the piece has one, its spaces
    // dropped; an unbroken run (a path) is cut where the width ends.
    size_t cut = end, next = end;
    if (word && (line[end] == ' ' || lastSpace != std::string_view::npos)) {
      if (line[end] != ' ') cut = next = lastSpace;
      while (line[cut - 1] == ' ') --cut;
      while (next < line.size() && line[next] == ' ') ++next;
    } else if (end == 0) {
      cut = next = CharBytes(line, 0);  // a character wider than the box
    }
    out.append(line.substr(0, cut));
    line.remove_prefix(next);
    if (line.empty()) return;
    out += '\n';
  }
}

}  // namespace

std::string WrapBoxText(std::string_view text, size_t columns) {
  if (columns == 0) return std::string(text);
  std::string out;
  out.reserve(text.size() + text.size() / columns + 1);
  for (;;) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // A line ending in "\r\n" keeps its '\r' at its end.
    const bool carriageReturn = !line.empty() && line.back() == '\r';
    if (carriageReturn) line.remove_suffix(1);
    WrapLine(line, columns, out);
    if (carriageReturn) out += '\r';
    if (end == text.size()) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}

namespace {

// A termination signal asks the game to close, as closing its window does,
// so the high score is kept: Ctrl+C (SIGINT), a session ending (SIGTERM)
// and the terminal that started it being closed (SIGHUP). The handler raises
// a flag, which the event loop turns into a close request.
std::atomic<int> closeSignal{0};
// Raised with it and never lowered: once the game is asked to close, no box
// is shown any more, since nobody may be left to click it.
std::atomic<int> closeAsked{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs lock-free flags");

// A message box holds the close signals: on X11, SDL shows the box in a
// forked child and waits for it in waitpid, going on waiting when a signal
// interrupts it, and the child inherits our handler. So while one of our
// boxes is up, a forked child takes the signals' default actions back (a
// Ctrl+C or a closed terminal, which reach the whole process group, then
// end it) and writes its pid into boxChildren; the close handler kills the
// child written last. SDL's wait then ends, its call fails and the game
// closes. The handler first writes a byte into closeNote, and a child whose
// pid the handler could not have read finds it there and ends at once: one
// that wrote its pid only after the handler read, or one forked later (SDL
// goes on to another way of showing a box when one fails).
std::atomic<int> boxUp{0};
int boxChildren[2] = {-1, -1};  // both pipes non-blocking: nobody waits on them
int closeNote[2] = {-1, -1};

void OnCloseSignal(int) {
  const int savedErrno = errno;
  closeSignal = 1;
  if (closeAsked.exchange(1) == 0) (void)!::write(closeNote[1], "", 1);
  if (boxUp) {
    pid_t pid = 0, last = 0;
    while (::read(boxChildren[0], &pid, sizeof pid) == sizeof pid) last = pid;
    if (last > 0) ::kill(last, SIGKILL);
  }
  errno = savedErrno;
}

// The environment a box's child is to read its locale from, when the
// player's would cut the box's text (null when it would not): see
// BoxLocale below.
std::atomic<char**> boxEnviron{nullptr};
static_assert(std::atomic<char**>::is_always_lock_free, "the fork handler needs a lock-free pointer");

// Runs in the child of every fork; only async-signal-safe calls.
void OnForkInChild() {
  if (!boxUp) return;
  if (char** env = boxEnviron.load()) environ = env;
  struct sigaction sa = {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(sig, &sa, nullptr);
  const pid_t self = ::getpid();
  (void)!::write(boxChildren[1], &self, sizeof self);
  struct pollfd note = {closeNote[0], POLLIN, 0};
  if (::poll(&note, 1, 0) > 0) ::_exit(1);
}

// The pids of the children of a box that has ended, which are gone.
void ForgetBoxChildren() {
  pid_t pid;
  while (::read(boxChildren[0], &pid, sizeof pid) == sizeof pid) {
  }
}

// The pipes and the fork handler above, set up once, before the close
// signals are caught or a box is first shown.
void WatchBoxForks() {
  static const bool once = [] {
    if (::pipe2(boxChildren, O_CLOEXEC | O_NONBLOCK) != 0) boxChildren[0] = boxChildren[1] = -1;
    if (::pipe2(closeNote, O_CLOEXEC | O_NONBLOCK) != 0) closeNote[0] = closeNote[1] = -1;
    ::pthread_atfork(nullptr, nullptr, &OnForkInChild);
    return true;
  }();
  (void)once;
}

}  // namespace

void CatchCloseSignals() {
  WatchBoxForks();
  struct sigaction sa = {};
  sa.sa_handler = &OnCloseSignal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
}

bool TakeCloseSignal() { return closeSignal.exchange(0) != 0; }

namespace {

// Some 500 pixels in the box's font on X11, which fits any screen the
// game runs on.
constexpr size_t kBoxColumns = 76;

// While one of our boxes is up the game holds no input, so that the box can
// always be answered with the mouse. On X11 a box is another client's
// window (SDL shows it from a forked child over a connection of its own),
// and the game's confinement of the pointer is a pointer grab, which would
// send every click to the game's window instead. The confinement, and a
// keyboard grab or the relative mouse mode should the game ever take them,
// are let go before the box is shown and put back as the game had them once
// it is gone, on every way out (a box not shown, or ended by a close
// request, too).
class InputLetGo {
 public:
  explicit InputLetGo(SDL_Window* window)
      : window_(window),
        mouse_(window && SDL_GetWindowMouseGrab(window)),
        keyboard_(window && SDL_GetWindowKeyboardGrab(window)),
        relative_(SDL_GetRelativeMouseMode()) {
    if (relative_) SDL_SetRelativeMouseMode(SDL_FALSE);
    if (keyboard_) SDL_SetWindowKeyboardGrab(window_, SDL_FALSE);
    if (mouse_) SDL_SetWindowMouseGrab(window_, SDL_FALSE);
  }
  ~InputLetGo() {
    if (mouse_) SDL_SetWindowMouseGrab(window_, SDL_TRUE);
    if (keyboard_) SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
    if (relative_) SDL_SetRelativeMouseMode(SDL_TRUE);
  }
  InputLetGo(const InputLetGo&) = delete;
  InputLetGo& operator=(const InputLetGo&) = delete;

 private:
  SDL_Window* window_;
  bool mouse_, keyboard_, relative_;
};

// A box shows its whole text whatever the player's locale. On X11, SDL's
// box takes the locale from the environment while it is up (it calls
// setlocale(LC_ALL, "") in the child it forks) and draws through an X font
// set made for that locale, which converts the UTF-8 text to the locale's
// character set and stops at the first character it cannot convert. With
// no locale at all, LC_ALL=C, or a LANG naming a locale that is not
// installed (setlocale then fails and C stays), the box showed only what
// comes before the first non-ASCII character ("AssetsLoad :"). So when the
// environment does not give a UTF-8 locale, the box's child reads it from
// a copy of the environment with LC_ALL=C.UTF-8 at its head (the first of
// two entries of one name is the one read): the fork handler points the
// child's environ at the copy. The game's own process keeps its
// environment and its locale as they were, so no other thread (the audio
// thread runs while a box is up) sees any change. The copy is made on this
// thread before the box, only reading the environment, and let go after
// it on every way out.
class BoxLocale {
 public:
  BoxLocale() {
    if (GivesUtf8("") || !GivesUtf8("C.UTF-8") || !environ) return;
    static char entry[] = "LC_ALL=C.UTF-8";
    env_.push_back(entry);
    for (char** e = environ; *e; ++e) env_.push_back(*e);
    env_.push_back(nullptr);
    boxEnviron = env_.data();
  }
  ~BoxLocale() { boxEnviron = nullptr; }
  BoxLocale(const BoxLocale&) = delete;
  BoxLocale& operator=(const BoxLocale&) = delete;

 private:
  // Whether the locale of that name ("" for the environment's, as
  // setlocale(LC_ALL, "") reads it) stands and is UTF-8; the process's own
  // locale is left alone.
  static bool GivesUtf8(const char* name) {
    const locale_t locale = ::newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (!locale) return false;
    const bool utf8 = std::strcmp(::nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    ::freelocale(locale);
    return utf8;
  }

  std::vector<char*> env_;
};

// The text goes to the terminal first, whole, whether or not a box can be
// shown (a desktop without the helper SDL needs for one gives none, and
// after a close request none is shown). The box gets its lines wrapped:
// SDL makes it as wide as its longest line, past the screen's edges for a
// long path. True when the box was shown and a button ended it.
bool ShowBox(SDL_Window* parent, uint32_t kind, const char* caption, const char* text,
             const SDL_MessageBoxButtonData* buttons, int count, int& pressed, const char* outcome) {
  std::fprintf(stderr, "[%s] %s\n", caption, text);
  if (closeAsked) return false;
  const std::string wrapped = WrapBoxText(text, kBoxColumns);
  const SDL_MessageBoxData box = {kind, parent, caption, wrapped.c_str(), count, buttons, nullptr};
  const InputLetGo letGo(parent);
  WatchBoxForks();
  const BoxLocale locale;
  boxUp = 1;
  const bool shown = SDL_ShowMessageBox(&box, &pressed) == 0;
  boxUp = 0;
  ForgetBoxChildren();
  if (shown) return true;
  if (closeAsked)
    std::fprintf(stderr, "(the message box was closed: the program was asked to end%s)\n", outcome);
  else
    std::fprintf(stderr, "(the message box could not be shown: %s%s)\n", SDL_GetError(), outcome);
  return false;
}

}  // namespace

void ShowOkBox(SDL_Window* parent, const char* caption, const char* text) {
  const SDL_MessageBoxButtonData ok = {
      SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
  int pressed = 0;
  ShowBox(parent, SDL_MESSAGEBOX_WARNING, caption, text, &ok, 1, pressed, "");
}

// A box that did not end with a click (none could be shown, or a close
// request ended it) is No, as Escape answers.
bool ShowYesNoBox(SDL_Window* parent, const char* caption, const char* text) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
  };
  int pressed = 0;
  return ShowBox(parent, SDL_MESSAGEBOX_INFORMATION, caption, text, buttons, 2, pressed, "; taken as No") &&
         pressed == 1;
}

}  // namespace plat
