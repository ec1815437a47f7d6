// Sound objects and MIDI music on the headless platform: the WAV reader
// against small files written here, the table and its refusals, the
// duplicates, the setters, the echo, the path without an audio device, and
// the recorded MIDI calls with the completion notice.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "engine/system.h"
#include "game/shell/window_proc.h"
#include "platform/headless/headless.h"
#include "platform/mixer.h"
#include "tests/engine/load_failure.h"
#include "tests/engine/sound_fixture.h"
#include "tools/headless/script.h"

namespace {

using namespace soundtest;

// Each case writes its file under the lower-case name and loads it by the upper-case one. The
// result must be slot 0 every time, which holds only because the object is released at the end of
// each pass.
TEST_F(Sound, LoadsWavesWhateverTheirChunkOrderAndLetterCase) {
  struct Case {
    const char* what;
    Bytes file;
  } cases[] = {
      {"plain", GoodWav()},
      {"data before fmt", Riff({Chunk("data", Samples(500)), Chunk("fmt ", Fmt(1, 1, 22050, 16))})},
      {"chunks between, odd one padded", Riff({Chunk("LIST", Bytes(7, 'x')), Chunk("fmt ", Fmt(1, 1, 22050, 16)),
                                               Chunk("junk", Bytes(3, 0)), Chunk("data", Samples(500))})},
      {"fmt with an extension", Riff({Chunk("fmt ",
                                            [] {
                                              // Put16 appends two bytes to the format block. Here
                                              // they are a zero extension size, so the fmt chunk
                                              // grows from 16 to 18 bytes.
                                              Bytes f = Fmt(1, 1, 22050, 16);
                                              Put16(f, 0);
                                              return f;
                                            }()),
                                      Chunk("data", Samples(500))})},
      {"8-bit stereo", Riff({Chunk("fmt ", Fmt(1, 2, 11025, 8)), Chunk("data", Bytes(400, 0x80))})},
  };
  for (const Case& c : cases) {
    // Writing to the same name each pass replaces the previous case's file, so only this case's
    // layout is read.
    Write("SOUND/mixed.wav", c.file);  // asked for in capitals: found all the same
    int s = zuSound::LoadObject("SOUND/MIXED.WAV", 1);
    ASSERT_EQ(s, 0) << c.what;
    EXPECT_EQ(zuSound::objects[0].inUse, 1) << c.what;
    // The stored name is the one asked for, in capitals, not the spelling found on disk.
    EXPECT_STREQ(zuSound::objects[0].name, "SOUND/MIXED.WAV");
    EXPECT_EQ(zuSystem::errorFlag, 0) << c.what;
    // Freeing slot 0 lets the next case expect slot 0 again.
    zuSound::ReleaseObject(0);
  }
}

// ReadWave takes a full path, hence dir_ in front. LoadObject in the other tests is given paths
// relative to the test directory.
TEST_F(Sound, ReadWaveGivesTheFormatBlockAndTheSamples) {
  // A non-PCM-style block: tag 2, block align 256. Its 2-byte extension size of 4 plus four
  // extension bytes are appended below.
  Bytes ext = Fmt(2, 1, 22050, 4, 256);
  Put16(ext, 4);
  ext.insert(ext.end(), {1, 2, 3, 4});
  Write("SOUND/EXT.WAV", Riff({Chunk("fmt ", ext), Chunk("data", Bytes(10, 7))}));
  std::vector<uint8_t> format, data;
  int formatSize = -1, dataSize = -1;
  // formatSize and dataSize start at -1, so the checks below prove that ReadWave wrote them.
  ASSERT_EQ(zuSound::ReadWave((dir_ + "SOUND/EXT.WAV").c_str(), format, &formatSize, data, &dataSize), 0);
  // 16 base bytes + 2 for the extension size + 4 extension bytes = 22. The whole fmt chunk is
  // returned, not just its first 16 bytes.
  EXPECT_EQ(formatSize, 22);
  // Byte 16 is the low byte of the extension size written by Put16(ext, 4). Byte 21 is the last of
  // the inserted bytes {1, 2, 3, 4}.
  EXPECT_EQ(format[16], 4);
  EXPECT_EQ(format[21], 4);
  EXPECT_EQ(dataSize, 10);
  EXPECT_EQ(data, Bytes(10, 7));

  // The data chunk declares 1000 bytes, but far fewer follow, so the chunk overruns the file.
  Write("SOUND/BAD.WAV", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", Samples(10), 1000)}));
  EXPECT_EQ(zuSound::ReadWave((dir_ + "SOUND/BAD.WAV").c_str(), format, &formatSize, data, &dataSize), 1);
  // On refusal both buffers are emptied and both sizes zeroed, even though the previous call had
  // filled them.
  EXPECT_TRUE(format.empty());
  EXPECT_TRUE(data.empty());
  EXPECT_EQ(formatSize, 0);
  EXPECT_EQ(dataSize, 0);
  // Asked for, the refusal says why.
  std::string why;
  // The optional last argument receives the reason. 36 = 12 bytes of RIFF header + 8 of fmt chunk
  // header + 16 of fmt body, which is where the data chunk starts.
  EXPECT_EQ(zuSound::ReadWave((dir_ + "SOUND/BAD.WAV").c_str(), format, &formatSize, data, &dataSize, &why), 1);
  EXPECT_EQ(why, "the chunk at byte 36 runs past the end of the file");
}

// Each refusal keeps its box text and says first, on the error stream,
// which file and why: the reader's reason with the path it tried, or the
// mixer's with the sound's name.
TEST_F(Sound, MalformedWavesAreRefusedWithTheirErrorText) {
  const char* notFound = "error zuSound::LoadObject : WAVEリソースが見つかりません";
  const char* noBuffer = "error zuSound::LoadObject : サウンドバッファが生成できません";
  // Shared pieces for the cases: a 16-byte PCM fmt body, and 500 16-bit samples, which make 1000
  // data bytes.
  Bytes fmt = Fmt(1, 1, 22050, 16);
  Bytes data = Samples(500);
  Bytes good = GoodWav(500);
  // Extension size 100 while the chunk holds only 18 bytes, so the extension would run past the
  // chunk.
  Bytes extensionPastChunk = Fmt(2, 1, 22050, 4, 256);
  Put16(extensionPastChunk, 100);
  // A 16-byte fmt body with tag 2 and no extension-size field. It is refused, while tag 1 at 16
  // bytes loads.
  Bytes noExtensionSize = Fmt(2, 1, 22050, 4, 256);
  // Byte offsets in the reasons count from the file start. 12 is the first chunk after the RIFF
  // header, and 36 follows a 24-byte fmt chunk. 1020 = 12 + 8 + 1000 is where fmt begins when the
  // 1000-byte data chunk comes first.
  const char* pastFile = "the chunk at byte 36 runs past the end of the file";
  struct Case {
    const char* what;
    Bytes file;
    const char* report;
    std::string reason;
    uint64_t growTo = 0;                  // the file's size when it is to be longer than `file`
    std::vector<std::string> under = {};  // the names it stands under instead of BROKEN.WAV
  } cases[] = {
      {"missing file", {}, notFound, "No such file or directory"},
      {"two spellings, neither exact",
       good,
       notFound,
       "ambiguous: " + dir_ + "SOUND/Broken.wav and " + dir_ + "SOUND/broken.WAV match",
       0,
       {"SOUND/Broken.wav", "SOUND/broken.WAV"}},
      {"five bytes", Bytes{'R', 'I', 'F', 'F', 0}, notFound, "shorter than a RIFF header"},
      {"not RIFF",
       [&] {
         // Overwriting the fourth byte spoils the RIFF tag while leaving the rest of a good file
         // intact.
         Bytes b = good;
         b[3] = 'X';
         return b;
       }(),
       notFound, "not a RIFF WAVE file"},
      {"not WAVE", Riff({Chunk("fmt ", fmt), Chunk("data", data)}, "AVI "), notFound, "not a RIFF WAVE file"},
      {"no fmt", Riff({Chunk("data", data)}), notFound, "no fmt chunk"},
      {"no data", Riff({Chunk("fmt ", fmt)}), notFound, "no data chunk"},
      {"fmt of 14 bytes", Riff({Chunk("fmt ", Bytes(fmt.begin(), fmt.begin() + 14)), Chunk("data", data)}), notFound,
       "fmt chunk too short (14 bytes)"},
      {"fmt size past the end", Riff({Chunk("data", data), Chunk("fmt ", fmt, 0x7ffffff0)}), notFound,
       "the chunk at byte 1020 runs past the end of the file"},
      {"data size past the end", Riff({Chunk("fmt ", fmt), Chunk("data", data, 0xfffffff0)}), notFound, pastFile},
      {"truncated in the samples", Bytes(good.begin(), good.end() - 400), notFound, pastFile},
      {"truncated in a chunk header", Bytes(good.begin(), good.begin() + 40), notFound, "no data chunk"},
      {"skipped chunk past the end",
       Riff({Chunk("LIST", Bytes(4, 0), 0x7fffffff), Chunk("fmt ", fmt), Chunk("data", data)}), notFound,
       "the chunk at byte 12 runs past the end of the file"},
      {"RIFF size too small for its chunks", Riff({Chunk("fmt ", fmt), Chunk("data", data)}, "WAVE", 30), notFound,
       "no data chunk"},
      {"RIFF size cuts the data chunk", Riff({Chunk("fmt ", fmt), Chunk("data", data)}, "WAVE", 100), notFound,
       "the chunk at byte 36 runs past the end of the RIFF form"},
      {"extension past its chunk", Riff({Chunk("fmt ", extensionPastChunk), Chunk("data", data)}), notFound,
       "fmt extension runs past its chunk"},
      {"no extension size", Riff({Chunk("fmt ", noExtensionSize), Chunk("data", data)}), notFound,
       "fmt chunk has no extension size"},
      // The samples are there (a sparse file), but more than a buffer holds.
      {"data past what a buffer holds",
       Riff({Chunk("fmt ", fmt), Chunk("data", {}, int64_t{plat::kMaxBufferBytes} + 1)}, "WAVE", 0xffffffff), notFound,
       "sound data too large (268435456 bytes, at most 268435455)", 12 + 24 + 8 + uint64_t{plat::kMaxBufferBytes} + 1},
      {"format tag 3",
       Riff({Chunk("fmt ",
                   [] {
                     // Tag 3 with 32 bits and a zero extension size. It parses, so the refusal
                     // comes from the mixer, under the other box text.
                     Bytes f = Fmt(3, 1, 22050, 32);
                     Put16(f, 0);
                     return f;
                   }()),
             Chunk("data", data)}),
       noBuffer, "format the mixer cannot play (tag 3, channels 1, 22050 Hz, 32 bits, block align 4)"},
      {"zero channels", Riff({Chunk("fmt ", Fmt(1, 0, 22050, 16, 2)), Chunk("data", data)}), noBuffer,
       "format the mixer cannot play (tag 1, channels 0, 22050 Hz, 16 bits, block align 2)"},
      {"zero block align", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16, 0)), Chunk("data", data)}), noBuffer,
       "format the mixer cannot play (tag 1, channels 1, 22050 Hz, 16 bits, block align 0)"},
      {"24 bits", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 24)), Chunk("data", Bytes(300, 0))}), noBuffer,
       "format the mixer cannot play (tag 1, channels 1, 22050 Hz, 24 bits, block align 3)"},
      {"rate 0", Riff({Chunk("fmt ", Fmt(1, 1, 0, 16)), Chunk("data", data)}), noBuffer,
       "format the mixer cannot play (tag 1, channels 1, 0 Hz, 16 bits, block align 2)"},
      {"empty data", Riff({Chunk("fmt ", fmt), Chunk("data", {})}), noBuffer,
       "sound data of 0 bytes is not between one sample frame (2 bytes) and 268435455 bytes"},
  };
  // The beep's buffer is created before the baseline is taken. Otherwise the first case that beeps
  // would change the count.
  zuSound::ErrorBeep();  // the beep's own buffer exists from here on
  // Every refusal must leave the mixer with exactly this many buffers, so no partly built buffer
  // survives a failure.
  const int baseline = plat::mixer().BufferCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // reports_ is cleared so back() below can only be this case's report.
    reports_.clear();
    // The previous case's file is removed. The missing-file case relies on nothing being left
    // under this name.
    std::filesystem::remove(dir_ + "SOUND/BROKEN.WAV");
    for (const std::string& name : c.under) Write(name.c_str(), c.file);
    // An empty byte list means no file at all. Cases with alternative names write only those
    // spellings, never the exact one.
    if (!c.file.empty() && c.under.empty()) Write("SOUND/BROKEN.WAV", c.file);
    // The file grows sparsely to 12 + 24 + 8 + kMaxBufferBytes + 1 bytes, so the data chunk lies
    // wholly inside the file. With RIFF size 0xffffffff, only the buffer limit is left to refuse
    // it.
    if (c.growTo) std::filesystem::resize_file(dir_ + "SOUND/BROKEN.WAV", c.growTo);
    int result = 0;
    // Loaded with mix count 2, and stderr is captured for the line checked below.
    const auto said = loadtest::StderrLines([&] { result = zuSound::LoadObject("SOUND/BROKEN.WAV", 2); });
    EXPECT_EQ(result, -1) << c.what;
    ASSERT_FALSE(reports_.empty()) << c.what;
    EXPECT_EQ(reports_.back(), c.report) << c.what;
    // Reader refusals name the full path that was tried. Mixer refusals name the sound as it was
    // asked for.
    const std::string tried = c.report == notFound ? dir_ + "SOUND/BROKEN.WAV" : "SOUND/BROKEN.WAV";
    // The stderr line must come before the box text. substr drops the leading "error " so the box
    // text can be compared without it.
    loadtest::ExpectLineThenBox(said, "sound: cannot load " + tried + ": " + c.reason,
                                std::string(c.report).substr(std::strlen("error ")));
    // A refused load leaves slot 0 free.
    EXPECT_EQ(zuSound::objects[0].inUse, 0) << c.what;
    EXPECT_EQ(plat::mixer().BufferCount(), baseline) << c.what;
    // The alternative spellings are removed, so later cases are not ambiguous too.
    for (const std::string& name : c.under) std::filesystem::remove(dir_ + name);
  }
}

TEST_F(Sound, LoadRefusesTooManyDuplicatesLongNamesAndAFullTable) {
  // A mix count of 11 is refused. -11 is refused as well, so the sign does not get past the limit.
  EXPECT_EQ(zuSound::LoadObject("SOUND/GOOD.WAV", 11), -1);
  EXPECT_EQ(reports_.back(), "error zuSound::LoadObject : ミックス数が多過ぎます");
  EXPECT_EQ(zuSound::LoadObject("SOUND/GOOD.WAV", -11), -1);

  // 30 characters is the longest name accepted. The 31-character name two lines down is refused.
  const std::string name30 = "SOUND/ABCDEFGHIJKLMNOPQRST.WAV";  // 30 characters
  ASSERT_EQ(name30.size(), 30u);
  Write(name30, GoodWav(100));
  Write("SOUND/ABCDEFGHIJKLMNOPQRSTU.WAV", GoodWav(100));
  EXPECT_EQ(zuSound::LoadObject("SOUND/ABCDEFGHIJKLMNOPQRSTU.WAV", 1), -1);
  EXPECT_EQ(reports_.back(), "error zuSound::LoadObject : ファイル名またはリソース名が長すぎます");
  // The over-long name took no slot, so slot 0 is still free for the next load.
  EXPECT_EQ(zuSound::objects[0].inUse, 0);
  EXPECT_EQ(zuSound::LoadObject(name30.c_str(), 1), 0);

  // The same file loads into every remaining slot. Repeated names are not shared, and each load
  // takes the lowest free number in turn.
  for (int i = 1; i < zuSound::kObjectCount; ++i) ASSERT_EQ(zuSound::LoadObject(name30.c_str(), 1), i);
  EXPECT_EQ(zuSound::LoadObject(name30.c_str(), 1), -1);
  EXPECT_EQ(reports_.back(), "error zuSound::LoadObject : オブジェクト数が多過ぎます");
  // A freed slot is the next one taken.
  zuSound::ReleaseObject(33);
  EXPECT_EQ(zuSound::LoadObject(name30.c_str(), 1), 33);
}

TEST_F(Sound, ResourceFallbackReadsTheCanonicalImageWithinItsSize) {
  // BLOP is stored under a different resource type. LIAR is built with a stated size of 100000
  // that its 300 samples do not fill. STUB is 40 zero bytes.
  plat::SetSoundResources({{"BLIP", "WAVE", Canonical(Samples(300))},
                           {"BLOP", "RCDATA", Canonical(Samples(300))},
                           {"LIAR", "WAVE", Canonical(Samples(300), 100000)},
                           {"STUB", "WAVE", Bytes(40, 0)}});
  int blip = zuSound::LoadObject("BLIP", 1);
  // The lower-case "blop" still finds BLOP, and the RCDATA type is accepted as well as WAVE.
  int blop = zuSound::LoadObject("blop", 1);
  EXPECT_EQ(blip, 0);
  EXPECT_EQ(blop, 1);
  EXPECT_EQ(zuSound::objects[0].baseFrequency, 22050u);
  // 300 samples of 16-bit mono make the 600-byte buffer.
  EXPECT_EQ(plat::mixer().Size(zuSound::objects[0].buffers[0]), 600u);
  // An overstated size, a zero-filled image and an absent resource all give the same not-found
  // box.
  for (const char* bad : {"LIAR", "STUB", "NONE"}) {
    EXPECT_EQ(zuSound::LoadObject(bad, 1), -1) << bad;
    EXPECT_EQ(reports_.back(), "error zuSound::LoadObject : WAVEリソースが見つかりません") << bad;
  }
}

TEST_F(Sound, RoundRobinRestartsTheDuplicatesInTurn) {
  int s = LoadGood(3);
  ASSERT_EQ(s, 0);
  // One mixer buffer per duplicate, indexed by duplicate number.
  const int* b = zuSound::objects[s].buffers;
  auto& m = plat::mixer();
  // Each round starts the next duplicate and then mixes 10 output frames, so the three are started
  // at different times.
  for (int round = 0; round < 3; ++round) {
    zuSound::Play(s, -1);
    Render(10);
  }
  // Started 30, 20 and 10 output frames ago at half the output rate.
  EXPECT_EQ(m.Position(b[0]), 30u);
  EXPECT_EQ(m.Position(b[1]), 20u);
  EXPECT_EQ(m.Position(b[2]), 10u);
  zuSound::Play(s, -1);  // the fourth takes duplicate 0 again, from its start
  EXPECT_EQ(m.Position(b[0]), 0u);
  EXPECT_TRUE(m.Playing(b[0]));
  // The turn went 0, 1, 2, 0, so after the fourth play it points at 1.
  EXPECT_EQ(zuSound::objects[s].nextDuplicate, 1);
  // Count tallies identical reports. Every Play on object 0 logs the same line whichever duplicate
  // it takes.
  EXPECT_EQ(Count("sound play 0"), 4);

  zuSound::Play(s, 2);  // a given duplicate leaves the turn alone
  EXPECT_EQ(m.Position(b[2]), 0u);
  EXPECT_EQ(zuSound::objects[s].nextDuplicate, 1);
  // -1 stops every duplicate, not just one.
  zuSound::Stop(s, -1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(m.Playing(b[i]));
  // A zero peak over 100 frames means the mix is silent.
  EXPECT_EQ(Peak(Render(100)), 0);
}

// With a single duplicate, every Play has to reuse that one buffer.
TEST_F(Sound, OneDuplicateCutsItsOwnSoundAndLoopsUntilStopped) {
  int s = LoadGood(1);
  auto& m = plat::mixer();
  int b = zuSound::objects[s].buffers[0];
  zuSound::Play(s, -1);
  Render(1000);
  EXPECT_EQ(m.Position(b), 1000u);
  // A second Play rewinds the only buffer instead of finding another.
  zuSound::Play(s, -1);
  EXPECT_EQ(m.Position(b), 0u);
  Render(4000);  // 2000 frames at 22050 last 4000 output frames
  EXPECT_FALSE(m.Playing(b));
  // A plain Play clears looping, so the buffer stops at its end.
  EXPECT_EQ(zuSound::objects[s].looping, 0);

  zuSound::PlayLoop(s, -1);
  EXPECT_EQ(zuSound::objects[s].looping, 1);
  // 10000 output frames is well past the 4000 that one pass lasts, so it is still playing only
  // because it loops.
  Render(10000);
  EXPECT_TRUE(m.Playing(b));
  EXPECT_GT(Peak(Render(100)), 10000);
  EXPECT_EQ(reports_.back(), "sound loop 0");
  // Stopping duplicate 0 also rewinds it to position 0.
  zuSound::Stop(s, 0);
  EXPECT_FALSE(m.Playing(b));
  EXPECT_EQ(m.Position(b), 0u);
}

// A positive mix count leaves echo possible (echoCount 0). A negative count is stored by its
// magnitude with echoCount -1. A count of 1 is also -1, since there is no spare duplicate to echo
// on.
TEST_F(Sound, MixCountSignDecidesTheEcho) {
  EXPECT_EQ(zuSound::objects[LoadGood(3, "SOUND/A.WAV")].echoCount, 0);
  int minus = LoadGood(-3, "SOUND/B.WAV");
  EXPECT_EQ(zuSound::objects[minus].mixCount, 3);
  EXPECT_EQ(zuSound::objects[minus].echoCount, -1);
  int one = LoadGood(1, "SOUND/C.WAV");
  EXPECT_EQ(zuSound::objects[one].echoCount, -1);
  zuSound::Play(one, -2);  // like −1, arms nothing
  EXPECT_EQ(zuSound::objects[one].echoCount, -1);
  // With echo off, -2 still plays the sound normally.
  EXPECT_TRUE(plat::mixer().Playing(zuSound::objects[one].buffers[0]));
}

TEST_F(Sound, EchoPlaysCountEchoesAtFallingVolume) {
  int s = LoadGood(4);
  // -30 scales to -3000 on every duplicate, which the arming below then undoes.
  zuSound::SetVolume(s, -30, -1);
  zuSound::Play(s, -2);
  auto& o = zuSound::objects[s];
  EXPECT_EQ(o.echoCount, 1);
  EXPECT_EQ(o.volume[0], 0);  // the arming resets every duplicate
  reports_.clear();
  // 0.05 s per frame, so 20 frames cover one simulated second.
  frameDelta = 0.05f;
  std::vector<int> playsAt;
  for (int frame = 1; frame <= 20; ++frame) {
    size_t before = reports_.size();
    // 200 ms between echoes, 3 echoes and a volume step of 6. At 0.05 s a frame, 200 ms is 4
    // frames, so they sound at frames 4, 8 and 12.
    zuSound::UpdateEcho(s, 200, 3, 6);
    if (reports_.size() > before) playsAt.push_back(frame);
  }
  frameDelta = 0.0f;
  EXPECT_EQ(playsAt, (std::vector<int>{4, 8, 12}));
  // Each echo is 6 × 100 = 600 quieter than the one before, on duplicates 1 to 3 in turn.
  EXPECT_EQ(o.volume[1], -600);
  EXPECT_EQ(o.volume[2], -1200);
  EXPECT_EQ(o.volume[3], -1800);
  EXPECT_EQ(plat::mixer().Volume(o.buffers[3]), -1800);
  // The echo is spent after its third play, and no further calls sound.
  EXPECT_EQ(o.echoCount, 0);
}

TEST_F(Sound, SettersClampAndReachTheBuffers) {
  int s = LoadGood(2);
  auto& o = zuSound::objects[s];
  auto& m = plat::mixer();
  // The setters scale their arguments by 100. SetFrequency(10) gives 22050 + 1000 = 23050, and
  // AddPan(-5) gives -500. Results are clamped to 100..100000 Hz, ±10000 pan and -10000..0 volume.
  struct Case {
    const char* what;
    void (*call)(int);
    uint32_t frequency;
    int32_t pan, volume;
  } cases[] = {
      {"add frequency down past 100", [](int s) { zuSound::AddFrequency(s, -1000, -1); }, 100, 0, 0},
      {"add frequency up past 100000", [](int s) { zuSound::AddFrequency(s, 5000, -1); }, 100000, 0, 0},
      {"set frequency", [](int s) { zuSound::SetFrequency(s, 10, -1); }, 23050, 0, 0},
      {"set pan past the right", [](int s) { zuSound::SetPan(s, 200, -1); }, 22050, 10000, 0},
      {"add pan", [](int s) { zuSound::AddPan(s, -5, -1); }, 22050, -500, 0},
      {"pan left", [](int s) { zuSound::PanLeft(s, -1); }, 22050, -10000, 0},
      {"pan right", [](int s) { zuSound::PanRight(s, -1); }, 22050, 10000, 0},
      {"add volume above full", [](int s) { zuSound::AddVolume(s, 10, -1); }, 22050, 0, 0},
      {"set volume below silence", [](int s) { zuSound::SetVolume(s, -200, -1); }, 22050, 0, -10000},
      {"add volume", [](int s) { zuSound::AddVolume(s, -6, -1); }, 22050, 0, -600},
  };
  for (const Case& c : cases) {
    // Each case starts from the base values: 22050 Hz, centre pan and full volume.
    zuSound::ResetFrequency(s, -1);
    zuSound::ResetPan(s, -1);
    zuSound::ResetVolume(s, -1);
    c.call(s);
    // With duplicate -1, both duplicates' stored values and both mixer buffers must agree.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(o.frequency[i], c.frequency) << c.what;
      EXPECT_EQ(o.pan[i], c.pan) << c.what;
      EXPECT_EQ(o.volume[i], c.volume) << c.what;
      EXPECT_EQ(m.Frequency(o.buffers[i]), c.frequency) << c.what;
      EXPECT_EQ(m.Pan(o.buffers[i]), c.pan) << c.what;
      EXPECT_EQ(m.Volume(o.buffers[i]), c.volume) << c.what;
    }
  }
  // −2 addresses the next duplicate only, a number the one duplicate.
  zuSound::ResetVolume(s, -1);
  // No Play has moved the turn yet, so -2 addresses duplicate 0 only.
  zuSound::SetVolume(s, -10, -2);
  zuSound::SetPan(s, 10, 1);
  EXPECT_EQ(o.volume[0], -1000);
  EXPECT_EQ(o.volume[1], 0);
  EXPECT_EQ(o.pan[0], 0);
  EXPECT_EQ(o.pan[1], 1000);
}

TEST_F(Sound, NumbersOutsideTheTableOrOfFreeSlotsAreIgnored) {
  int s = LoadGood(2);
  auto& m = plat::mixer();
  reports_.clear();
  // -1, 70, 1000 and -70 fall outside the table. 5 is inside it but never loaded, since only slot
  // 0 is in use.
  for (int bad : {-1, 70, 1000, -70, 5}) {
    zuSound::Play(bad, -1);
    zuSound::PlayLoop(bad, 0);
    zuSound::Stop(bad, -1);
    zuSound::TogglePause(bad, -1);
    zuSound::SetVolume(bad, -10, -1);
    zuSound::AddFrequency(bad, 10, -1);
    zuSound::PanLeft(bad, 0);
    zuSound::UpdateEcho(bad, 0, 3, 6);
    zuSound::ReleaseObject(bad);
    // GetPosition on a bad number gives 0 rather than failing.
    EXPECT_EQ(zuSound::GetPosition(bad), 0u);
  }
  // A duplicate at or above the mix count does nothing either.
  zuSound::Play(s, 2);
  zuSound::SetVolume(s, -10, 7);
  zuSound::TogglePause(s, 2);
  // Not one call on a bad number or duplicate logged a report.
  EXPECT_TRUE(reports_.empty());
  // ReleaseObject(5) on a free slot left it free.
  EXPECT_EQ(zuSound::objects[5].inUse, 0);
  EXPECT_EQ(zuSound::objects[s].volume[0], 0);
  EXPECT_FALSE(m.Playing(zuSound::objects[s].buffers[0]));
  EXPECT_EQ(Peak(Render(200)), 0);
}

TEST_F(Sound, WithoutAnAudioDeviceEveryCallReturnsAtOnce) {
  // Sounds are released before the device goes away, so Init runs on a platform with no audio.
  zuSound::Release();
  backend_.EnableAudio(false);
  backend_.AudioClose();
  // Init still returns 0, and available records that there is no device.
  EXPECT_EQ(zuSound::Init(), 0);
  EXPECT_EQ(zuSound::available, 0);
  Write("SOUND/GOOD.WAV", GoodWav());
  reports_.clear();
  EXPECT_EQ(zuSound::LoadObject("SOUND/GOOD.WAV", 1), -1);
  EXPECT_EQ(zuSound::LoadObject("SOUND/GOOD.WAV", 50), -1);  // not even the mix count is looked at
  zuSound::Play(0, -1);
  zuSound::Play(-1, -1);
  // SelectFormat reports success without a device, even for a nonsense format.
  EXPECT_EQ(zuSound::SelectFormat(9, 9, 9), 1);
  zuSound::PlayWaveSync((dir_ + "SOUND/GOOD.WAV").c_str());
  zuSound::ErrorBeep();
  // No report, no message box and no buffer: every call returned before doing anything.
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(backend_.MessageBoxes(), 0);
  EXPECT_EQ(plat::mixer().BufferCount(), 0);
}

TEST_F(Sound, TogglePauseResumesWhereItStopped) {
  int s = LoadGood(1);
  auto& m = plat::mixer();
  int b = zuSound::objects[s].buffers[0];
  // Duplicate 0 is looped, so the resumed buffer can be checked as still looping.
  zuSound::PlayLoop(s, 0);
  Render(200);
  zuSound::TogglePause(s, -1);
  EXPECT_FALSE(m.Playing(b));
  // The position at the moment of pausing, 200, is saved per duplicate.
  EXPECT_EQ(zuSound::objects[s].pausePosition[0], 200u);
  // These 300 frames are mixed while paused and must not advance the sound.
  Render(300);
  zuSound::TogglePause(s, -1);
  EXPECT_TRUE(m.Looping(b));
  Render(100);
  // The sound resumes from the saved 200, and 100 more frames give 300.
  EXPECT_EQ(zuSound::GetPosition(s), 300u);
}

TEST_F(Sound, ReleaseAndRestoreRebuildTheSoundsWithTheirSettings) {
  int s = LoadGood(2);
  // Volume -600 on duplicate 1, frequency 22050 + 2000 = 24050 on duplicate 0, and pan -3000 on
  // both.
  zuSound::SetVolume(s, -6, 1);
  zuSound::SetFrequency(s, 20, 0);
  zuSound::SetPan(s, -30, -1);
  zuSound::Release();
  EXPECT_EQ(plat::mixer().BufferCount(), 0);
  // Release frees the buffers but keeps each object's slot, name and settings, which lets
  // RestoreObjects rebuild them.
  EXPECT_EQ(zuSound::objects[s].inUse, 1);
  EXPECT_EQ(zuSound::objects[s].buffers[0], 0);
  zuSound::Play(s, -1);  // no buffers between release and restore: nothing happens
  zuSound::RestoreObjects();
  auto& o = zuSound::objects[s];
  auto& m = plat::mixer();
  // Both duplicates are rebuilt, and each gets back the settings stored for it.
  EXPECT_EQ(m.BufferCount(), 2);
  EXPECT_EQ(m.Volume(o.buffers[1]), -600);
  EXPECT_EQ(m.Frequency(o.buffers[0]), 24050u);
  EXPECT_EQ(m.Pan(o.buffers[0]), -3000);
  EXPECT_STREQ(o.name, "SOUND/GOOD.WAV");
}

TEST_F(Sound, SelectFormatReloadsOrReportsTheRefusal) {
  int s = LoadGood(1);
  // 44 is given in kHz and becomes 44100. Success returns 1 and reloads the one loaded sound, so
  // it plays again at once.
  EXPECT_EQ(zuSound::SelectFormat(2, 44, 16), 1);
  int channels = 0, rate = 0, bits = 0;
  plat::mixer().PrimaryFormat(&channels, &rate, &bits);
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(bits, 16);
  EXPECT_EQ(plat::mixer().BufferCount(), 1);
  zuSound::Play(s, -1);
  EXPECT_GT(Peak(Render(100)), 10000);

  // Six channels are refused, and the call returns 0 with a box.
  EXPECT_EQ(zuSound::SelectFormat(6, 22, 16), 0);
  EXPECT_EQ(reports_.back(), "error zuSound::SelectFormat : 再生フォーマットを変更できません");
  // The sounds stay released; playing them is harmless.
  EXPECT_EQ(zuSound::objects[s].inUse, 1);
  EXPECT_EQ(zuSound::objects[s].buffers[0], 0);
  zuSound::Play(s, -1);
  zuSound::SetVolume(s, -5, -1);
  EXPECT_EQ(zuSound::GetPosition(s), 0u);
}

TEST_F(Sound, SyncPlayEndsAndGivesTheSoundsBack) {
  int s = LoadGood(1);
  // 2205 samples at 22050 Hz last 100 ms.
  Write("SOUND/SYNC.WAV", GoodWav(2205));  // 100 ms
  uint64_t before = backend_.Milliseconds();
  zuSound::PlayWaveSync((dir_ + "SOUND/SYNC.WAV").c_str());
  // Nothing pulls headless samples, so the wait runs out by the clock.
  EXPECT_GE(backend_.Milliseconds() - before, 100u);
  // The upper bound keeps the wait short of hanging.
  EXPECT_LE(backend_.Milliseconds() - before, 700u);
  // After the sync play, the one loaded sound has its buffer again and plays.
  EXPECT_EQ(plat::mixer().BufferCount(), 1);
  zuSound::Play(s, -1);
  EXPECT_GT(Peak(Render(100)), 10000);
}

TEST_F(Sound, ErrorBeepSoundsThroughTheMixer) {
  // Error sounds the beep as well as reporting.
  zuSystem::Error("test", "beep", 0);
  EXPECT_GT(Peak(Render(6000)), 4000);
  // The 2000 frames after the first 6000 are silent.
  EXPECT_EQ(Peak(Render(2000)), 0);  // short: over within 120 ms
}

// ---- MIDI ----

TEST_F(Sound, MidiCallsAreRecordedInOrder) {
  // Only the four header bytes are written, which is enough for the open to be recorded.
  Write("MIDI/LUVA1.MID", Bytes{'M', 'T', 'h', 'd'});
  zuSound::PlayMidi("MIDI/LUVA1.MID", 1);
  // Open, seek and play, in that order. The loop flag is kept for the completion notice.
  EXPECT_EQ(reports_, (std::vector<std::string>{"midi open MIDI/LUVA1.MID", "midi seek", "midi play"}));
  EXPECT_EQ(zuSound::midiOpen, 1);
  EXPECT_EQ(zuSound::midiLoop, 1);
  EXPECT_TRUE(backend_.MidiPlaying());

  reports_.clear();
  // LUVA2 was never written, yet open, seek and play are still recorded.
  zuSound::PlayMidi("MIDI/LUVA2.MID", 0);  // the first piece closes before the next opens
  EXPECT_EQ(reports_, (std::vector<std::string>{"midi stop", "midi close", "midi open MIDI/LUVA2.MID", "midi seek",
                                                "midi play"}));
  EXPECT_EQ(zuSound::midiOpen, 1);  // a missing file leaves the flag set
  // Nothing plays, since the file does not exist.
  EXPECT_FALSE(backend_.MidiPlaying());

  reports_.clear();
  // The second StopMidi finds nothing open and adds no reports.
  zuSound::StopMidi();
  zuSound::StopMidi();
  EXPECT_EQ(reports_, (std::vector<std::string>{"midi stop", "midi close"}));
  EXPECT_EQ(zuSound::midiOpen, 0);
}

TEST_F(Sound, CompletionNoticeRepeatsALoopingPieceAndClosesAnother) {
  Write("MIDI/LUVA3.MID", Bytes{'M', 'T', 'h', 'd'});
  // The notice ends the piece on the backend, then drains the queue. MidiDone events are handed to
  // WindowProc, and any other events are dropped.
  auto notice = [this] {
    backend_.FinishMidi();
    plat::Event e;
    while (plat::PollEvent(e))
      if (e.type == plat::EventType::MidiDone) WindowProc(e);
  };
  zuSound::PlayMidi("MIDI/LUVA3.MID", 1);
  reports_.clear();
  // A looping piece is rewound and played again, without being closed and reopened.
  notice();
  EXPECT_EQ(reports_, (std::vector<std::string>{"midi seek", "midi play"}));
  EXPECT_TRUE(backend_.MidiPlaying());

  // The same piece is replayed without looping, so the next notice closes it.
  zuSound::PlayMidi("MIDI/LUVA3.MID", 0);
  reports_.clear();
  notice();
  EXPECT_EQ(reports_, (std::vector<std::string>{"midi stop", "midi close"}));
  EXPECT_EQ(zuSound::midiOpen, 0);

  reports_.clear();
  // With nothing open, neither the notice nor StopMidi records anything.
  notice();  // nothing open: ignored
  zuSound::StopMidi();
  EXPECT_TRUE(reports_.empty());
}

TEST(SoundScript, MidiDoneIsAScriptCommand) {
  std::vector<headless::Command> cmds;
  std::string error;
  // No name is known to the parser, and every value lookup gives an empty string, so only
  // midi-done itself can parse.
  auto known = [](const std::string&) { return false; };
  auto anyValue = [](const std::string&, const std::string&) { return std::string(); };
  ASSERT_TRUE(headless::ParseScript("120 midi-done\n", known, anyValue, cmds, error)) << error;
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].name, "midi-done");
  // midi-done takes no argument, so the trailing word makes the line fail.
  EXPECT_FALSE(headless::ParseScript("120 midi-done now\n", known, anyValue, cmds, error));
}

}  // namespace
