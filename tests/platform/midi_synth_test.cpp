// The real sequencer without a device: the soundfont lookup, a short piece
// rendered through the synth into a mixer with its end noticed once, pieces
// that cannot be read, and what the synth says about a piece it plays.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/midi_file.h"
#include "platform/mixer.h"
#include "platform/sdl/sdl_audio.h"
#include "tests/run_alone.h"
#include "tools/headless/harness.h"
#include "tools/midi-differential/bare_player.h"

namespace {

// Writes a file into the folder and returns its path.
std::string TempFile(const headless::TempFolder& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
  std::string path = folder.Dir() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

// The head of a soundfont whose RIFF form is of type `form` (4 letters).
std::vector<uint8_t> SoundFontHead(const char* form) {
  const auto at = [form](int i) { return static_cast<uint8_t>(form[i]); };
  return {'R', 'I', 'F', 'F', 12, 0, 0, 0, at(0), at(1), at(2), at(3), 'L', 'I', 'S', 'T', 0, 0, 0, 0};
}

TEST(SoundFont, OverrideWinsThenTheFirstInstalledCandidate) {
  headless::TempFolder folder("soundfont");
  const std::string a = TempFile(folder, "a.sf2", SoundFontHead("sfbk")),
                    b = TempFile(folder, "b.sf2", SoundFontHead("sfbk"));
  const std::string dls = TempFile(folder, "gm.dls", SoundFontHead("DLS "));
  const std::string fifo = folder.Dir() + "pipe.sf2", link = folder.Dir() + "link.sf2", dir = folder.Dir() + "dir.sf2";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::symlink(fifo.c_str(), link.c_str()), 0);
  ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
  const std::string wave = TempFile(folder, "wave.sf2", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'});
  const std::string tiny = TempFile(folder, "tiny.sf2", {0});
  const std::string missing = folder.Dir() + "missing/own.sf2";

  const std::string none = "music: no General MIDI soundfont found (set MOKSELA_SOUNDFONT); playing without music\n";
  // The name found, checking that the search holds it open.
  const auto found = [](const plat::SoundFontSearch& search) {
    EXPECT_EQ(search.File() != nullptr, !search.Name().empty()) << search.Name();
    return search.Name();
  };

  ::alarm(20);  // an open that waits for the pipe's writer ends the test here
  // The search itself prints nothing: what it says is said once the load
  // has ended.
  testing::internal::CaptureStderr();
  // Every kind of candidate that cannot be used is passed over in silence.
  const std::vector<std::string> candidates = {"/nonexistent/x.sf2", fifo, link, dir, wave, tiny, a, b};
  for (const auto& [search, name] : {std::pair{plat::FindSoundFont("", candidates), a},
                                     {plat::FindSoundFont(nullptr, {b}), b},
                                     {plat::FindSoundFont(nullptr, {dls}), dls}}) {
    EXPECT_EQ(found(search), name);
    EXPECT_EQ(search.Said(), "");
  }
  const plat::SoundFontSearch nothing = plat::FindSoundFont(nullptr, {"/nonexistent/x.sf2", "/tmp", fifo});
  EXPECT_EQ(found(nothing), "");
  EXPECT_EQ(nothing.Said(), none);

  // A usable override wins, under the name it is found by.
  for (const std::string& own : {b, dls}) {
    const plat::SoundFontSearch search = plat::FindSoundFont(own.c_str(), candidates);
    EXPECT_EQ(found(search), own);
    EXPECT_EQ(search.Said(), "");
  }
  EXPECT_EQ(found(plat::FindSoundFont((folder.Dir() + "B.SF2").c_str(), candidates)), b);

  // One that cannot be used is said once, with why, and the installed one
  // plays instead; with none installed, nothing does.
  const struct {
    std::string path, why;
  } refused[] = {
      {fifo, "not a regular file"},
      {link, "not a regular file"},
      {dir, "not a regular file"},
      {missing, "No such file or directory"},
      {wave, "not a SoundFont (SF2, SF3) or DLS file"},
      {tiny, "not a SoundFont (SF2, SF3) or DLS file"},
  };
  for (const auto& c : refused) {
    const std::string said = "music: MOKSELA_SOUNDFONT names " + c.path + ", which cannot be used (" + c.why + ")";
    const plat::SoundFontSearch instead = plat::FindSoundFont(c.path.c_str(), candidates);
    EXPECT_EQ(found(instead), a) << c.path;
    EXPECT_EQ(instead.Said(), said + "; using the installed soundfont " + a + "\n");
    const plat::SoundFontSearch alone = plat::FindSoundFont(c.path.c_str(), {"/nonexistent/x.sf2", dir});
    EXPECT_EQ(found(alone), "") << c.path;
    EXPECT_EQ(alone.Said(), said + "\nmusic: no General MIDI soundfont found; playing without music\n");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ::alarm(0);

  ::setenv("MOKSELA_SOUNDFONT", b.c_str(), 1);
  EXPECT_EQ(plat::FindSoundFont().Name(), b);
  ::unsetenv("MOKSELA_SOUNDFONT");
  EXPECT_EQ(plat::FindSoundFont().Name(), plat::FindSoundFont(nullptr, plat::SoundFontCandidates()).Name());
}

// With no soundfont found, the last line points at MOKSELA_SOUNDFONT only
// while it is not set ("" is not set): one set to a file that cannot be used
// has had a line of its own, which says why.
TEST(SoundFont, TheLastLinePointsAtTheVariableOnlyWhileItIsNotSet) {
  const std::string hint = "music: no General MIDI soundfont found (set MOKSELA_SOUNDFONT); playing without music\n";
  const struct {
    const char* override;
    std::string said;
  } cases[] = {
      {nullptr, hint},
      {"", hint},
      {"/nonexistent/own.sf2",
       "music: MOKSELA_SOUNDFONT names /nonexistent/own.sf2, which cannot be used (No such file or directory)\n"
       "music: no General MIDI soundfont found; playing without music\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::FindSoundFont(c.override, {"/nonexistent/x.sf2"}).Said(), c.said)
        << (c.override ? c.override : "unset");
}

// A file the synth would not load is passed over for the next usable one,
// in order, and each is said in one line ending with the soundfont used
// instead. The search holds each file it finds: the file that was checked,
// whatever is put at its name afterwards.
TEST(SoundFont, AFileThatWouldNotLoadIsPassedOverForTheNext) {
  headless::TempFolder folder("passed");
  const std::string a = TempFile(folder, "a.sf2", SoundFontHead("sfbk")),
                    b = TempFile(folder, "b.sf2", SoundFontHead("sfbk")),
                    dls = TempFile(folder, "gm.dls", SoundFontHead("DLS ")),
                    wave = TempFile(folder, "wave.sf2", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}),
                    other = TempFile(folder, "other", {'o', 't', 'h', 'e', 'r'});
  plat::SoundFontSearch search = plat::FindSoundFont(b.c_str(), {wave, a, dls});
  ASSERT_EQ(search.Name(), b);
  ASSERT_EQ(::rename(other.c_str(), b.c_str()), 0);
  std::vector<uint8_t> checked(64);
  std::rewind(search.File());
  checked.resize(std::fread(checked.data(), 1, checked.size(), search.File()));
  EXPECT_EQ(checked, SoundFontHead("sfbk"));

  search.Refuse("cut short");
  EXPECT_EQ(search.Name(), a);
  EXPECT_FALSE(search.Dls());
  search.Refuse("no samples");
  EXPECT_EQ(search.Name(), dls);
  EXPECT_TRUE(search.Dls());
  const std::string override = "music: MOKSELA_SOUNDFONT names " + b + ", which cannot be used (cut short)",
                    candidate = "music: " + a + " cannot be used (no samples)",
                    instead = "; using the installed soundfont " + dls + "\n";
  EXPECT_EQ(search.Said(), override + instead + candidate + instead);
  search.Refuse("bad");
  EXPECT_EQ(search.Name(), "");
  EXPECT_EQ(search.File(), nullptr);
  EXPECT_EQ(search.Said(), override + "\n" + candidate + "\nmusic: " + dls +
                               " cannot be used (bad)\nmusic: no other General MIDI soundfont found; playing "
                               "without music\n");
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::vector<uint8_t> Head(const std::string& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  all.resize(std::min(all.size(), bytes));
  return all;
}

// The little-endian 32-bit number at `at`.
uint32_t Le32At(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t n = 0;
  for (size_t i = 4; i-- > 0;) n = n << 8 | bytes[at + i];
  return n;
}

// The soundfont at `path` with every byte of its samples (the smpl chunk of
// its sdta list) zero: the same presets over silence, laid out byte for
// byte as the original. Empty when it has no such chunk.
std::vector<uint8_t> Silenced(const std::string& path) {
  std::vector<uint8_t> font = Head(path, ~size_t{0});
  const auto is = [&font](size_t at, const char* id) { return std::memcmp(font.data() + at, id, 4) == 0; };
  for (size_t at = 12; at + 12 <= font.size(); at += 8 + (Le32At(font, at + 4) + 1) / 2 * 2) {
    if (!is(at, "LIST") || !is(at + 8, "sdta")) continue;
    const size_t end = std::min(font.size(), at + 8 + Le32At(font, at + 4));
    for (size_t in = at + 12; in + 8 <= end; in += 8 + (Le32At(font, in + 4) + 1) / 2 * 2) {
      if (!is(in, "smpl")) continue;
      std::fill(font.begin() + static_cast<long>(in) + 8,
                font.begin() + static_cast<long>(std::min<size_t>(end, in + 8 + Le32At(font, in + 4))), 0);
      return font;
    }
  }
  return {};
}

// The synth reads the very file that was checked: a pipe put in its place
// between the look-up and the load (the game loads a fifth of a second after
// it looked, on another thread) is never opened, where it would hold the
// load, and the game with it, for ever.
TEST(SoundFont, TheSynthReadsTheFileThatWasCheckedNotWhatStandsAtItsNameLater) {
  const std::string installed = bare::InstalledSoundFont();
  if (installed.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  headless::TempFolder folder("swapped");
  const std::string name = folder.Dir() + "font.sf2", pipe = folder.Dir() + "pipe";
  ASSERT_EQ(::symlink(installed.c_str(), name.c_str()), 0);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const alone::Run run = alone::RunAlone([&] {
    ::alarm(20);
    plat::MidiSynth synth;
    auto found = plat::FindSoundFont(name.c_str(), {});
    if (::rename(pipe.c_str(), name.c_str()) != 0) return 2;
    synth.Start(44100, std::move(found));
    return synth.Started() ? 1 : 0;
  });
  EXPECT_TRUE(run.Finished()) << run.How() << "\n" << run.err;
  EXPECT_EQ(run.result, 1) << run.err;
  EXPECT_EQ(run.err, "");
}

// A RIFF chunk: its kind, its length (least significant byte first) and
// its bytes, padded to an even length.
std::vector<uint8_t> RiffChunk(const char* id, const std::vector<uint8_t>& bytes) {
  const uint32_t n = static_cast<uint32_t>(bytes.size());
  std::vector<uint8_t> chunk(id, id + 4);
  for (int shift = 0; shift < 32; shift += 8) chunk.push_back(static_cast<uint8_t>(n >> shift));
  chunk.insert(chunk.end(), bytes.begin(), bytes.end());
  if (n % 2) chunk.push_back(0);
  return chunk;
}

// A RIFF list or form: its kind, then the chunks.
std::vector<uint8_t> RiffList(const char* id, const char* type, const std::vector<std::vector<uint8_t>>& chunks) {
  std::vector<uint8_t> body(type, type + 4);
  for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
  return RiffChunk(id, body);
}

// Numbers of 16 and 32 bits, least significant byte first.
std::vector<uint8_t> Words(std::initializer_list<std::pair<uint32_t, int>> numbers) {
  std::vector<uint8_t> bytes;
  for (const auto& [value, bits] : numbers)
    for (int shift = 0; shift < bits; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
  return bytes;
}

// A DLS collection of one instrument over one short silent wave, which the
// synth loads. A wave index past the pool's one wave and a rate of 0 make
// libinstpatch, its DLS reader, speak in glib's log (in the default domain
// and in GObject's) as it loads the file all the same.
std::vector<uint8_t> Dls(uint32_t waveIndex = 0, uint32_t rate = 22050) {
  const auto region = RiffList("LIST", "rgn ",
                               {RiffChunk("rgnh", Words({{0, 16}, {127, 16}, {0, 16}, {127, 16}, {0, 16}, {0, 16}})),
                                RiffChunk("wlnk", Words({{0, 16}, {0, 16}, {1, 32}, {waveIndex, 32}}))});
  const auto instrument = RiffList(
      "LIST", "ins ", {RiffChunk("insh", Words({{1, 32}, {0, 32}, {0, 32}})), RiffList("LIST", "lrgn", {region})});
  const auto wave =
      RiffList("LIST", "wave",
               {RiffChunk("fmt ", Words({{1, 16}, {1, 16}, {rate, 32}, {rate * 2, 32}, {2, 16}, {16, 16}})),
                RiffChunk("data", std::vector<uint8_t>(200))});
  return RiffList("RIFF", "DLS ",
                  {RiffChunk("colh", Words({{1, 32}})), RiffList("LIST", "lins", {instrument}),
                   RiffChunk("ptbl", Words({{8, 32}, {1, 32}, {0, 32}})), RiffList("LIST", "wvpl", {wave})});
}

// Gives the process a mount namespace of its own whose /proc is an empty
// folder, as in a container that mounts none; false where it may not.
bool HideProc() {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("none", "/proc", "tmpfs", 0, nullptr) == 0 && ::access("/proc/self", F_OK) != 0;
}

// The synth reads the soundfont the search holds whether /proc is mounted
// or not (some containers mount none), with its name gone before the load:
// nothing reaches it by name, through /proc or otherwise. A DLS file, whose
// reader opens files by name itself, is read through its descriptor's name
// under /proc, and so not at all without /proc, which is said, and the next
// soundfont plays. The cases without /proc run in a mount namespace of their
// own.
TEST(SoundFont, TheSynthReadsTheHeldFileWithOrWithoutProc) {
  const std::string installed = bare::InstalledSoundFont();
  if (installed.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  headless::TempFolder folder("noproc");
  const std::string font = folder.Dir() + "font.sf2", dls = TempFile(folder, "gm.dls", Dls());
  constexpr int kNoNamespace = 2;
  bool skipped = false;
  for (const bool proc : {true, false}) {
    for (const std::string& name : {font, dls}) {
      if (name == font) {
        ASSERT_EQ(::symlink(installed.c_str(), font.c_str()), 0);
      }
      const alone::Run run = alone::RunAlone([&] {
        if (!proc && !HideProc()) return kNoNamespace;
        plat::MidiSynth synth;
        plat::SoundFontSearch found = plat::FindSoundFont(name.c_str(), {installed});
        if (found.Name() != name || (name == font && ::unlink(font.c_str()) != 0)) return 3;
        synth.Start(44100, std::move(found));
        return synth.Started() ? 1 : 0;
      });
      ::unlink(font.c_str());  // where the case did not get to it
      if (run.result == kNoNamespace) {
        skipped = true;
        continue;
      }
      EXPECT_TRUE(run.Finished()) << run.How() << "\n" << run.err;
      EXPECT_EQ(run.result, 1) << name << (proc ? "" : " without /proc") << "\n" << run.err;
      EXPECT_EQ(run.err, proc || name == font ? ""
                                              : "music: MOKSELA_SOUNDFONT names " + dls +
                                                    ", which cannot be used (DLS files are read only through /proc, "
                                                    "which is not mounted); using the installed soundfont " +
                                                    installed + "\n")
          << name << (proc ? "" : " without /proc");
    }
  }
  if (skipped) GTEST_SKIP() << "no mount namespace could be made: the cases without /proc did not run";
}

// glib is FluidSynth's library, not ours: its log is reached through the
// running program, into which FluidSynth brought it.
using GlibHandler = void (*)(const char* domain, int level, const char* message, void* data);
template <class Function>
Function Glib(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
}
constexpr int kGlibMessage = 1 << 5;  // G_LOG_LEVEL_MESSAGE

// The lines glib's default handler is given: those of the test's own domain,
// and the rest.
std::atomic<long> ownLines{0}, otherLines{0};
void CountGlibLine(const char* domain, int, const char*, void*) {
  ++(domain && std::strcmp(domain, "moksela-test") == 0 ? ownLines : otherLines);
}

// While a soundfont loads, what libinstpatch says in glib's log goes
// nowhere, and only that: the lines of another domain that a thread logs
// all along the load reach glib's default handler, every one.
TEST(SoundFont, WhileOneLoadsGlibLinesOfOtherDomainsStillReachTheirHandler) {
  if (::access("/proc/self/fd", F_OK) != 0) GTEST_SKIP() << "no /proc, through which a DLS file is read";
  headless::TempFolder folder("glib");
  const std::string noisy = TempFile(folder, "noisy.dls", Dls(1, 0));
  const alone::Run run = alone::RunAlone([&] {
    const auto setDefault = Glib<GlibHandler (*)(GlibHandler, void*)>("g_log_set_default_handler");
    const auto logLine = Glib<void (*)(const char*, int, const char*, ...)>("g_log");
    if (!setDefault || !logLine) return 2;
    setDefault(&CountGlibLine, nullptr);
    plat::MidiSynth synth;
    synth.Start(44100, plat::FindSoundFont(noisy.c_str(), {}));
    std::atomic<bool> loaded{false};
    std::atomic<long> sent{0};
    std::thread logger([&] {
      for (; !loaded; ++sent) logLine("moksela-test", kGlibMessage, "%s", "a line of another domain");
    });
    // The logger is under way before the load begins (the case's alarm
    // bounds the wait).
    while (sent == 0) std::this_thread::yield();
    const bool started = synth.Started();
    loaded = true;
    logger.join();
    std::fprintf(stderr, "%ld sent, %ld reached, %ld of the load\n", sent.load(), ownLines.load(), otherLines.load());
    return started ? 1 : 0;
  });
  ASSERT_TRUE(run.Finished()) << run.How() << "\n" << run.err;
  EXPECT_EQ(run.result, 1) << run.err;
  long sent = 0;
  ASSERT_EQ(std::sscanf(run.err.c_str(), "%ld sent", &sent), 1) << run.err;
  EXPECT_EQ(run.err, std::to_string(sent) + " sent, " + std::to_string(sent) + " reached, 0 of the load\n");
}

// A soundfont that begins as one but does not load (cut short, or all head)
// is said in one line with the reason the synth gave, and the next usable
// one is loaded; nothing of the synth's own or of its libraries' reaches the
// terminal.
TEST(SoundFont, OneThatDoesNotLoadIsSaidInOneLineAndTheNextLoads) {
  const std::string installed = bare::InstalledSoundFont();
  if (installed.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  headless::TempFolder folder("unloadable");
  const std::string cut = TempFile(folder, "cut.sf2", Head(installed, 4096)),
                    head = TempFile(folder, "head.sf2", SoundFontHead("sfbk")),
                    dls = TempFile(folder, "head.dls", SoundFontHead("DLS "));
  for (const std::string& bad : {cut, head, dls}) {
    for (const bool named : {true, false}) {
      const std::string start = named ? "music: MOKSELA_SOUNDFONT names " + bad + ", which cannot be used ("
                                      : "music: " + bad + " cannot be used (",
                        end = "); using the installed soundfont " + installed + "\n";
      plat::MidiSynth synth;
      testing::internal::CaptureStderr();
      synth.Start(44100, named ? plat::FindSoundFont(bad.c_str(), {installed})
                               : plat::FindSoundFont(nullptr, {bad, installed}));
      EXPECT_TRUE(synth.Started()) << bad;
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(Count(said, "\n"), 1u) << said;
      EXPECT_EQ(said.rfind(start, 0), 0u) << said;
      ASSERT_GT(said.size(), start.size() + end.size()) << said;  // a reason stands between them
      EXPECT_EQ(said.substr(said.size() - end.size()), end) << said;
      // A DLS file's reason is the DLS reader's, not the SoundFont reader's
      // refusal of what is no SoundFont.
      if (bad == dls) {
        EXPECT_EQ(said.find("Not a SoundFont"), std::string::npos) << said;
      }
    }
  }
}

// A chunk of a MIDI file: its kind, its length (the bytes' own unless
// `claims` gives another) and its bytes.
std::vector<uint8_t> Chunk(const char* id, const std::vector<uint8_t>& bytes, int64_t claims = -1) {
  const uint32_t n = static_cast<uint32_t>(claims < 0 ? bytes.size() : claims);
  std::vector<uint8_t> chunk(id, id + 4);
  chunk.insert(chunk.end(), {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8),
                             static_cast<uint8_t>(n)});
  chunk.insert(chunk.end(), bytes.begin(), bytes.end());
  return chunk;
}

// The chunks one after another.
std::vector<uint8_t> Joined(const std::vector<std::vector<uint8_t>>& chunks) {
  std::vector<uint8_t> file;
  for (const auto& c : chunks) file.insert(file.end(), c.begin(), c.end());
  return file;
}

// A MIDI file whose header counts `tracks` tracks (format 0 for one, else
// 1; 480 ticks a beat), followed by the chunks.
std::vector<uint8_t> Smf(uint8_t tracks, const std::vector<std::vector<uint8_t>>& chunks) {
  const uint8_t format = tracks == 1 ? 0 : 1;
  std::vector<std::vector<uint8_t>> all = {Chunk("MThd", {0, format, 0, tracks, 0x01, 0xE0})};
  all.insert(all.end(), chunks.begin(), chunks.end());
  return Joined(all);
}

// A piano chord held for `ticks` (480 a beat at the default 120 beats a
// minute, so 480 ticks last half a second).
std::vector<uint8_t> ChordTrack(int ticks) {
  std::vector<uint8_t> track = {0x00, 0xC0, 0x00};  // piano
  for (uint8_t note : {60, 64, 67}) track.insert(track.end(), {0x00, 0x90, note, 100});
  track.push_back(static_cast<uint8_t>(0x80 | ((ticks >> 7) & 0x7f)));
  track.push_back(static_cast<uint8_t>(ticks & 0x7f));
  track.insert(track.end(), {0x80, 60, 0, 0x00, 0x80, 64, 0, 0x00, 0x80, 67, 0});
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  return track;
}

// A format-0 piece: the chord.
std::vector<uint8_t> Chord(int ticks) { return Smf(1, {Chunk("MTrk", ChordTrack(ticks))}); }

// A conductor's track: a tempo of 120 beats a minute and its end, no notes.
std::vector<uint8_t> TempoTrack() { return {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00}; }

// A piece the check passes and the player plays, speaking of it as it
// goes: a bank the soundfont does not hold, which the synth says it
// substitutes, each time the piece is played, before a short note.
std::vector<uint8_t> Warned() {
  return Smf(1, {Chunk("MTrk", {0x00, 0xB0, 0x00, 0x05, 0x00, 0xC0, 0x00, 0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x00,
                                0xFF, 0x2F, 0x00})});
}

double Rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += double(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

class Synth : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SoundFontSearch sf = plat::FindSoundFont();
    if (sf.Name().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    ASSERT_TRUE(synth_.Start(44100, std::move(sf)));
    mixer_.SetMusicSource(&plat::MidiSynth::RenderInto, &synth_);
    piece_ = TempFile(folder_, "chord.mid", Chord(480));
  }
  void TearDown() override { mixer_.SetMusicSource(nullptr, nullptr); }
  std::vector<int16_t> Render(double seconds) {
    std::vector<int16_t> out(2 * static_cast<size_t>(seconds * 44100));
    mixer_.Render(out.data(), static_cast<int>(out.size() / 2));
    return out;
  }

  headless::TempFolder folder_{"synth"};
  plat::MidiSynth synth_;
  plat::Mixer mixer_{44100};
  std::string piece_;
};

// Each load of a soundfont reads samples of its own: two synths in one
// process, one over the installed soundfont and one over a copy of it whose
// samples are all zero, each play what their own file holds, whichever
// loads first. (The synth's sample cache goes by the name a load is given
// and the file's time: two loads under one name shared the first one's.)
TEST_F(Synth, TwoSoundFontsLoadedInOneProcessEachPlayTheirOwnSamples) {
  const std::string installed = bare::InstalledSoundFont();
  if (installed.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  const std::vector<uint8_t> silenced = Silenced(installed);
  ASSERT_FALSE(silenced.empty()) << installed << " holds no sample chunk";
  const std::string silent = TempFile(folder_, "silent.sf2", silenced);
  // How loud the chord sounds through `synth`.
  const auto loudness = [this](plat::MidiSynth& synth) {
    mixer_.SetMusicSource(&plat::MidiSynth::RenderInto, &synth);
    EXPECT_TRUE(synth.Open(piece_) && synth.SeekStart() && synth.Play());
    const double rms = Rms(Render(0.4));
    mixer_.SetMusicSource(nullptr, nullptr);
    return rms;
  };
  for (const bool silentFirst : {true, false}) {
    plat::MidiSynth normal, zeroed;
    ASSERT_TRUE(normal.Start(44100, plat::FindSoundFont(installed.c_str(), {})));
    ASSERT_TRUE(zeroed.Start(44100, plat::FindSoundFont(silent.c_str(), {})));
    // Each loads when it is first needed: here, in the order asked for.
    ASSERT_TRUE((silentFirst ? zeroed : normal).Started());
    ASSERT_TRUE((silentFirst ? normal : zeroed).Started());
    const char* order = silentFirst ? "the zeroed copy loaded first" : "the installed one loaded first";
    EXPECT_LT(loudness(zeroed), 1.0) << order;
    EXPECT_GT(loudness(normal), 300.0) << order;
  }
}

TEST_F(Synth, APiecePlaysAudiblyAndItsEndIsToldOnce) {
  ASSERT_TRUE(synth_.Open(piece_));
  ASSERT_TRUE(synth_.SeekStart());
  EXPECT_FALSE(synth_.Playing());
  ASSERT_TRUE(synth_.Play());
  EXPECT_TRUE(synth_.Playing());
  auto first = Render(0.4);
  EXPECT_GT(Rms(first), 300.0);
  EXPECT_FALSE(synth_.TakeFinished());
  Render(0.3);
  EXPECT_FALSE(synth_.Playing());
  EXPECT_TRUE(synth_.TakeFinished());
  EXPECT_FALSE(synth_.TakeFinished());

  // Played again from the start, as a looping piece is.
  ASSERT_TRUE(synth_.SeekStart());
  ASSERT_TRUE(synth_.Play());
  EXPECT_GT(Rms(Render(0.4)), 300.0);
  Render(0.3);
  EXPECT_TRUE(synth_.TakeFinished());
}

TEST_F(Synth, AStoppedOrMissingPieceTellsNothingAndFallsSilent) {
  ASSERT_TRUE(synth_.Open(piece_));
  synth_.SeekStart();
  synth_.Play();
  Render(0.2);
  EXPECT_TRUE(synth_.Stop());
  Render(0.8);
  EXPECT_FALSE(synth_.TakeFinished());
  EXPECT_LT(Rms(Render(0.2)), 1.0);
  synth_.Close();

  EXPECT_FALSE(synth_.Open("/nonexistent/LUVA1.MID"));
  EXPECT_FALSE(synth_.Play());
  EXPECT_FALSE(synth_.Open(TempFile(folder_, "not.mid", {'R', 'I', 'F', 'F'})));
  EXPECT_LT(Rms(Render(0.2)), 1.0);
}

// A piece that cannot be read is refused at once, with one line naming it
// and why, whatever stands at its name; nothing waits on a pipe and nothing
// tries to hold a runaway file in memory.
TEST(MidiPiece, AnUnreadablePieceIsRefusedWithItsNameAndWhy) {
  headless::TempFolder folder("pieces");
  const std::string fifo = folder.Dir() + "pipe.mid", huge = folder.Dir() + "huge.mid";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::truncate(TempFile(folder, "huge.mid", Chord(480)).c_str(), 4LL << 30), 0);  // sparse
  const std::string folderPath = folder.Dir() + "MIDI";
  ASSERT_EQ(::mkdir(folderPath.c_str(), 0755), 0);
  struct Case {
    std::string path, why;
  } cases[] = {
      {huge, "file too large (4294967296 bytes, at most 16777216)"},
      {fifo, "not a regular file"},
      {folderPath, "not a regular file"},
      {TempFile(folder, "riff.mid", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0}), "not a MIDI file"},
  };
  ::alarm(20);  // an open that waits for the pipe's writer ends the test here
  plat::MidiSynth synth;
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(synth.Open(c.path)) << c.path;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "music: cannot play " + c.path + ": " + c.why + "; going on without this piece\n");
    EXPECT_FALSE(synth.Play());
  }
  ::alarm(0);
}

// A piece the player would take and play in silence, saying nothing, or
// would turn down with a line of its own (a header whose length is not 6, a
// format it does not know), is refused like an unreadable one: one line
// naming it and why, on each open. Pieces with something to play, however
// their notes are spelled, are not.
TEST(MidiPiece, APieceThePlayerWouldNotPlayIsRefusedWithItsNameAndWhy) {
  headless::TempFolder folder("silent");
  const std::vector<uint8_t> tempo = TempoTrack();
  // A note-on at velocity 0 is a note-off.
  const std::vector<uint8_t> hushed = {0x00, 0xC0, 0x00, 0x00, 0x90, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
  // A General MIDI reset, then the chord under running status.
  const std::vector<uint8_t> running = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0x00, 0x90, 60,  100,
                                        0x00, 64,   100,  0x83, 0x60, 60,   0,    0x00, 0xFF, 0x2F, 0x00};
  const struct {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string why;  // "" for a piece that is not refused
  } cases[] = {
      {"header.mid", Smf(1, {}), "fewer tracks than the header counts"},
      {"endless.mid", Smf(1, {Chunk("MTrk", ChordTrack(480), 0xffffffff)}),
       "no notes (a track stating a length of 2 GiB or more holds nothing for the player)"},
      {"too_far.mid", Smf(1, {Chunk("MTrk", ChordTrack(480), 0x7fffffff)}), "a track's length runs past 2 GiB"},
      {"escape.mid", Smf(1, {Chunk("MTrk", {0x00, 0x90, 60, 100, 0x00, 0xF7, 0x01, 0x01})}),
       "an event the player does not know (F7)"},
      {"hushed.mid", Smf(2, {Chunk("MTrk", tempo), Chunk("MTrk", hushed)}), "no notes"},
      {"uncounted.mid", Smf(0, {Chunk("MTrk", ChordTrack(480))}), "no notes"},
      {"long_header.mid", Joined({Chunk("MThd", {0, 0, 0, 1, 0x01, 0xE0, 0}), Chunk("MTrk", ChordTrack(480))}),
       "a header of 7 bytes, not 6"},
      {"short_header.mid", Joined({Chunk("MThd", {0, 0, 0, 1, 0x01}), Chunk("MTrk", ChordTrack(480))}),
       "a header of 5 bytes, not 6"},
      {"format3.mid", Joined({Chunk("MThd", {0, 3, 0, 1, 0x01, 0xE0}), Chunk("MTrk", ChordTrack(480))}),
       "format 3 (only formats 0, 1 and 2 play)"},
      {"format2.mid", Joined({Chunk("MThd", {0, 2, 0, 1, 0x01, 0xE0}), Chunk("MTrk", ChordTrack(480))}), ""},
      {"chord.mid", Chord(480), ""},
      {"conducted.mid", Smf(2, {Chunk("MTrk", tempo), Chunk("MTrk", running), Chunk("XTRA", {1, 2, 3})}), ""},
      {"interrupted.mid", Smf(2, {Chunk("MTrk", running), Chunk("XTRA", {1, 2, 3}), Chunk("MTrk", tempo)}),
       "a chunk of another kind where a track should be"},
  };
  plat::MidiSynth synth;
  for (const auto& c : cases) {
    const std::string path = TempFile(folder, c.name, c.bytes);
    for (int open = 0; open < 2; ++open) {
      testing::internal::CaptureStderr();
      synth.Open(path);
      synth.SeekStart();
      synth.Play();
      EXPECT_EQ(testing::internal::GetCapturedStderr(),
                c.why.empty() ? "" : "music: cannot play " + path + ": " + c.why + "; going on without this piece\n")
          << c.name;
    }
  }
}

// The game's piece of that name, as the build wrote it beside the program.
std::vector<uint8_t> GamePiece(const std::string& name) {
  std::ifstream in(headless::BinaryDir() + "MIDI/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The piece with the length its last counted track states raised by `by`
// (the tracks taken one after another from the header on, as written).
std::vector<uint8_t> LastLengthRaised(std::vector<uint8_t> piece, uint32_t by) {
  const auto length = [&piece](size_t at) {
    return uint32_t{piece[at]} << 24 | uint32_t{piece[at + 1]} << 16 | uint32_t{piece[at + 2]} << 8 | piece[at + 3];
  };
  size_t last = 14;
  for (unsigned n = piece[10] << 8 | piece[11]; n > 1; --n) last += 8 + length(last + 4);
  const uint32_t raised = length(last + 4) + by;
  for (int i = 0; i < 4; ++i) piece[last + 4 + i] = static_cast<uint8_t>(raised >> (24 - 8 * i));
  return piece;
}

// A piece of the chord's track under a header of these six bytes (format,
// track count, ticks a beat, each most significant byte first) whose length
// says `claims`.
std::vector<uint8_t> UnderHeader(const std::vector<uint8_t>& header, uint32_t claims = 6) {
  return Joined({Chunk("MThd", header, claims), Chunk("MTrk", ChordTrack(480))});
}

// A track of these events whose length claims `by` bytes more than it holds
// (fewer, below 0).
std::vector<uint8_t> Claiming(const std::vector<uint8_t>& events, int64_t by) {
  return Chunk("MTrk", events, static_cast<int64_t>(events.size()) + by);
}

// The check passes a piece exactly when the installed player makes sound of
// it: each row is rendered through the bare player (the one the differential,
// tools/midi-differential, holds the check to over mutated pieces) until the
// player is done, and what it renders (sound, or silence, said or not) must
// be the row's; the check's verdict must be the row's too, "" for a piece
// that sounds and a reason for one that does not. The game's own pieces are
// rows, and so is stage 1's with a last track that claims two bytes more
// than the file holds, which the player plays all the same. Each class of
// piece the differential found the two disagreeing on is a row.
TEST(MidiPiece, TheCheckPassesExactlyWhatThePlayerMakesSoundOf) {
  const std::string installed = bare::InstalledSoundFont();
  if (installed.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  bare::BarePlayer player(installed);
  ASSERT_TRUE(player.Ready());
  using enum bare::Heard;
  const std::vector<uint8_t> chord = ChordTrack(480), tempo = TempoTrack();
  // The chord's track before its end-of-track event (the last four bytes).
  const std::vector<uint8_t> unended(chord.begin(), chord.end() - 4);
  // A note, then a text event claiming 20 bytes where the file holds 5.
  const std::vector<uint8_t> textCut = {0x00, 0x90, 60, 100, 0x00, 0xFF, 0x01, 20, 'm', 'o', 'k', 's', 'e'};
  // Running status after a system-exclusive or a meta event: the piano, a
  // silent note-on (setting the running status to a note-on), the event, and
  // then a data byte with no status before it. The player takes the data as
  // another event of the same kind: after a meta event, the first byte is a
  // type and the next the length; after a system-exclusive one, the first
  // byte begins the length.
  const auto afterEvent = [](const std::vector<uint8_t>& event, const std::vector<uint8_t>& then) {
    return Smf(1, {Chunk("MTrk", Joined({{0x00, 0xC0, 0x00, 0x00, 0x90, 60, 0, 0x00}, event, then}))});
  };
  const std::vector<uint8_t> sysex = {0xF0, 0x01, 0xF7}, text = {0xFF, 0x01, 0x01, 'm'}, escape = {0xF7, 0x01, 0x01};
  // A note on, held half a second, and the end of the track.
  const std::vector<uint8_t> note = {0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
  // A note on under the running status, held half a second, and the end.
  const std::vector<uint8_t> runningNote(note.begin() + 2, note.end());
  // A note struck and never let go, without an end-of-track event: the track
  // ends where its length says.
  const std::vector<uint8_t> struck = {0x00, 0x90, 60, 100};
  // A piece of one track of these events.
  const auto alone = [](const std::vector<uint8_t>& events) { return Smf(1, {Chunk("MTrk", events)}); };
  // A meta event of this type and length (its bytes zero), then the note.
  const auto meta = [&](uint8_t type, uint8_t length) {
    return alone(Joined({{0x00, 0xFF, type, length}, std::vector<uint8_t>(length), note}));
  };
  // The player keeps its place in a file in a signed 32-bit number; a lone
  // track's bytes begin 22 bytes in.
  constexpr uint32_t kFarthest = 0x7fffffff - 22;
  // The player reads a track's length as a signed 32-bit number too: one
  // with the top bit set is a track holding nothing.
  constexpr uint32_t k2GiB = 0x80000000;
  const std::string heldNothing = "no notes (a track stating a length of 2 GiB or more holds nothing for the player)";
  struct Row {
    std::string name;
    std::vector<uint8_t> bytes;
    bare::Heard heard;  // what the player renders of it
    std::string why;    // the check's verdict: "" passes it
  };
  std::vector<Row> rows = {
      // clang-format off
      // piece               bytes                                                             heard, verdict
      {"chord.mid",          Chord(480),                                                       Sound, ""},
      {"LUVA1.MID",          GamePiece("LUVA1.MID"),                                           Sound, ""},
      {"LUVA2.MID",          GamePiece("LUVA2.MID"),                                           Sound, ""},
      {"LUVA3.MID",          GamePiece("LUVA3.MID"),                                           Sound, ""},
      {"LUVA4.MID",          GamePiece("LUVA4.MID"),                                           Sound, ""},
      {"LUVA5.MID",          GamePiece("LUVA5.MID"),                                           Sound, ""},
      {"LUVA6.MID",          GamePiece("LUVA6.MID"),                                           Sound, ""},
      {"MKS.MID",            GamePiece("MKS.MID"),                                             Sound, ""},
      {"PIMO3.MID",          GamePiece("PIMO3.MID"),                                           Sound, ""},
      {"LUVA1+2.MID",        LastLengthRaised(GamePiece("LUVA1.MID"), 2),                      Sound, ""},
      // A track's events, up to its end-of-track, say where it ends; the next
      // track is looked for where its stated length ends, or past the last event
      // read if that is farther. A last track may claim bytes the file does not
      // hold, so long as the player can skip to where they would end.
      {"cut.mid",            Smf(2, {Chunk("MTrk", chord), Chunk("MTrk", chord, 0x70000000)}), Sound, ""},
      {"last_long.mid",      Smf(2, {Chunk("MTrk", tempo), Claiming(chord, 2)}),               Sound, ""},
      {"farthest.mid",       Smf(1, {Chunk("MTrk", chord, kFarthest)}),                        Sound, ""},
      {"too_far.mid",        Smf(1, {Chunk("MTrk", chord, kFarthest + 1)}),
                             Silence, "a track's length runs past 2 GiB"},
      {"endless.mid",        Smf(1, {Chunk("MTrk", chord, 0xffffffff)}),                       Silence, heldNothing},
      // A stated length of 2 GiB or more: the track holds nothing, and the next
      // is looked for right after its head.
      {"empty_last_2GiB.mid", Smf(2, {Chunk("MTrk", chord), Chunk("MTrk", {}, k2GiB)}),        Sound, ""},
      {"held_last_4GiB.mid", Smf(2, {Chunk("MTrk", chord), Chunk("MTrk", tempo, 0xffffffff)}), Sound, ""},
      {"empty_first_2GiB.mid", Smf(2, {Chunk("MTrk", {}, k2GiB), Chunk("MTrk", chord)}),       Sound, ""},
      {"noted_last_2GiB.mid", Smf(2, {Chunk("MTrk", tempo), Chunk("MTrk", chord, k2GiB)}),     Silence, heldNothing},
      {"held_first_2GiB.mid", Smf(2, {Chunk("MTrk", tempo, k2GiB), Chunk("MTrk", chord)}),
                             Silence, "a chunk of another kind where a track should be"},
      {"first_long.mid",     Smf(2, {Claiming(chord, 2), Chunk("MTrk", tempo)}),
                             Silence, "a chunk of another kind where a track should be"},
      {"first_far.mid",      Smf(2, {Claiming(chord, 100), Chunk("MTrk", tempo)}),
                             Silence, "fewer tracks than the header counts"},
      {"no_end.mid",         Smf(1, {Chunk("MTrk", unended)}),                                 Sound, ""},
      {"no_end_long.mid",    Smf(1, {Claiming(unended, 2)}),
                             Silence, "a track runs past the end of the file"},
      {"text_cut.mid",       Smf(1, {Chunk("MTrk", textCut)}),
                             Silence, "a track runs past the end of the file"},
      {"after_end.mid",      Smf(1, {Chunk("MTrk", Joined({tempo, chord}))}),                  Silence, "no notes"},
      // An event begun inside the stated length is read whole, and none after it.
      {"first_short.mid",    Smf(2, {Claiming(chord, -1), Chunk("MTrk", tempo)}),              Sound, ""},
      {"first_shorter.mid",  Smf(2, {Claiming(chord, -4), Chunk("MTrk", tempo)}),
                             Silence, "a chunk of another kind where a track should be"},
      {"note_begun.mid",     Smf(1, {Chunk("MTrk", chord, 4)}),                                Sound, ""},
      {"note_after.mid",     Smf(1, {Chunk("MTrk", chord, 3)}),                                Silence, "no notes"},
      // Every track the header counts is read, and nothing after the last.
      {"one_of_two.mid",     Smf(2, {Chunk("MTrk", chord)}),
                             Silence, "fewer tracks than the header counts"},
      {"head_cut.mid",       Joined({Smf(2, {Chunk("MTrk", chord)}), {'M', 'T', 'r', 'k', 0, 0, 0}}),
                             Silence, "fewer tracks than the header counts"},
      {"empty_second.mid",   Smf(2, {Chunk("MTrk", chord), Chunk("MTrk", {})}),                Sound, ""},
      {"uncounted.mid",      Smf(0, {Chunk("MTrk", chord)}),                                   Silence, "no notes"},
      {"interrupted.mid",    Smf(2, {Chunk("MTrk", chord), Chunk("XTRA", {1}), Chunk("MTrk", tempo)}),
                             Silence, "a chunk of another kind where a track should be"},
      {"trailing.mid",       Smf(1, {Chunk("MTrk", chord), Chunk("XTRA", {1})}),               Sound, ""},
      // The header: only the low byte of its length counts, and of the format
      // (read as a signed number); a division whose top bit is set counts SMPTE
      // frames, which the player turns down with a line of its own.
      {"header_0x106.mid",   UnderHeader({0, 0, 0, 1, 0x01, 0xE0}, 0x106),                     Sound, ""},
      {"header_7.mid",       UnderHeader({0, 0, 0, 1, 0x01, 0xE0}, 7),
                             Silence, "a header of 7 bytes, not 6"},
      {"header_0x107.mid",   UnderHeader({0, 0, 0, 1, 0x01, 0xE0}, 0x107),
                             Silence, "a header of 263 bytes, not 6"},
      {"format_0x0100.mid",  UnderHeader({0x01, 0x00, 0, 1, 0x01, 0xE0}),                      Sound, ""},
      {"format_0x0080.mid",  UnderHeader({0x00, 0x80, 0, 1, 0x01, 0xE0}),                      Sound, ""},
      {"format_0x007F.mid",  UnderHeader({0x00, 0x7F, 0, 1, 0x01, 0xE0}),
                             Silence, "format 127 (only formats 0, 1 and 2 play)"},
      {"format_0x0103.mid",  UnderHeader({0x01, 0x03, 0, 1, 0x01, 0xE0}),
                             Silence, "format 259 (only formats 0, 1 and 2 play)"},
      {"ticks_0x7FFF.mid",   UnderHeader({0, 0, 0, 1, 0x7F, 0xFF}),                            Sound, ""},
      {"smpte.mid",          UnderHeader({0, 0, 0, 1, 0xE7, 0x28}),
                             Silence, "SMPTE timing (the player counts only ticks a beat)"},
      {"smpte_0x8000.mid",   UnderHeader({0, 0, 0, 1, 0x80, 0x00}),
                             Silence, "SMPTE timing (the player counts only ticks a beat)"},
      // Data after a system-exclusive event is another one, its first byte the
      // start of the length: "3C" claims 60 bytes.
      {"sysex_run.mid",      afterEvent(sysex, Joined({{0x00, 0x02, 0xAA, 0xBB}, note})),      Sound, ""},
      {"sysex_run_60.mid",   afterEvent(sysex, Joined({{0x00}, runningNote})),
                             Silence, "a track runs past the end of the file"},
      // Data after a meta event is another meta event of that type: "3C 00" is
      // empty, "3C 64" claims 100 bytes, "2F 00" ends the track.
      {"meta_run_empty.mid", afterEvent(text, Joined({{0x00, 0x3C, 0x00}, note})),             Sound, ""},
      {"meta_run_100.mid",   afterEvent(text, Joined({{0x00, 0x3C, 0x64}, std::vector<uint8_t>(100), note})),
                             Sound, ""},
      {"meta_run_cut.mid",   afterEvent(text, Joined({{0x00}, runningNote})),
                             Silence, "a track runs past the end of the file"},
      // The same after a note that sounds: the whole piece is silent.
      {"meta_run_late.mid",  Smf(1, {Chunk("MTrk", Joined({{0x00, 0xC0, 0x00, 0x00, 0x90, 60, 100, 0x00, 0xFF, 0x51,
                                                           0x03, 0x07, 0xA1, 0x20}, {0x00}, runningNote}))}),
                             Silence, "a track runs past the end of the file"},
      {"meta_run_end.mid",   afterEvent(text, Joined({{0x00, 0x2F, 0x00}, note})),             Silence, "no notes"},
      // The running status goes on from one track into the next: after a note,
      // data is another note; after a meta event, another meta event.
      {"running_on.mid",     Smf(2, {Chunk("MTrk", {0x00, 0xC0, 0x00, 0x00, 0x90, 60, 0}),
                                     Chunk("MTrk", Joined({{0x00}, runningNote}))}),           Sound, ""},
      {"running_meta_on.mid", Smf(2, {Chunk("MTrk", tempo), Chunk("MTrk", Joined({{0x00, 0x01, 0x00}, chord}))}),
                             Sound, ""},
      {"running_meta_cut.mid", Smf(2, {Chunk("MTrk", tempo), Chunk("MTrk", Joined({{0x00}, runningNote}))}),
                             Silence, "a track runs past the end of the file"},
      // The player reads the whole piece before it plays: an event it does not
      // know, anywhere it reads, and the whole piece is silent, the notes before
      // it too. It says a line of its own, naming no piece.
      {"escape.mid",         afterEvent(escape, note),
                             Silence, "an event the player does not know (F7)"},
      {"escape_late.mid",    alone(Joined({struck, {0x00, 0xF7, 0x01, 0x01}})),
                             Silence, "an event the player does not know (F7)"},
      {"system_2nd.mid",     Smf(2, {Chunk("MTrk", chord), Chunk("MTrk", {0x00, 0xF4, 0x00, 0xFF, 0x2F, 0x00})}),
                             Silence, "an event the player does not know (F4)"},
      {"system_unread.mid",  alone(Joined({note, {0x00, 0xF4}})),                              Sound, ""},
      {"no_status.mid",      alone(Joined({{0x00, 60, 100}, note})),
                             Silence, "data with no status before it"},
      {"number_5.mid",       alone(Joined({struck, {0x81, 0x80, 0x80, 0x80, 0x00, 0x80, 60, 0}})),
                             Silence, "a number of more than four bytes"},
      {"length_5.mid",       alone(Joined({struck, {0x00, 0xFF, 0x01, 0x81, 0x80, 0x80, 0x80, 0x00}})),
                             Silence, "a number of more than four bytes"},
      {"number_4.mid",       alone(Joined({struck, {0x81, 0x80, 0x80, 0x00, 0x80, 60, 0}})),     Sound, ""},
      // Meta events the player holds to one length; others may have any.
      {"end_1.mid",          alone(Joined({struck, {0x00, 0xFF, 0x2F, 0x01, 0x00}})),
                             Silence, "an end-of-track event of 1 byte, not 0"},
      {"tempo_2.mid",        meta(0x51, 2),
                             Silence, "a tempo event of 2 bytes, not 3"},
      {"tempo_3.mid",        meta(0x51, 3),                                                    Sound, ""},
      {"smpte_offset_4.mid", meta(0x54, 4),
                             Silence, "an SMPTE offset of 4 bytes, not 5"},
      {"smpte_offset_5.mid", meta(0x54, 5),                                                    Sound, ""},
      {"time_5.mid",         meta(0x58, 5),
                             Silence, "a time signature of 5 bytes, not 4"},
      {"time_4.mid",         meta(0x58, 4),                                                    Sound, ""},
      {"key_0.mid",          meta(0x59, 0),
                             Silence, "a key signature of 0 bytes, not 2"},
      {"key_2.mid",          meta(0x59, 2),                                                    Sound, ""},
      {"text_0.mid",         meta(0x01, 0),                                                    Sound, ""},
      {"sequencer_6.mid",    meta(0x7F, 6),                                                    Sound, ""},
      // Data bytes are taken as they are; a note-on whose key or velocity is
      // 128 or more the synth passes over without a word.
      {"velocity_0x80.mid",  alone({0x00, 0x90, 60, 0x80}),                                   Silence, "no notes"},
      {"key_0xFC.mid",       alone({0x00, 0x90, 0xFC, 60}),                                   Silence, "no notes"},
      {"velocity_0xFF.mid",  alone({0x00, 0x90, 60, 0xFF, 0x7F, 0xF6}),
                             Silence, "an event the player does not know (F6)"},
      {"velocity_then.mid",  alone(Joined({{0x00, 0x90, 60, 0x80}, note})),                    Sound, ""},
      {"program_0x80.mid",   alone(Joined({{0x00, 0xC0, 0x80}, chord})),                       Sound, ""},
      // clang-format on
  };
  // Every system message the player does not know, after a note: the
  // smallest piece of each kind.
  for (uint8_t status = 0xF1; status < 0xFF; ++status) {
    if (status == 0xF7) continue;
    const char* digits = "0123456789ABCDEF";
    const std::string hex = {digits[status >> 4], digits[status & 15]};
    rows.push_back({"system_" + hex + ".mid", alone(Joined({struck, {0x00, status}})), Silence,
                    "an event the player does not know (" + hex + ")"});
  }
  for (const auto& row : rows) {
    ASSERT_GT(row.bytes.size(), 14u) << row.name;
    // Sound is far above 300; silence is all but nothing, the player done.
    const bare::Render render = player.Rendered(row.bytes);
    const bare::Heard heard = render.heard;
    ASSERT_TRUE(heard == Sound || heard == Silence)
        << row.name << ": neither sound nor silence (" << bare::Name(heard) << ", loudest " << render.loudest << ")\n"
        << render.said;
    EXPECT_TRUE(heard == row.heard) << row.name << ": " << bare::Name(heard) << ", loudest " << render.loudest << "\n"
                                    << render.said;
    const std::string why = plat::MidiFileTrouble(row.bytes);
    EXPECT_EQ(why.empty(), heard == Sound) << row.name << ": the check says \"" << why << "\"";
    EXPECT_EQ(why, row.why) << row.name;
  }
}

TEST(SynthLog, EachDistinctMessageOncePerPieceAfterItsName) {
  using Level = plat::SynthLog::Level;
  plat::SynthLog log;
  log.Begin("MIDI/LUVA1.MID");
  const struct {
    Level level;
    const char* message;
    const char* line;
  } first[] = {
      {Level::Error, "Failed to seek position in file",
       "music: MIDI/LUVA1.MID: fluidsynth error: Failed to seek position in file\n"},
      {Level::Error, "Failed to seek position in file", ""},
      {Level::Warning, "Failed to seek position in file",
       "music: MIDI/LUVA1.MID: fluidsynth warning: Failed to seek position in file\n"},
      {Level::Panic, "out of memory", "music: MIDI/LUVA1.MID: fluidsynth panic: out of memory\n"},
      {Level::Error, "Failed to seek position in file", ""},
      {Level::Panic, "out of memory", ""},
  };
  for (const auto& c : first) EXPECT_EQ(log.Take(c.level, c.message), c.line) << c.message;
  // The next piece may have the same fault: it is told again, under its name.
  log.Begin("MIDI/LUVA2.MID");
  EXPECT_EQ(log.Take(Level::Error, "Failed to seek position in file"),
            "music: MIDI/LUVA2.MID: fluidsynth error: Failed to seek position in file\n");
  EXPECT_EQ(log.Take(Level::Error, "Failed to seek position in file"), "");
}

TEST(SynthLog, MessagesPastTheBoundEndInOneLineUntilTheNextPiece) {
  using Level = plat::SynthLog::Level;
  plat::SynthLog log;
  log.Begin("a.mid");
  auto message = [](size_t i) { return "fault at tick " + std::to_string(i); };
  for (size_t i = 0; i < plat::SynthLog::kMaxDistinct; ++i)
    EXPECT_NE(log.Take(Level::Error, message(i).c_str()), "") << i;
  EXPECT_EQ(log.Take(Level::Error, message(plat::SynthLog::kMaxDistinct).c_str()),
            "music: a.mid: further messages of the synth are not shown\n");
  EXPECT_EQ(log.Take(Level::Error, message(plat::SynthLog::kMaxDistinct + 1).c_str()), "");
  EXPECT_EQ(log.Take(Level::Error, message(0).c_str()), "");
  log.Begin("b.mid");
  EXPECT_EQ(log.Take(Level::Error, message(0).c_str()), "music: b.mid: fluidsynth error: fault at tick 0\n");
}

// While a soundfont loads the synth's errors are kept, not printed, for the
// line that says why it would not load; then it speaks as before.
TEST(SynthLog, WhileHeldNothingIsSaidAndTheErrorsAreKeptInOrder) {
  using Level = plat::SynthLog::Level;
  plat::SynthLog log;
  log.Begin("a.mid");
  log.Hold();
  EXPECT_EQ(log.Take(Level::Error, "size mismatch"), "");
  EXPECT_EQ(log.Take(Level::Warning, "odd preset"), "");
  EXPECT_EQ(log.Take(Level::Panic, "out of memory"), "");
  EXPECT_EQ(log.Take(Level::Error, "size mismatch"), "");
  EXPECT_EQ(log.Release(), (std::vector<std::string>{"size mismatch", "out of memory", "size mismatch"}));
  EXPECT_EQ(log.Take(Level::Error, "size mismatch"), "music: a.mid: fluidsynth error: size mismatch\n");
  log.Hold();
  EXPECT_EQ(log.Release(), std::vector<std::string>{});
}

// The pieces the player would play as silence never reach it (the check
// refuses them with a line of ours); one it plays and speaks about as it
// goes is said once under its name, however often the game loops it.
TEST_F(Synth, APieceThePlayerSpeaksAboutSaysEachLineOnceWhileItIsOn) {
  const std::string warned = TempFile(folder_, "warned.mid", Warned());
  const std::string line = "Instrument not found on channel 0 [bank=5 prog=0], substituted [bank=0 prog=0]";
  testing::internal::CaptureStderr();
  ASSERT_TRUE(synth_.Open(warned));
  synth_.SeekStart();
  synth_.Play();
  // Three seconds of frames, the piece looped as the game loops its music:
  // each time it is played the synth speaks again, tells the end, and the
  // piece is started over.
  int loops = 0;
  double loudest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    loudest = std::max(loudest, Rms(Render(1.0 / 60)));
    if (synth_.TakeFinished()) {
      ++loops;
      synth_.SeekStart();
      synth_.Play();
    }
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_GE(loops, 3);
  EXPECT_GT(loudest, 300.0);
  EXPECT_EQ(Count(said, line), 1u) << said;
  EXPECT_EQ(Count(said, "music: " + warned + ": fluidsynth warning: " + line + "\n"), 1u) << said;
  // Every line the synth printed is one of its own, under the piece's name.
  EXPECT_EQ(Count(said, "\n"), Count(said, "music: " + warned + ": ")) << said;

  // A good piece after it plays as usual.
  ASSERT_TRUE(synth_.Open(piece_));
  ASSERT_TRUE(synth_.SeekStart());
  ASSERT_TRUE(synth_.Play());
  EXPECT_GT(Rms(Render(0.4)), 300.0);
}

}  // namespace
