// Every reader and writer of a file from outside against every shape a
// folder can take around the name it asks for: the score file read and
// saved, the replay file read and saved, a picture, the folder of pictures,
// a sound, a pack entry, the picture and sound pack builders, a piece of
// music (the synth's and the headless sequencer's), a setting read and
// written, the base path, a runner script, the soundfont search and the
// synth's read of the soundfont it found. The readers all go through one
// lookup; the writers write the exact name, which the lookup takes before
// any other spelling, and their rows read back what they wrote. This table
// says what each caller does with each of the lookup's outcomes, so that a
// change to the lookup that alters a caller, or a caller that goes around
// it, shows up here, in the cell of that caller. (The synth's read has tests
// of its own besides, in tests/platform/midi_synth_test.cpp: the file it
// reads is the one the search checked, whatever stands at the name later.)
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/assets.h"
#include "game/shell/score_file.h"
#include "game/shell/state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "tests/engine/draw_fixture.h"
#include "tests/engine/sound_fixture.h"
#include "tests/run_alone.h"
#include "tools/headless/harness.h"
#include "tools/headless/runner.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::string SwapCase(const std::string& s) {
  std::string o = s;
  for (char& c : o)
    c = std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                    : static_cast<char>(std::toupper(c));
  return o;
}
// Two spellings other than the name itself and each other.
std::string Other(const std::string& s) { return SwapCase(s); }
std::string Other2(const std::string& s) { return s.substr(0, 1) + SwapCase(s.substr(1)); }

void Put(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A caller and what it asks for: `name` in the folder `dir` below the
// program (or current) folder; a folder itself when `folder`, holding
// `inside`, otherwise a file holding `bytes`. `run` calls it with the
// program folder and the current folder both `root` and returns what it
// did; what it said goes to the error stream.
struct Caller {
  const char* what;
  std::string dir, name;
  bool folder = false;
  Bytes bytes = {};
  std::vector<std::pair<std::string, Bytes>> inside = {};
  std::function<std::string(const std::string& root)> run;
};

// The thing a caller asks for, as it should be, at `path`.
void Make(const Caller& c, const std::string& path) {
  if (!c.folder) return Put(path, c.bytes);
  ::mkdir(path.c_str(), 0755);
  for (const auto& [name, bytes] : c.inside) Put(path + "/" + name, bytes);
}
// The other kind of thing at `path`: a folder where a file is asked for, a
// file where a folder is.
void MakeWrongKind(const Caller& c, const std::string& path) {
  if (c.folder)
    Put(path, Text("a file"));
  else
    ::mkdir(path.c_str(), 0755);
}

enum Shape {
  kNone,
  kExact,
  kOtherSpelling,
  kTwoSpellings,
  kDanglingExact,
  kUnlookable,
  kFileForFolder,
  kWrongKindAtName,
  kListingFails,
  kShapeCount
};
const char* const kShapeNames[] = {
    "nothing there",
    "exact",
    "another spelling",
    "two spellings, none exact",
    "a dangling link at the exact name, the thing under another spelling",
    "a spelling that cannot be looked at (a loop of links)",
    "a file where a folder must be, the folder under a third spelling",
    "the wrong kind at the exact name",
    "a listing that fails",
};

// Lays out `shape` around caller c's name under root.
void Lay(const Caller& c, Shape shape, const std::string& root) {
  const std::string dir = c.dir.empty() ? root + "/" : root + "/" + c.dir + "/";
  if (!c.dir.empty() && shape != kOtherSpelling && shape != kFileForFolder) ::mkdir(dir.c_str(), 0755);
  const std::string& n = c.name;
  switch (shape) {
    case kNone:
    case kShapeCount:
      break;
    case kExact:
      Make(c, dir + n);
      break;
    case kOtherSpelling: {
      const std::string otherDir = c.dir.empty() ? dir : root + "/" + Other(c.dir) + "/";
      ::mkdir(otherDir.c_str(), 0755);
      Make(c, otherDir + Other(n));
      break;
    }
    case kTwoSpellings:
      Make(c, dir + Other(n));
      Make(c, dir + Other2(n));
      break;
    case kDanglingExact:
      ::symlink("gone", (dir + n).c_str());
      Make(c, dir + Other(n));
      break;
    case kUnlookable:
      ::symlink(Other(n).c_str(), (dir + Other(n)).c_str());
      break;
    case kFileForFolder:
      // The component that must be a folder: the caller's folder, or the
      // thing itself when it is one.
      if (c.folder) {
        Put(dir + Other(n), Text("a stray file"));
        Make(c, dir + Other2(n));
      } else {
        Put(root + "/" + Other(c.dir), Text("a stray file"));
        ::mkdir((root + "/" + Other2(c.dir)).c_str(), 0755);
        Make(c, root + "/" + Other2(c.dir) + "/" + n);
      }
      break;
    case kWrongKindAtName:
      MakeWrongKind(c, dir + n);
      break;
    case kListingFails:
      Make(c, dir + Other(n));
      break;
  }
}

// What a caller's messages speak of, in the lookup's own words.
std::string KindSaid(const std::string& said) {
  if (said.empty()) return "";
  const std::pair<const char*, const char*> kinds[] = {
      {"ambiguous:", "ambiguous"},          {"could not be listed", "unlisted"},      {"cannot look at", "unlookable"},
      {"not a regular file", "not a file"}, {"No such file or directory", "missing"},
  };
  for (const auto& [text, kind] : kinds)
    if (said.find(text) != std::string::npos) return kind;
  return "other: " + said;
}

// What a file holds, "none" when no regular file stands at the name.
std::string Held(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "none";
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  return text.substr(0, text.find('\0'));
}

// A program folder with a screen and sound, as the game has before it loads.
struct Program {
  explicit Program(const std::string& root) : backend(root + "/", 1000000000) {
    plat::SetBackend(&backend);
    backend.OpenWindow("test", 640, 480);
    zuSystem::StartUp();
    zuDraw::SetColorDepth(16, 0, 0);
    zuDraw::Screen(640, 480, 2);
    backend.EnableAudio(true);
    zuSound::Init();
    zuSound::ResetTable();
  }
  plat::HeadlessBackend backend;
};

Bytes Picture() { return drawtest::Bmp24(2, 1, {{255, 0, 0}, {0, 0, 255}}); }

// An image pack holding one 1×1 picture named A.BMP.
Bytes ImagePack() { return {1, 0, 1, 0, 'A', '.', 'B', 'M', 'P', 0, 0x1F, 0}; }

// A one-note piece of one track.
Bytes Piece() {
  return {'M', 'T', 'h', 'd', 0, 0,    0,  6,   0,    0,    0,    1,  1, 0xE0, 'M',  'T',  'r', 'k',
          0,   0,   0,   13,  0, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0,    0xFF, 0x2F, 0};
}

// A SoundFont the synth loads: one preset over one instrument over one short
// sample, each list of records closed by the terminal record its reader
// looks for.
Bytes LoadableSoundFont() {
  using soundtest::Chunk, soundtest::Put16, soundtest::Put32;
  const auto list = [](const char* type, const std::vector<Bytes>& chunks) {
    Bytes b = soundtest::Riff(chunks, type);
    std::memcpy(b.data(), "LIST", 4);
    return b;
  };
  // A record: its name in 20 bytes, its 16-bit numbers, then zeros up to
  // `size` bytes.
  const auto record = [](const char* name, std::initializer_list<uint32_t> numbers, size_t size) {
    Bytes b(20, 0);
    std::memcpy(b.data(), name, std::strlen(name));
    for (uint32_t n : numbers) Put16(b, n);
    b.resize(size, 0);
    return b;
  };
  const auto joined = [](std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
  };
  constexpr uint32_t kInstrument = 41, kSampleId = 53, kMono = 1;
  Bytes sample = record("tone", {}, 20);  // frames 0..100, looped over 8..92 at 22050 Hz, middle C
  for (uint32_t n : {0, 100, 8, 92, 22050}) Put32(sample, n);
  sample.insert(sample.end(), {60, 0});
  Put16(sample, 0);
  Put16(sample, kMono);
  Bytes samples = soundtest::Samples(100);
  samples.resize(samples.size() + 2 * 46, 0);  // the silence every sample is followed by
  const Bytes bag0 = {0, 0, 0, 0}, bag1 = {1, 0, 0, 0}, noModulator(10, 0), end(4, 0);
  return soundtest::Riff(
      {list("INFO", {Chunk("ifil", {2, 0, 1, 0})}), list("sdta", {Chunk("smpl", samples)}),
       list("pdta", {Chunk("phdr", joined({record("piano", {0, 0, 0}, 38), record("EOP", {0, 0, 1}, 38)})),
                     Chunk("pbag", joined({bag0, bag1})), Chunk("pmod", noModulator),
                     Chunk("pgen", joined({{kInstrument, 0, 0, 0}, end})),
                     Chunk("inst", joined({record("tone", {0}, 22), record("EOI", {1}, 22)})),
                     Chunk("ibag", joined({bag0, bag1})), Chunk("imod", noModulator),
                     Chunk("igen", joined({{kSampleId, 0, 0, 0}, end})),
                     Chunk("shdr", joined({sample, record("EOS", {}, 46)}))})},
      "sfbk");
}

// A pack builder run on `folder` in a program folder at `root` where a pack
// holding "old" stands: what it returned and what became of the pack (kept,
// removed or built). A sound pack built is told by its first entry, which
// begins with the count of its samples' bytes.
std::string BuildIn(const std::string& root, int (*convert)(const char*, const char*, int), const char* folder,
                    bool sounds) {
  Program program(root);
  const std::string pack = root + "/out.pak";
  Put(pack, Text("old"));
  const std::string result = "returns " + std::to_string(convert("out.pak", folder, 1)) + ", pack ";
  const std::string held = Held(pack);
  if (held == "old" || held == "none") return result + (held == "old" ? "kept" : "removed");
  if (!sounds) return result + "built";
  std::ifstream in(pack, std::ios::binary);
  uint8_t size[4] = {};
  if (!in.read(reinterpret_cast<char*>(size), sizeof size)) return result + "built, with no entry";
  return result + (size[0] | size[1] | size[2] | size[3] ? "built, its entry with sound" : "built, its entry empty");
}

// A load through the engine, in a program folder at `root`. (A picture's
// object 0 is the screen's own, so a load gives 1 or more; a sound's first
// load gives 0, and a failed one -1.)
std::string LoadIn(const std::string& root, bool (*load)()) {
  Program program(root);
  return load() ? "loaded" : "not loaded";
}

// clang-format off
const std::vector<Caller>& Callers() {
  static const std::vector<Caller> callers = {
      {.what = "score read", .dir = "SCORE", .name = "score.dat", .bytes = Text("90000"),
       .run = [](const std::string&) {
         hiScore = 9000;
         HiScoreLoad();
         return "high score " + std::to_string(hiScore);
       }},
      {.what = "score save", .dir = "SCORE", .name = "score.dat", .bytes = Text("90000"),
       .run = [](const std::string&) {
         hiScore = 9000;
         HiScoreSave();
         return "SCORE/score.dat holds " + Held("SCORE/score.dat");
       }},
      {.what = "replay", .dir = "", .name = "Replay.dat", .bytes = Text("3"),
       .run = [](const std::string&) {
         replayIndex = 0;
         replayFrames[0].bankFrame = 0;
         ReplayFileLoad();
         return "bank frame " + std::to_string(replayFrames[0].bankFrame);
       }},
      // A writer writes the exact name, which the lookup then takes before
      // any other spelling. What the save says when it fails is its own
      // business: only that it said something counts here.
      {.what = "replay save", .dir = "", .name = "Replay.dat", .bytes = Text("3"),
       .run = [](const std::string&) {
         replayIndex = 0;
         replayFrames[0].bankFrame = 5;
         testing::internal::CaptureStderr();
         ReplayFileSave();
         const bool told = !testing::internal::GetCapturedStderr().empty();
         replayIndex = 0;
         replayFrames[0].bankFrame = 0;
         ReplayFileLoad();
         return "Replay.dat holds " + Held("Replay.dat") + (told ? ", the save told why" : "") + ", read back " +
                std::to_string(replayFrames[0].bankFrame);
       }},
      {.what = "picture", .dir = "IMAGE", .name = "SZAK.BMP", .bytes = Picture(),
       .run = [](const std::string& root) {
         return LoadIn(root, [] { return zuDraw::LoadObject("IMAGE/SZAK.BMP", 1) > 0; });
       }},
      {.what = "folder of pictures", .dir = "", .name = "IMAGE", .folder = true, .inside = {{"SZAK.BMP", Picture()}},
       .run = [](const std::string& root) {
         std::string found;
         const std::string why = PictureFolderMissing(root + "/IMAGE", found);
         std::fputs(why.c_str(), stderr);
         return std::string(why.empty() ? "found" : "not found");
       }},
      {.what = "sound", .dir = "SOUND", .name = "SHOT.WAV", .bytes = soundtest::GoodWav(),
       .run = [](const std::string& root) {
         return LoadIn(root, [] { return zuSound::LoadObject("SOUND/SHOT.WAV", 1) >= 0; });
       }},
      {.what = "pack read", .dir = "PACK", .name = "PICS.PAK", .bytes = ImagePack(),
       .run = [](const std::string& root) {
         return LoadIn(root, [] {
           zuDraw::SetPackFile("PACK/PICS.PAK");
           return zuDraw::LoadPack("A.BMP", 1) > 0;
         });
       }},
      {.what = "picture-pack builder", .dir = "", .name = "PICS", .folder = true, .inside = {{"A.BMP", Picture()}},
       .run = [](const std::string& root) { return BuildIn(root, zuDraw::Convert, "PICS", false); }},
      // The entry is read under the name the builder makes of it (upper
      // case), which only the lookup finds as it stands (lower case).
      {.what = "sound-pack builder", .dir = "", .name = "SNDS", .folder = true,
       .inside = {{"shot.wav", soundtest::GoodWav()}},
       .run = [](const std::string& root) { return BuildIn(root, zuSound::Convert, "SNDS", true); }},
      // Open says nothing of a piece it could read, and names one it could not.
      {.what = "MIDI piece", .dir = "MIDI", .name = "LUVA1.MID", .bytes = Piece(),
       .run = [](const std::string& root) {
         plat::MidiSynth synth;
         testing::internal::CaptureStderr();
         synth.Open(root + "/MIDI/LUVA1.MID");
         const std::string said = testing::internal::GetCapturedStderr();
         std::fputs(said.c_str(), stderr);
         return std::string(said.empty() ? "read" : "not read");
       }},
      // The headless sequencer opens the piece the engine names, and says
      // nothing of one it could not.
      {.what = "MIDI piece, headless", .dir = "MIDI", .name = "LUVA1.MID", .bytes = Piece(),
       .run = [](const std::string& root) {
         Program program(root);
         zuSound::PlayMidi("MIDI/LUVA1.MID", 1);
         return std::string(program.backend.MidiIsOpen() ? "open" : "not open");
       }},
      {.what = "setting", .dir = "", .name = "Scroll.ini", .bytes = Text("7"),
       .run = [](const std::string& root) {
         Program program(root);
         return "value " + std::to_string(zuSystem::ReadSetting("Scroll.ini"));
       }},
      // A writer writes the exact name, which the lookup then takes before
      // any other spelling: what it wrote is what is read back. (This one
      // writes through a link at the name, into the file the link leads to.)
      {.what = "setting writer", .dir = "", .name = "Scroll.ini", .bytes = Text("7"),
       .run = [](const std::string& root) {
         Program program(root);
         zuSystem::WriteSetting("Scroll.ini", 1);
         return "Scroll.ini holds " + Held("Scroll.ini") + ", read back " +
                std::to_string(zuSystem::ReadSetting("Scroll.ini"));
       }},
      {.what = "base path", .dir = "", .name = "Base.txt", .bytes = Text("/srv/games\n"),
       .run = [](const std::string& root) {
         Program program(root);
         zuSystem::ReadBasePath("Base.txt");
         return std::string(zuSystem::basePath[0] ? "base path " + std::string(zuSystem::basePath) : "no base path");
       }},
      {.what = "runner script", .dir = "SCRIPTS", .name = "Run.txt", .bytes = Text("5 press 13\n30 press 79\n"),
       .run = [](const std::string& root) {
         std::vector<headless::Command> script;
         std::string error;
         if (!headless::ReadScript(root + "/SCRIPTS/Run.txt", script, error)) {
           std::fputs(error.c_str(), stderr);
           return std::string("not read");
         }
         return std::to_string(script.size()) + " commands";
       }},
      {.what = "soundfont", .dir = "SF", .name = "Font.sf2", .bytes = Text(std::string("RIFF\4\0\0\0sfbk", 12)),
       .run = [](const std::string& root) {
         const std::string path = root + "/SF/Font.sf2";
         const plat::SoundFontSearch search(path.c_str(), {});
         if (!search.File()) std::fputs(search.Said().c_str(), stderr);
         return std::string(search.File() ? "found" : "not found");
       }},
      // The synth reads the soundfont the search found and holds open, on a
      // thread of its own some time later: by then nothing need stand at
      // the name, and here nothing does.
      {.what = "synth's soundfont", .dir = "SF", .name = "Font.sf2", .bytes = LoadableSoundFont(),
       .run = [](const std::string& root) {
         plat::SoundFontSearch search = plat::FindSoundFont((root + "/SF/Font.sf2").c_str(), {});
         if (search.File()) ::unlink(search.Name().c_str());
         plat::MidiSynth synth;
         synth.Start(44100, std::move(search));
         return std::string(synth.Started() ? "loaded" : "not loaded");
       }},
  };
  return callers;
}
// clang-format on

// A listing that fails at once, as on a failing disk.
dirent* ListingFails(void*) {
  errno = EIO;
  return nullptr;
}

// What `caller` did with `shape`: its result, then " / " and what it said,
// if it said anything.
std::string Cell(const Caller& caller, Shape shape) {
  headless::TempFolder folder{"outside"};
  const std::string root = folder.Path().string();
  Lay(caller, shape, root);
  const alone::Run run = alone::RunAlone([&] {
    if (::chdir(root.c_str()) != 0) return 1;
    if (shape == kListingFails) plat::SetReadDirForTest(&ListingFails);
    const std::string did = caller.run(root);
    plat::SetReadDirForTest(nullptr);
    // The result goes back through the error stream's last line.
    std::fprintf(stderr, "\n=%s", did.c_str());
    return 0;
  });
  if (!run.Finished()) return "did not finish: " + run.How();
  const size_t mark = run.err.rfind("\n=");
  const std::string did = run.err.substr(mark + 2);
  const std::string said = KindSaid(run.err.substr(0, mark));
  return said.empty() ? did : did + " / " + said;
}

// clang-format off
// What every load through the engine (a picture, a sound, a pack entry)
// does: they fail alike, each with its line and box.
const std::vector<std::string> kLoads =
  {"not loaded / missing",   "loaded",                  "loaded",                  "not loaded / ambiguous",                    "loaded",                  "not loaded / unlookable",                    "loaded",                  "not loaded / not a file",                   "not loaded / unlisted"};
// One row a caller, one column a shape, in the order of kShapeNames.
const std::vector<std::vector<std::string>> kExpected = {
  // columns: nothing there | exact | another spelling | two spellings, none exact | dangling link + other |
  //   cannot be looked at | stray file + folder | wrong kind at the name | listing fails
  // score read
  {"high score 9000",        "high score 90000",        "high score 90000",        "high score 9000 / ambiguous",               "high score 90000",        "high score 9000 / unlookable",               "high score 90000",        "high score 9000 / not a file",              "high score 9000 / unlisted"},
  // score save
  {"SCORE/score.dat holds 9000", "SCORE/score.dat holds 90000", "SCORE/score.dat holds 90000", "SCORE/score.dat holds none / ambiguous", "SCORE/score.dat holds 90000", "SCORE/score.dat holds none / unlookable", "SCORE/score.dat holds 90000", "SCORE/score.dat holds none / not a file", "SCORE/score.dat holds none / unlisted"},
  // replay
  {"bank frame 0",           "bank frame 3",            "bank frame 3",            "bank frame 0 / ambiguous",                  "bank frame 3",            "bank frame 0 / unlookable",                  "-",                       "bank frame 0 / not a file",                 "bank frame 0 / unlisted"},
  // replay save
  {"Replay.dat holds 5, read back 5", "Replay.dat holds 5, read back 5", "Replay.dat holds 5, read back 5", "Replay.dat holds 5, read back 5", "Replay.dat holds 5, read back 5", "Replay.dat holds 5, read back 5", "-",           "Replay.dat holds none, the save told why, read back 0 / not a file", "Replay.dat holds 5, read back 5"},
  // picture
  kLoads,
  // folder of pictures
  {"not found / missing",    "found",                   "found",                   "not found / ambiguous",                     "found",                   "not found / unlookable",                     "found",                   "not found / missing",                       "not found / unlisted"},
  // sound
  kLoads,
  // pack read
  kLoads,
  // picture-pack builder
  {"returns 1, pack removed", "returns 1, pack built",  "returns 1, pack built",   "returns 0, pack kept",                      "returns 1, pack built",   "returns 0, pack kept",                       "returns 1, pack built",   "returns 1, pack removed",                   "returns 0, pack kept"},
  // sound-pack builder
  {"returns 1, pack removed", "returns 1, pack built, its entry with sound", "returns 1, pack built, its entry with sound", "returns 0, pack kept", "returns 1, pack built, its entry with sound", "returns 0, pack kept", "returns 1, pack built, its entry with sound", "returns 1, pack removed", "returns 0, pack kept"},
  // MIDI piece
  {"not read / missing",     "read",                    "read",                    "not read / ambiguous",                      "read",                    "not read / unlookable",                      "read",                    "not read / not a file",                     "not read / unlisted"},
  // MIDI piece, headless
  {"not open",               "open",                    "open",                    "not open",                                  "open",                    "not open",                                   "open",                    "not open",                                  "not open"},
  // setting
  {"value 0",                "value 7",                 "value 7",                 "value 0",                                   "value 7",                 "value 0",                                    "-",                       "value 0",                                   "value 0"},
  // setting writer
  {"Scroll.ini holds 1, read back 1", "Scroll.ini holds 1, read back 1", "Scroll.ini holds 1, read back 1", "Scroll.ini holds 1, read back 1", "Scroll.ini holds none, read back 1", "Scroll.ini holds 1, read back 1", "-",        "Scroll.ini holds none, read back 0",        "Scroll.ini holds 1, read back 1"},
  // base path
  {"no base path",           "base path /srv/games",    "base path /srv/games",    "no base path",                              "base path /srv/games",    "no base path",                               "-",                       "no base path",                              "no base path"},
  // runner script
  {"not read / missing",     "2 commands",              "2 commands",              "not read / ambiguous",                      "2 commands",              "not read / unlookable",                      "2 commands",              "not read / not a file",                     "not read / unlisted"},
  // soundfont
  {"not found / missing",    "found",                   "found",                   "not found / ambiguous",                     "found",                   "not found / unlookable",                     "found",                   "not found / not a file",                    "not found / unlisted"},
  // synth's soundfont
  {"not loaded / missing",   "loaded",                  "loaded",                  "not loaded / ambiguous",                    "loaded",                  "not loaded / unlookable",                    "loaded",                  "not loaded / not a file",                   "not loaded / unlisted"},
};
// clang-format on

TEST(OutsideFiles, EveryCallerAgainstEveryShapeOfFolder) {
  const std::vector<Caller>& callers = Callers();
  ASSERT_EQ(kExpected.size(), callers.size());
  for (size_t i = 0; i < callers.size(); ++i) {
    const Caller& c = callers[i];
    ASSERT_EQ(kExpected[i].size(), static_cast<size_t>(kShapeCount)) << c.what;
    for (int s = 0; s < kShapeCount; ++s) {
      const std::string& want = kExpected[i][s];
      if (want == "-") continue;  // the caller's name has no folder for the shape to stray in
      EXPECT_EQ(Cell(c, static_cast<Shape>(s)), want) << c.what << ", " << kShapeNames[s];
    }
  }
}

}  // namespace
