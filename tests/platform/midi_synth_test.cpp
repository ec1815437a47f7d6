// The real sequencer without a device: the soundfont lookup, a short piece
// rendered through the synth into a mixer with its end noticed once, pieces
// that cannot be read, and what the synth says about a malformed one.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/sdl/sdl_audio.h"
#include "tools/headless/harness.h"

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

  ::alarm(20);  // an open that waits for the pipe's writer ends the test here
  // Every kind of candidate that cannot be used is passed over in silence.
  const std::vector<std::string> candidates = {"/nonexistent/x.sf2", fifo, link, dir, wave, tiny, a, b};
  testing::internal::CaptureStderr();
  EXPECT_EQ(plat::FindSoundFont("", candidates), a);
  EXPECT_EQ(plat::FindSoundFont(nullptr, {b}), b);
  EXPECT_EQ(plat::FindSoundFont(nullptr, {"/nonexistent/x.sf2", "/tmp", fifo}), "");
  EXPECT_EQ(plat::FindSoundFont(nullptr, {dls}), dls);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // A usable override wins, under the name it is found by.
  for (const std::string& own : {b, dls}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(plat::FindSoundFont(own.c_str(), candidates), own);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(plat::FindSoundFont((folder.Dir() + "B.SF2").c_str(), candidates), b);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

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
    testing::internal::CaptureStderr();
    EXPECT_EQ(plat::FindSoundFont(c.path.c_str(), candidates), a) << c.path;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), said + "; using the installed soundfont " + a + "\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(plat::FindSoundFont(c.path.c_str(), {"/nonexistent/x.sf2", dir}), "") << c.path;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), said + "\n");
  }
  ::alarm(0);

  ::setenv("MOKSELA_SOUNDFONT", b.c_str(), 1);
  EXPECT_EQ(plat::FindSoundFont(), b);
  ::unsetenv("MOKSELA_SOUNDFONT");
  EXPECT_EQ(plat::FindSoundFont(), plat::FindSoundFont(nullptr, plat::SoundFontCandidates()));
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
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

// A MIDI file whose header counts `tracks` tracks (format 0 for one, else
// 1; 480 ticks a beat), followed by the chunks.
std::vector<uint8_t> Smf(uint8_t tracks, const std::vector<std::vector<uint8_t>>& chunks) {
  const uint8_t format = tracks == 1 ? 0 : 1;
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, format, 0, tracks, 0x01, 0xE0};
  for (const auto& c : chunks) file.insert(file.end(), c.begin(), c.end());
  return file;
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

// A piece whose second track is looked for past a chunk that is no track
// and gives a length that the reader takes as a step back past the start of
// the file: the player fails to read it again on every block it renders.
// (Its first track has notes: a piece with none is refused before the
// player sees it.)
std::vector<uint8_t> Malformed() { return Smf(2, {Chunk("MTrk", ChordTrack(480)), Chunk("JUNK", {0, 0}, 0x80000000)}); }

double Rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += double(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

class Synth : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string sf = plat::FindSoundFont();
    if (sf.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    ASSERT_TRUE(synth_.Start(44100, sf));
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

// A piece the player would take and play in silence, saying nothing, is
// refused like an unreadable one: one line naming it and why, on each open.
// Pieces with something to play, however their notes are spelled, are not.
TEST(MidiPiece, APieceWithNoNotesToPlayIsRefusedWithItsNameAndWhy) {
  headless::TempFolder folder("silent");
  const std::vector<uint8_t> tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00};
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
      {"header.mid", Smf(1, {}), "no notes"},
      {"endless.mid", Smf(1, {Chunk("MTrk", ChordTrack(480), 0xffffffff)}), "a track runs past the end of the file"},
      {"hushed.mid", Smf(2, {Chunk("MTrk", tempo), Chunk("MTrk", hushed)}), "no notes"},
      {"uncounted.mid", Smf(0, {Chunk("MTrk", ChordTrack(480))}), "no notes"},
      {"chord.mid", Chord(480), ""},
      {"conducted.mid", Smf(2, {Chunk("MTrk", tempo), Chunk("XTRA", {1, 2, 3}), Chunk("MTrk", running)}), ""},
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

TEST_F(Synth, AMalformedPieceSaysEachFaultOnceWhileItIsOn) {
  const std::string bad = TempFile(folder_, "bad.mid", Malformed());
  testing::internal::CaptureStderr();
  synth_.Open(bad);
  synth_.SeekStart();
  synth_.Play();
  // Three seconds of frames, the piece looped as the game loops its music:
  // the player fails at once, tells the end, and is started over.
  for (int frame = 0; frame < 180; ++frame) {
    Render(1.0 / 60);
    if (synth_.TakeFinished()) {
      synth_.SeekStart();
      synth_.Play();
    }
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Count(said, "Failed to seek position in file"), 1u) << said;
  EXPECT_EQ(Count(said, "music: " + bad + ": fluidsynth error: Failed to seek position in file\n"), 1u) << said;
  // Every line the synth printed is one of its own, under the piece's name.
  EXPECT_EQ(Count(said, "\n"), Count(said, "music: " + bad + ": ")) << said;

  // A good piece after it plays as usual.
  ASSERT_TRUE(synth_.Open(piece_));
  ASSERT_TRUE(synth_.SeekStart());
  ASSERT_TRUE(synth_.Play());
  EXPECT_GT(Rms(Render(0.4)), 300.0);
}

}  // namespace
