// Sound packs and streams: the bytes a folder of WAV files packs into, pack
// sounds loaded by name, streams refilled chunk by chunk across their loop
// point and to their end, and crafted packs refused with the sound table as
// it was.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/load_failure.h"
#include "tests/engine/pack_builder_fixture.h"
#include "tests/engine/sound_fixture.h"
#include "tests/run_alone.h"

namespace {

using namespace soundtest;

// A format block as the pack stores it: the 16 format bytes, the extra
// size, the extra bytes.
Bytes Block(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& extra = {}) {
  Bytes b = Fmt(tag, channels, rate, bits);
  Put16(b, static_cast<uint32_t>(extra.size()));
  b.insert(b.end(), extra.begin(), extra.end());
  return b;
}

Bytes PackEntry(const std::string& name, const Bytes& format, const Bytes& data, int64_t dataSize = -1,
                int64_t formatSize = -1) {
  Bytes b;
  Put32(b, dataSize >= 0 ? static_cast<uint32_t>(dataSize) : static_cast<uint32_t>(data.size()));
  for (char c : name) b.push_back(static_cast<uint8_t>(c));
  b.push_back(0);
  Put32(b, formatSize >= 0 ? static_cast<uint32_t>(formatSize) : static_cast<uint32_t>(format.size()));
  b.insert(b.end(), format.begin(), format.end());
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// n bytes that tell their own place, never two equal neighbours in a row.
Bytes Counting(size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xff);
  return b;
}

class SoundPack : public Sound {
 protected:
  SoundPack() { zuSound::packPath.clear(); }

  Bytes ReadFile(const std::string& name) {
    std::ifstream in(dir_ + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  bool Reported(const std::string& text) const {
    for (const auto& r : reports_)
      if (r.find(text) != std::string::npos) return true;
    return false;
  }
  // A pack of one entry of `seconds` of 16-bit mono at 4000 Hz (8000 bytes a second).
  Bytes LongData(double seconds) { return Counting(static_cast<size_t>(seconds * 8000)); }
  void WritePack(const std::vector<Bytes>& entries) {
    Bytes all;
    for (const auto& e : entries) all.insert(all.end(), e.begin(), e.end());
    Write("music.pak", all);
    zuSound::SetPackFile("music.pak");
  }

  // The bytes of the buffer from `offset`, n of them, read round its end.
  Bytes BufferBytes(int sound, uint32_t offset, uint32_t n) {
    plat::Mixer& m = plat::mixer();
    const plat::SoundBuffer b = zuSound::objects[sound].buffers[0];
    uint8_t *p1, *p2;
    uint32_t n1, n2;
    Bytes out;
    if (!m.Lock(b, offset, n, &p1, &n1, &p2, &n2)) return out;
    out.assign(p1, p1 + n1);
    if (p2) out.insert(out.end(), p2, p2 + n2);
    m.Unlock(b);
    return out;
  }

  // Plays the stream as a device would hear it, each refill point reached in
  // turn: what the buffer held from its start, then every chunk written.
  // Stops when the stream stops itself or after `maxRefills`.
  struct Heard {
    Bytes bytes;
    std::vector<uint32_t> chunks;
    bool stoppedItself = false;
  };
  Heard Listen(int sound, int maxRefills) {
    Heard h;
    zuSound::zuSoundStream& s = zuSound::objects[sound].stream;
    const plat::SoundBuffer b = zuSound::objects[sound].buffers[0];
    h.bytes = BufferBytes(sound, 0, s.halfSize);
    for (int i = 0; i < maxRefills; ++i) {
      plat::mixer().SetPosition(b, s.refillMark);
      const uint32_t at = s.writeOffset;
      EXPECT_EQ(zuSound::Streaming(), 1);
      if (!plat::mixer().Playing(b)) {
        h.stoppedItself = true;
        break;
      }
      const uint32_t n = (s.writeOffset + s.bufferSize - at) % s.bufferSize;
      h.chunks.push_back(n);
      const Bytes chunk = BufferBytes(sound, at, n);
      h.bytes.insert(h.bytes.end(), chunk.begin(), chunk.end());
    }
    return h;
  }
  static Bytes Slice(const Bytes& b, size_t from, size_t to) { return Bytes(b.begin() + from, b.begin() + to); }
};

TEST_F(SoundPack, AFolderPacksIntoNamedEntriesThatLoadByAnyCase) {
  std::filesystem::create_directories(dir_ + "WAVS");
  Write("WAVS/shot.wav", GoodWav(300));
  Write("WAVS/bom.wav", GoodWav(500));
  Write("WAVS/readme.txt", {'x'});
  EXPECT_EQ(zuSound::Convert("fx.pak", "WAVS", 1), 1);
  const Bytes pack = ReadFile("fx.pak");
  // BOM.WAV first: 1000 sample bytes, its name, an 18-byte PCM block, the samples.
  ASSERT_GE(pack.size(), 4u + 8 + 4 + 18);
  EXPECT_EQ(pack[0] | (pack[1] << 8), 1000);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&pack[4])), "BOM.WAV");
  EXPECT_EQ(pack[12], 18);
  const size_t second = 4 + 8 + 4 + 18 + 1000;
  ASSERT_EQ(pack.size(), second + 4 + 9 + 4 + 18 + 600);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&pack[second + 4])), "SHOT.WAV");

  zuSound::SetPackFile("fx.pak");
  const int n = zuSound::LoadPack("Shot.wav", 3);
  ASSERT_GE(n, 0);
  EXPECT_EQ(zuSound::objects[n].fromPack, 1);
  EXPECT_EQ(zuSound::objects[n].mixCount, 3);
  EXPECT_EQ(zuSound::objects[n].stream.entrySize, 0u);
  EXPECT_EQ(BufferBytes(n, 0, 600), Samples(300));
  EXPECT_EQ(zuSound::Convert("fx.pak", "NOWHERE", 1), 1);
  EXPECT_TRUE(ReadFile("fx.pak").empty());
}

TEST_F(SoundPack, AnEntryWithALongerFormatBlockIsSkippedOnTheWay) {
  WritePack({PackEntry("ADPCM.WAV", Block(2, 1, 8000, 4, {1, 2, 3, 4}), Counting(100)),
             PackEntry("PCM.WAV", Block(1, 1, 22050, 16), Samples(50))});
  const int n = zuSound::LoadPack("pcm.wav", 1);
  ASSERT_GE(n, 0);
  EXPECT_EQ(BufferBytes(n, 0, 100), Samples(50));
}

TEST_F(SoundPack, ShortEntriesLoadWholeAndLongOnesStream) {
  WritePack({PackEntry("FOUR.WAV", Block(1, 1, 4000, 16), LongData(4.9)),
             PackEntry("FIVE.WAV", Block(1, 1, 4000, 16), LongData(5))});
  const int four = zuSound::LoadStream("four.wav", 0);
  ASSERT_GE(four, 0);
  EXPECT_EQ(zuSound::objects[four].stream.entrySize, 0u);
  EXPECT_EQ(zuSound::objects[four].mixCount, 1);
  const int five = zuSound::LoadStream("five.wav", 0);
  ASSERT_GE(five, 0);
  const zuSound::zuSoundStream& s = zuSound::objects[five].stream;
  EXPECT_EQ(s.entrySize, 40000u);
  EXPECT_EQ(s.halfSize, 16000u);
  EXPECT_EQ(s.bufferSize, 32000u);
  EXPECT_EQ(plat::mixer().Size(zuSound::objects[five].buffers[0]), 32000u);
  EXPECT_EQ(zuSound::objects[five].echoCount, -1);
}

TEST_F(SoundPack, AStreamPlayedOnceEndsWithSilenceAndStopsItself) {
  const Bytes data = LongData(10);
  WritePack({PackEntry("LONG.WAV", Block(1, 1, 4000, 16), data)});
  const int n = zuSound::LoadStream("LONG.WAV", 0);
  ASSERT_GE(n, 0);
  zuSound::Play(n, -1);
  const Heard h = Listen(n, 20);
  EXPECT_EQ(h.chunks, (std::vector<uint32_t>{16000, 16000, 16000, 8000, 8000, 16000}));
  EXPECT_TRUE(h.stoppedItself);
  ASSERT_EQ(h.bytes.size(), 80000u + 16000);
  EXPECT_EQ(Slice(h.bytes, 0, 80000), data);
  EXPECT_EQ(Slice(h.bytes, 80000, 96000), Bytes(16000, 0));
  // Played again, it starts from its beginning.
  zuSound::Play(n, -1);
  EXPECT_EQ(BufferBytes(n, 0, 16000), Slice(data, 0, 16000));
  EXPECT_TRUE(plat::mixer().Playing(zuSound::objects[n].buffers[0]));
}

TEST_F(SoundPack, ALoopingStreamGoesOnFromItsLoopPointSampleForSample) {
  const Bytes data = LongData(9);
  WritePack({PackEntry("LOOP.WAV", Block(1, 1, 4000, 16), data)});
  const int n = zuSound::LoadStream("loop.wav", 16001);  // rounded down to a whole sample
  ASSERT_GE(n, 0);
  zuSound::PlayLoop(n, -1);
  const Heard h = Listen(n, 7);
  EXPECT_FALSE(h.stoppedItself);
  EXPECT_EQ((std::vector<uint32_t>(h.chunks.begin(), h.chunks.begin() + 4)),
            (std::vector<uint32_t>{16000, 16000, 12000, 12000}));
  Bytes expected = data;
  expected.insert(expected.end(), data.begin() + 16000, data.end());
  ASSERT_GE(h.bytes.size(), 72000u + 40000);
  EXPECT_EQ(Slice(h.bytes, 0, 72000 + 40000), Slice(expected, 0, 72000 + 40000));
}

TEST_F(SoundPack, ChunksKeepToWholeStereoFrames) {
  // 16-bit stereo at 1000 Hz: 4000 bytes a second, frames of 4 bytes; the
  // last two chunks share 12004 bytes.
  const Bytes data = Counting(20004);
  WritePack({PackEntry("ST.WAV", Block(1, 2, 1000, 16), data)});
  const int n = zuSound::LoadStream("ST.WAV", 0);
  ASSERT_GE(n, 0);
  zuSound::PlayLoop(n, -1);
  const Heard h = Listen(n, 6);
  for (uint32_t c : h.chunks) EXPECT_EQ(c % 4, 0u) << c;
  ASSERT_GE(h.chunks.size(), 3u);
  EXPECT_EQ(h.chunks[0], 6000u);
  EXPECT_EQ(h.chunks[1], 6004u);
  EXPECT_EQ(h.chunks[2], 8000u);
  EXPECT_EQ(Slice(h.bytes, 0, 20004), data);
}

TEST_F(SoundPack, AStreamStopsItselfWhilePlayingOnTheMixer) {
  WritePack({PackEntry("REAL.WAV", Block(1, 1, 4000, 16), Samples(20000))});
  const int n = zuSound::LoadStream("REAL.WAV", 0);
  ASSERT_GE(n, 0);
  zuSound::Play(n, -1);
  int frames = 0;
  int loudFrames = 0;
  while (plat::mixer().Playing(zuSound::objects[n].buffers[0]) && frames < 60 * 20) {
    if (Peak(Render(735)) > 1000) ++loudFrames;
    zuSound::Streaming();
    ++frames;
  }
  // Five seconds of sound, then a refill of silence and a stop at the next refill point.
  EXPECT_GE(loudFrames, 60 * 5 - 2);
  EXPECT_LE(loudFrames, 60 * 5 + 2);
  EXPECT_LT(frames, 60 * 10);
}

TEST_F(SoundPack, PackSoundsAndStreamsComeBackAfterAFormatChange) {
  WritePack({PackEntry("LOOP.WAV", Block(1, 1, 4000, 16), LongData(6)),
             PackEntry("HIT.WAV", Block(1, 1, 22050, 16), Samples(40))});
  const int stream = zuSound::LoadStream("LOOP.WAV", 8000);
  const int hit = zuSound::LoadPack("HIT.WAV", 2);
  ASSERT_GE(stream, 0);
  ASSERT_GE(hit, 0);
  zuSound::SetPackFile("elsewhere.pak");
  ASSERT_EQ(zuSound::SelectFormat(2, 44, 16), 1);
  EXPECT_EQ(zuSound::objects[stream].stream.entrySize, 48000u);
  EXPECT_EQ(zuSound::objects[stream].stream.loopStart - zuSound::objects[stream].stream.dataStart, 8000);
  EXPECT_EQ(zuSound::objects[hit].mixCount, 2);
  EXPECT_EQ(BufferBytes(hit, 0, 80), Samples(40));
  EXPECT_EQ(zuSound::packPath, dir_ + "elsewhere.pak");
}

TEST_F(SoundPack, CraftedPacksAreRefusedAndLeaveTheTableAsItWas) {
  const Bytes pcm = Block(1, 1, 4000, 16);
  Bytes extraPast = Fmt(2, 1, 4000, 4);
  Put16(extraPast, 5);  // five extra bytes claimed, one present
  extraPast.push_back(1);
  Bytes longName;
  Put32(longName, 2);
  longName.insert(longName.end(), 300, 'A');
  const char* damaged = "damaged pack: the entry at byte 0 runs past its end or has no proper name";
  // reason: why the stream is refused, as the error stream says it.
  struct Case {
    const char* what;
    Bytes pack;
    int loopOffset;
    const char* reason;
  } cases[] = {
      {"samples cut short", PackEntry("A.WAV", pcm, Counting(10), 1000), 0,
       "sound data cut short (1000 bytes, 10 bytes left)"},
      {"huge sample size", PackEntry("A.WAV", pcm, Counting(10), 0xFFFFFFF0), 0,
       "sound data too large (4294967280 bytes, at most 268435455)"},
      {"huge format size", PackEntry("A.WAV", pcm, Counting(10), -1, 0x7FFFFFFF), 0,
       "format block cut short (2147483647 bytes, 28 bytes left)"},
      {"format block shorter than its fields", PackEntry("A.WAV", Bytes(pcm.begin(), pcm.begin() + 16), {}), 0,
       "format block too short (16 bytes)"},
      {"extra bytes past the block", PackEntry("A.WAV", extraPast, {}), 0, "format extension runs past its block"},
      {"no terminator", Bytes{10, 0, 0, 0, 'A', '.', 'W', 'A', 'V'}, 0, damaged},
      {"name past the longest", longName, 0, damaged},
      {"no such entry", PackEntry("B.WAV", pcm, LongData(6)), 0, "no such entry"},
      {"no byte rate", PackEntry("A.WAV", Block(1, 1, 0, 16), LongData(6)), 0,
       "no byte rate or block align to stream by"},
      {"loop point past the end", PackEntry("A.WAV", pcm, LongData(6)), 48000,
       "loop point 48000 outside the entry (48000 bytes)"},
      {"negative loop point", PackEntry("A.WAV", pcm, LongData(6)), -2,
       "loop point -2 outside the entry (48000 bytes)"},
  };
  zuSound::ErrorBeep();  // the error box's own tone is made on first use
  const int buffers = plat::mixer().BufferCount();
  for (const Case& c : cases) {
    WritePack({c.pack});
    reports_.clear();
    const auto said =
        loadtest::StderrLines([&] { EXPECT_EQ(zuSound::LoadStream("A.WAV", c.loopOffset), -1) << c.what; });
    loadtest::ExpectLineThenBox(said, "sound: cannot load A.WAV from " + dir_ + "music.pak: " + c.reason,
                                "zuSound::LoadStream : WAVEファイルを読み込めません");
    if (c.loopOffset == 0) {
      EXPECT_EQ(zuSound::LoadPack("A.WAV", 1), -1) << c.what;
    }
    EXPECT_TRUE(Reported("WAVEファイルを読み込めません")) << c.what;
    for (const auto& o : zuSound::objects) ASSERT_EQ(o.inUse, 0) << c.what;
    EXPECT_EQ(plat::mixer().BufferCount(), buffers) << c.what;
  }
  reports_.clear();
  EXPECT_EQ(zuSound::LoadPack("A_NAME_THAT_RUNS_PAST_THIRTY_CHARS.WAV", 1), -1);
  EXPECT_TRUE(Reported("zuSound::LoadPack : ファイル名が長すぎます"));
  zuSound::packPath.clear();
  EXPECT_EQ(zuSound::LoadStream("A.WAV", 0), -1);
  EXPECT_TRUE(Reported("zuSound::LoadStream : パックファイル名が指定されていません"));
}

TEST_F(SoundPack, AStreamWhosePackHasGoneReportsAtItsRefillAndPlaysOn) {
  WritePack({PackEntry("GONE.WAV", Block(1, 1, 4000, 16), LongData(6))});
  const int n = zuSound::LoadStream("GONE.WAV", 0);
  ASSERT_GE(n, 0);
  zuSound::PlayLoop(n, -1);
  std::filesystem::remove(dir_ + "music.pak");
  reports_.clear();
  const auto said = loadtest::StderrLines([] { EXPECT_EQ(zuSound::Streaming(), 0); });
  EXPECT_TRUE(Reported("zuSound::Streaming : パックファイル名が指定されていません"));
  loadtest::ExpectLineThenBox(said, "sound: cannot load GONE.WAV from " + dir_ + "music.pak: No such file or directory",
                              "zuSound::Streaming : パックファイル名が指定されていません");
  EXPECT_TRUE(plat::mixer().Playing(zuSound::objects[n].buffers[0]));
}

// The listing of a folder that loses the file `listedThenGone` once it has
// been listed to its end: a file removed between the listing and its read.
std::string listedThenGone;
dirent* LosesAFileOnceListed(void* dir) {
  dirent* e = ::readdir(static_cast<DIR*>(dir));
  if (!e && !listedThenGone.empty()) {
    const int error = errno;
    ::unlink(listedThenGone.c_str());
    listedThenGone.clear();
    errno = error;
  }
  return e;
}

// A build that fails, for whatever cause, returns 0 and leaves the old pack
// byte for byte as it was, with deleteFirst 1 or 0, and no file of its own
// beside it: the new pack is made beside the old one and takes its place
// only when whole. A file that cannot be read (damaged, a FIFO, a folder at
// its name, one shut to the reader, one gone since the listing, any in a
// folder that can be listed but not entered) fails it with its box. So does
// a name longer than a load can ask for (30 bytes; a sound entry's longer
// than 127 would also break the reader's walk for every entry after it),
// after the line that names the file, before anything is written. A write
// that fails (here past the file size limit) says so by the 0 alone. A
// build that returns 1 makes a pack whose every entry loads: a name of 30
// bytes, and with deleteFirst 0 the old pack's entry before the new ones.
// Every case is the bad file after a good A.ext, whose entry a build that
// wrote as it went has made by then. As root the builds run as another user,
// whom a file's or a folder's mode shuts out.
using packtest::PackBuilders;
TEST_F(PackBuilders, AFailedBuildKeepsTheOldPackAndABuiltOneLoadsWhole) {
  enum Bad { kNothing, kDamaged, kFifo, kFolder, kShut, kGone, kUnentered, kLong, kOverLong, kWriteFails };
  const std::string name30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.ext", name31 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1.ext";
  const std::string name128 = std::string(124, 'L') + ".ext";
  const struct Case {
    const char* what;
    Bad bad;
  } cases[] = {
      {"nothing bad", kNothing},
      {"a damaged file", kDamaged},
      {"a FIFO", kFifo},
      {"a folder at the name", kFolder},
      {"a file of mode 000", kShut},
      {"a file removed after the listing", kGone},
      {"a folder that can be listed but not entered", kUnentered},
      {"a name of 31 bytes", kLong},
      {"a name of 128 bytes", kOverLong},
      {"a write past the file size limit", kWriteFails},
  };
  const bool drop = alone::MustDrop();
  if (drop) {
    ASSERT_EQ(::chown(dir_.c_str(), alone::kNobody, alone::kNobody), 0);
  }
  int row = 0;
  for (const packtest::Builder& b : packtest::Builders()) {
    // The old pack: a pack of one entry, OLD.EXT 1.
    Write(Named(b, "OLD/OLD.ext"), b.file(1));
    ASSERT_EQ(b.convert("old.pak", "OLD", 1), 1);
    const Bytes old = Read("old.pak");
    ASSERT_EQ(Entries(old, b.entry), std::vector<std::string>{Named(b, "OLD.EXT 1")});
    for (const Case& c : cases)
      for (const int deleteFirst : {1, 0}) {
        SCOPED_TRACE(std::string(b.what) + ", " + c.what + ", deleteFirst " + std::to_string(deleteFirst));
        const std::string folder = "F" + std::to_string(row++);
        const std::string in = dir_ + folder + "/";
        Write(folder + "/" + Named(b, "A.ext"), b.file(2));
        // The second file, the bad one but where nothing is bad.
        const std::string badName = Named(b, c.bad == kNothing    ? name30
                                             : c.bad == kLong     ? name31
                                             : c.bad == kOverLong ? name128
                                                                  : "B.ext");
        const std::string bad = in + badName;
        switch (c.bad) {
          case kDamaged:
            Write(folder + "/" + badName, b.broken);
            break;
          case kFifo:
            ASSERT_EQ(::mkfifo(bad.c_str(), 0644), 0);
            break;
          case kFolder:
            std::filesystem::create_directory(bad);
            break;
          case kWriteFails:
            Write(folder + "/" + badName, b.file(1000));
            break;
          default:
            Write(folder + "/" + badName, b.file(3));
            break;
        }
        if (c.bad == kShut) {
          ASSERT_EQ(::chmod(bad.c_str(), 0), 0);
        }
        // The folder the build itself removes a file from, or one its mode
        // shuts, is the builder's own.
        if (drop && (c.bad == kGone || c.bad == kUnentered)) {
          ASSERT_EQ(::chown((dir_ + folder).c_str(), alone::kNobody, alone::kNobody), 0);
        }
        if (c.bad == kUnentered) {
          ASSERT_EQ(::chmod((dir_ + folder).c_str(), 0600), 0);
        }
        Write("out.pak", old);
        const std::vector<std::string> before = Listing();
        const alone::Run run = alone::RunAlone(
            [&] {
              if (c.bad == kGone) {
                listedThenGone = bad;
                plat::SetReadDirForTest(LosesAFileOnceListed);
              }
              if (c.bad == kWriteFails) {
                // Far more than the old pack and A.ext, far less than B.ext.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{1024, 1024};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return -1;
              }
              return b.convert("out.pak", folder.c_str(), deleteFirst);
            },
            drop);
        ::chmod((dir_ + folder).c_str(), 0755);
        if (run.CouldNotDrop()) GTEST_SKIP() << "cannot become uid " << alone::kNobody << " to be shut out";
        ASSERT_TRUE(run.Finished()) << run.How();
        EXPECT_EQ(Listing(), before) << "a file of the build's own left behind";
        const Bytes now = Read("out.pak");
        if (c.bad != kNothing) {
          EXPECT_EQ(run.result, 0);
          EXPECT_TRUE(now == old) << "the old pack changed: " << ::testing::PrintToString(Entries(now, b.entry));
          const std::string said =
              c.bad == kLong || c.bad == kOverLong
                  ? std::string(b.what) + ": cannot load " + bad + ": its name is " + std::to_string(badName.size()) +
                        " bytes long, longer than the 30 a load can ask for\n" + Box(b, "Convert", b.nameTooLong) + "\n"
              : c.bad == kWriteFails ? ""
                                     : Box(b, "AppendToPack") + "\n";
          EXPECT_EQ(run.err, said);
          continue;
        }
        // Built: every entry there and every one loading.
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.err, "");
        std::vector<std::string> want = {Named(b, "A.EXT 2"), Named(b, "ABCDEFGHIJKLMNOPQRSTUVWXYZ.EXT 3")};
        if (!deleteFirst) want.insert(want.begin(), Named(b, "OLD.EXT 1"));
        const std::vector<std::string> entries = Entries(now, b.entry);
        ASSERT_EQ(entries, want);
        std::vector<std::string> names;
        for (const std::string& e : entries) names.push_back(e.substr(0, e.rfind(' ')));
        const alone::Run load = alone::RunAlone([&] { return b.loads(backend_, "out.pak", names) ? 1 : 0; });
        ASSERT_TRUE(load.Finished()) << load.How();
        EXPECT_EQ(load.result, 1) << load.err;
      }
  }
}

// An append of a file that is not there fails with its box and writes
// nothing.
TEST_F(PackBuilders, AnAppendOfAFileThatIsNotThereWritesNothing) {
  for (const packtest::Builder& b : packtest::Builders()) {
    SCOPED_TRACE(b.what);
    WriteOld("out.pak");
    int result = -1;
    const auto said = loadtest::StderrLines([&] { result = b.append("out.pak", Named(b, "F/MISSING.EXT").c_str()); });
    EXPECT_EQ(Outcome(b, result, "out.pak"), "0: old");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], Box(b, "AppendToPack"));
  }
}

}  // namespace
