/*
 * Runs the game on the headless backend for a fixed number of passes. Each pass first turns the
 * script commands due at that pass into queued input events or direct actions, then runs one
 * main-loop pass, and can print chosen game words. ParseOptions fills Options, and Run does the
 * rest. Run registers and checks the words, reads the script into a multimap keyed by pass,
 * resolves the asset and working folders, installs the backend, starts the program and loops.
 * Output lines have the form "pass=N word=value ...".
 */
#include "tools/headless/runner.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/draw.h"
#include "engine/system.h"
#include "game/shell/layout.h"
#include "game/shell/program.h"
#include "game/shell/registry.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "tools/headless/harness.h"
#include "tools/headless/script.h"

namespace headless {

namespace {

// Printed when --print is not given. Run checks each of these like any user word, so each must be
// registered by RegisterGameWords.
const char* const kDefaultPrint[] = {"sceneState", "score",      "hiScore", "lives",   "bombStock",  "level",
                                     "scrollPos",  "stageFrame", "playerX", "playerY", "playerAlive"};

bool KnownWord(const std::string& w) { return FindWord(w) != nullptr; }
// Expects w to be a known word, since it dereferences FindWord's result. ParseScript is given it
// together with KnownWord.
std::string WordRefuses(const std::string& w, const std::string& value) { return WhyNotAValue(*FindWord(w), value); }

// FNV-1a over the back buffer's size and its visible pixels, row by row
// (the padding past each row's end is not part of the picture), each value
// taken low byte first.
std::string BackBufferHash() {
  // A missing or invalid back buffer hashes to "none", so a run printing hash before the first
  // frame still gives a line.
  const plat::Surface* s = zuDraw::backBuffer.get();
  if (!s || !s->Valid()) return "none";
  constexpr uint64_t kPrime = 0x100000001b3ull;
  uint64_t h = 0xcbf29ce484222325ull;
  const uint32_t size[2] = {static_cast<uint32_t>(s->Width()), static_cast<uint32_t>(s->Height())};
  // The width and height are hashed before the pixels. Two buffers whose pixel values run the same
  // but whose shapes differ therefore get different hashes.
  for (uint32_t v : size)
    for (int i = 0; i < 4; ++i) h = (h ^ ((v >> (8 * i)) & 0xFF)) * kPrime;
  for (int y = 0; y < s->Height(); ++y) {
    const uint16_t* row = s->Row(y);
    const uint16_t* end = row + s->Width();
    for (const uint16_t* p = row; p != end; ++p) {
      h = (h ^ (*p & 0xFF)) * kPrime;
      h = (h ^ (*p >> 8)) * kPrime;
    }
  }
  // 16 hex digits plus the terminating NUL.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// "hash" is handled before FindWord, so it needs no registered word. Every other name must be one
// FindWord knows.
std::string FormatAnyWord(const std::string& w) {
  if (w == "hash") return BackBufferHash();
  return FormatWord(*FindWord(w));
}

// For example, "pass=12 score=300 lives=3".
void PrintWords(long pass, const std::vector<std::string>& words) {
  std::string line = "pass=" + std::to_string(pass);
  for (const auto& w : words) line += " " + w + "=" + FormatAnyWord(w);
  std::printf("%s\n", line.c_str());
}

// The back buffer as a 24-bit bottom-up BMP, in the engine's screenshot
// format.
bool DumpBackBuffer(const std::string& path, std::string& error) {
  if (!zuDraw::backBuffer) {
    error = "there is no screen to dump yet";
    return false;
  }
  // The back buffer's own size is passed, so the file matches what the game has drawn.
  if (!zuDraw::WriteScreenshot(path.c_str(), zuDraw::backBuffer->Width(), zuDraw::backBuffer->Height())) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

// Options are read left to right. A repeated option overwrites the earlier value, except --print,
// whose words are appended to o.print. The value lambda consumes the next argument by advancing i,
// and reports a missing one as an error.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    long n;
    if (a == "--events") {
      o.events = true;
    } else if (a == "--layout") {
      if (!value(v)) return false;
      // The comma expression stores the message and then returns false.
      if (v != "640" && v != "800") return error = "--layout takes 640 or 800", false;
      o.layout = std::stoi(v);
    } else if (a == "--assets") {
      if (!value(o.assets)) return false;
    } else if (a == "--workdir") {
      if (!value(o.workdir)) return false;
    } else if (a == "--time") {
      if (!value(v)) return false;
      if (!ParseInt(v, 0, LONG_MAX, n)) return error = "--time takes whole seconds", false;
      o.time = n;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      if (!ParseInt(v, 0, 100000000L, n)) return error = "--frames takes a count", false;
      o.frames = n;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--print") {
      if (!value(v)) return false;
      std::istringstream words(v);
      for (std::string w; words >> w;) o.print.push_back(w);
      if (o.print.empty()) return error = "--print takes word names", false;
    } else if (a == "--trace") {
      if (!value(v)) return false;
      // The minimum is 1 because Run divides the pass count by trace.
      if (!ParseInt(v, 1, 100000000L, n)) return error = "--trace takes a count of passes", false;
      o.trace = n;
    } else {
      error = "unknown option: " + a;
      return false;
    }
  }
  return true;
}

// Each key-up is returned once and removed. Equal keys in a multimap keep the order in which they
// were added.
std::vector<int> PendingReleases::Take(long pass) {
  std::vector<int> keys;
  const auto due = ups_.equal_range(pass);
  for (auto it = due.first; it != due.second; ++it) keys.push_back(it->second);
  ups_.erase(due.first, due.second);
  return keys;
}

// The file is read up to kMaxScriptBytes. On failure the error is prefixed with the script path,
// so the message says which file is at fault.
bool ReadScript(const std::string& path, std::vector<Command>& script, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, kMaxScriptBytes, bytes, &error)) {
    error = "cannot read script " + path + ": " + error;
    return false;
  }
  if (ParseScript(std::string(bytes.begin(), bytes.end()), KnownWord, WordRefuses, script, error)) return true;
  error = path + ": " + error;
  return false;
}

int Run(const Options& opt) {
  // The words must be registered before any KnownWord or FindWord lookup below.
  RegisterGameWords();
  std::vector<std::string> printWords = opt.print;
  if (printWords.empty()) printWords.assign(std::begin(kDefaultPrint), std::end(kDefaultPrint));
  for (const auto& w : printWords)
    if (!KnownWord(w) && !IsRunnerWord(w)) {
      std::fprintf(stderr, "moksela-headless: unknown word: %s\n", w.c_str());
      return 2;
    }

  std::vector<Command> script;
  std::string error;
  if (!opt.script.empty() && !ReadScript(opt.script, script, error)) {
    std::fprintf(stderr, "moksela-headless: %s\n", error.c_str());
    return 2;
  }
  // A multimap keeps commands that share a pass in script order, so they run in the order they
  // were written.
  std::multimap<long, Command> byPass;
  for (const auto& c : script) byPass.emplace(c.pass, c);

  std::string assets = opt.assets.empty() ? BinaryDir() : opt.assets;
  // A relative asset path is made absolute before the chdir below, which would otherwise resolve
  // it against the working folder. When getcwd fails, the path stays relative.
  if (assets.front() != '/') {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd)) assets = std::string(cwd) + "/" + assets;
  }
  std::string workdir = opt.workdir;
  if (workdir.empty()) {
    // Kept after the run: its score file is part of what the run did.
    workdir = MakeTempFolder("headless").string();
    if (workdir.empty()) {
      std::fprintf(stderr, "moksela-headless: cannot make a working folder\n");
      return 2;
    }
  }
  if (::chdir(workdir.c_str()) != 0) {
    std::fprintf(stderr, "moksela-headless: cannot enter working folder %s\n", workdir.c_str());
    return 2;
  }

  // The backend lives on this stack frame. It is unset again at the end of Run, before it is
  // destroyed.
  plat::HeadlessBackend backend(assets, opt.time);
  plat::SetBackend(&backend);
  // Nothing here reads the presented frames (the hash word reads the back
  // buffer), so they are not copied.
  backend.KeepFrames(false);
  layout = opt.layout == 800 ? &layout800 : &layout640;
  long pass = 0;
  if (opt.events) {
    // pass is captured by reference, so each event line shows the pass running when it was
    // reported.
    backend.SetReporter([&pass](const std::string& what) {
      std::printf("event pass=%ld %s\n", pass, what.c_str());
      std::fflush(stdout);
    });
  }
  // A silent sound card: the game plays its effects as on a real machine
  // (and --events shows each play), and nothing is heard.
  backend.EnableAudio(true);
  zuSystem::StartUp();

  int status = 0;
  // When the program fails to start, no passes run, but the words are still printed once, at pass
  // 0.
  if (!ProgramStart("")) {
    status = 1;
  } else {
    PendingReleases pendingUps;
    auto key = [&](plat::EventType t, int vk) {
      plat::Event e;
      e.type = t;
      e.vk = vk;
      backend.Queue(e);
    };
    for (pass = 0; pass < opt.frames; ++pass) {
      // Releases due at this pass are queued before this pass's own script commands.
      for (int vk : pendingUps.Take(pass)) key(plat::EventType::KeyUp, vk);
      bool quit = false;
      auto range = byPass.equal_range(pass);
      for (auto it = range.first; it != range.second && !quit; ++it) {
        const Command& c = it->second;
        const auto& a = c.args;
        long v1 = 0, v2 = 0, v3 = 0;
        plat::Event e;
        if (c.name == "down" || c.name == "up" || c.name == "press") {
          ParseInt(a[0], 1, 255, v1);
          key(c.name == "up" ? plat::EventType::KeyUp : plat::EventType::KeyDown, static_cast<int>(v1));
          if (c.name == "press") pendingUps.Press(pass, static_cast<int>(v1));
        } else if (c.name == "move") {
          ParseInt(a[0], 0, 65535, v1);
          ParseInt(a[1], 0, 65535, v2);
          e.type = plat::EventType::MouseMove;
          e.x = static_cast<int>(v1);
          e.y = static_cast<int>(v2);
          backend.Queue(e);
        } else if (c.name == "ldown" || c.name == "lup" || c.name == "rdown" || c.name == "rup" ||
                   c.name == "dblclick") {
          e.type = c.name == "ldown"   ? plat::EventType::LButtonDown
                   : c.name == "lup"   ? plat::EventType::LButtonUp
                   : c.name == "rdown" ? plat::EventType::RButtonDown
                   : c.name == "rup"   ? plat::EventType::RButtonUp
                                       : plat::EventType::LButtonDblClk;
          backend.Queue(e);
        } else if (c.name == "joy") {
          plat::JoyState s;
          if (a.size() == 3) {
            ParseInt(a[0], 0, 65535, v1);
            ParseInt(a[1], 0, 65535, v2);
            ParseInt(a[2], 0, 0xffffffffL, v3);
            s.x = static_cast<unsigned>(v1);
            s.y = static_cast<unsigned>(v2);
            s.buttons = static_cast<unsigned>(v3);
          }
          // Any argument count other than three passes false with a default-constructed state.
          backend.SetJoystick(a.size() == 3, s);
        } else if (c.name == "active") {
          e.type = plat::EventType::Activate;
          // Only the exact argument "1" activates, and any other value deactivates.
          e.active = a[0] == "1";
          backend.Queue(e);
        } else if (c.name == "set") {
          // The script was read only once every value proved one its word
          // takes.
          SetWord(*FindWord(a[0]), a[1]);
        } else if (c.name == "print") {
          PrintWords(pass, a);
        } else if (c.name == "dump") {
          std::string error;
          if (!DumpBackBuffer(a[0], error)) std::fprintf(stderr, "moksela-headless: dump: %s\n", error.c_str());
        } else if (c.name == "quit") {
          // Quit skips the rest of this pass's commands and its main-loop pass. The final line
          // then reports this pass number.
          quit = true;
        } else if (c.name == "midi-done") {
          backend.FinishMidi();
        } else if (c.name == "close") {
          e.type = plat::EventType::Close;  // the window closed from outside
          backend.Queue(e);
        }
      }
      if (quit) break;

      // A false result means the program has quit on its own, and that ends the run with status 1.
      if (!RunPass(backend)) {
        status = 1;
        break;
      }
      // The number printed is the count of completed passes. With --trace 10, lines appear after
      // passes 9, 19 and so on, labelled 10, 20 and so on.
      if (opt.trace > 0 && (pass + 1) % opt.trace == 0) PrintWords(pass + 1, printWords);
    }
  }
  // After a full run, pass equals opt.frames. After a break, it is the pass at which the run
  // stopped.
  PrintWords(pass, printWords);
  std::fflush(stdout);
  // The backend is unset before it is destroyed.
  plat::SetBackend(nullptr);
  return status;
}

}  // namespace headless
