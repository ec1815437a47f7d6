// Image packs: the bytes a folder of pictures packs into, a round trip back
// into the object table, the swap into an existing object and the reload of
// a lost one, and crafted packs that must be refused with the table left as
// it was.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/draw_fixture.h"
#include "tests/engine/load_failure.h"
#include "tests/engine/pack_builder_fixture.h"

namespace {

using drawtest::Rgb8;
using Bytes = std::vector<uint8_t>;

// What a picture pixel becomes on the 5-6-5 screen after a trip through the
// pack: 5 bits a channel, green's lowest bit 0.
uint16_t Packed565(Rgb8 c) { return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 3) << 6) | (c.b >> 3)); }

class PackTest : public drawtest::DrawTest {
 protected:
  PackTest() { zuDraw::packPath.clear(); }
  Bytes ReadFile(const std::string& name) {
    std::ifstream in(dir_ + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // The names of every slot, to see that a failed load leaves the table alone.
  std::vector<std::string> Table() {
    std::vector<std::string> t;
    for (const auto& o : zuDraw::objects) t.emplace_back(std::string(o.name) + (o.surface ? "+" : "-"));
    return t;
  }
  bool Reported(const std::string& text) {
    for (const auto& r : reports_)
      if (r.find(text) != std::string::npos) return true;
    return false;
  }
  static Bytes Entry(uint32_t w, uint32_t h, const std::string& name, const std::vector<uint16_t>& pixels) {
    Bytes b = {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(h),
               static_cast<uint8_t>(h >> 8)};
    for (char c : name) b.push_back(static_cast<uint8_t>(c));
    b.push_back(0);
    for (uint16_t p : pixels) {
      b.push_back(static_cast<uint8_t>(p));
      b.push_back(static_cast<uint8_t>(p >> 8));
    }
    return b;
  }

  const std::vector<Rgb8> a_ = {{255, 0, 0}, {4, 4, 4}};
  const std::vector<Rgb8> b_ = {{0, 0, 0}, {200, 100, 50}, {8, 16, 255}, {1, 1, 1}, {255, 255, 255}, {12, 60, 90}};
};

TEST_F(PackTest, AFolderPacksIntoEntriesOfFifteenBitPixels) {
  WriteFile("PICS/a.bmp", drawtest::Bmp24(2, 1, a_));
  WriteFile("PICS/B.BMP", drawtest::Bmp24(3, 2, b_));
  WriteFile("PICS/notes.txt", {'x'});
  EXPECT_EQ(zuDraw::Convert("test.pak", "PICS", 1), 1);
  const Bytes pack = ReadFile("test.pak");
  const Bytes first = {2, 0, 1, 0, 'A', '.', 'B', 'M', 'P', 0, 0x00, 0x7C, 0x01, 0x00};
  ASSERT_GE(pack.size(), 14u);
  EXPECT_EQ(Bytes(pack.begin(), pack.begin() + 14), first);
  // B.BMP follows at 14; black stays 0 and a near-black colour becomes 1.
  ASSERT_EQ(pack.size(), 14u + 4 + 6 + 12);
  EXPECT_EQ(pack[14], 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&pack[18])), "B.BMP");
  const uint8_t* px = &pack[24];
  EXPECT_EQ(px[0] | (px[1] << 8), 0);
  EXPECT_EQ(px[2] | (px[3] << 8), (25 << 10) | (12 << 5) | 6);
  EXPECT_EQ(px[6] | (px[7] << 8), 1);
  // Deleting first starts a new pack; without it the entries are appended.
  EXPECT_EQ(zuDraw::Convert("test.pak", "PICS", 0), 1);
  EXPECT_EQ(ReadFile("test.pak").size(), 2 * pack.size());
  // The folder is found in any letter case, and a file of its name in
  // another case is no folder to look in.
  WriteFile("Pics", {'x'});
  EXPECT_EQ(zuDraw::Convert("lower.pak", "pics", 1), 1);
  EXPECT_EQ(ReadFile("lower.pak"), pack);
  EXPECT_EQ(zuDraw::Convert("test.pak", "EMPTY", 1), 1);
  EXPECT_TRUE(ReadFile("test.pak").empty());
}

TEST_F(PackTest, LoadPackGivesBackEveryPixelWithThePackFlag) {
  WriteFile("PICS/A.BMP", drawtest::Bmp24(2, 1, a_));
  WriteFile("PICS/B.BMP", drawtest::Bmp24(3, 2, b_));
  ASSERT_EQ(zuDraw::Convert("test.pak", "PICS", 1), 1);
  zuDraw::SetPackFile("test.pak");
  const int n = zuDraw::LoadPack("b.bmp", 1);
  ASSERT_GE(n, zuDraw::kFirstLoadedObject);
  const zuDrawObject& o = zuDraw::objects[n];
  EXPECT_STREQ(o.name, "B.BMP");
  EXPECT_EQ(o.fromPack, 1);
  EXPECT_EQ(o.memoryKind, 2);
  ASSERT_EQ(o.width, 3);
  ASSERT_EQ(o.height, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const Rgb8 c = b_[static_cast<size_t>(y) * 3 + x];
      const uint16_t expected = c.r == 1 ? 0x0001 : Packed565(c);  // (1, 1, 1) was kept opaque as blue 1
      EXPECT_EQ(o.surface->Row(y)[x], expected) << x << "," << y;
    }
  EXPECT_TRUE(o.surface->HasColorKey());
  EXPECT_EQ(o.surface->ColorKey(), 0);
  // The temporary object is gone again: the next load takes the next slot.
  EXPECT_EQ(zuDraw::LoadPack("A.BMP", 1), n + 1);
  EXPECT_EQ(zuDraw::objects[n + 1].surface->Row(0)[0], 0xF800);
}

TEST_F(PackTest, SwapPackReplacesAnObjectsPictureAndLostPackObjectsComeBack) {
  WriteFile("PICS/A.BMP", drawtest::Bmp24(2, 1, a_));
  WriteFile("PICS/B.BMP", drawtest::Bmp24(3, 2, b_));
  ASSERT_EQ(zuDraw::Convert("p.pak", "PICS", 1), 1);
  zuDraw::SetPackFile("p.pak");
  for (int i = 4; i < 9; ++i) ASSERT_EQ(zuDraw::CreateObject(4, 4, 1), i);
  ASSERT_EQ(zuDraw::CreateObject(4, 4, 1), 9);
  zuDraw::ReleaseObject(5);
  EXPECT_EQ(zuDraw::SwapPack("a.bmp", 9, 1), 9);
  EXPECT_EQ(zuDraw::objects[9].width, 2);
  EXPECT_EQ(zuDraw::objects[9].surface->Row(0)[0], 0xF800);
  EXPECT_EQ(zuDraw::objects[5].name[0], '\0');
  EXPECT_FALSE(zuDraw::objects[5].surface);

  const int n = zuDraw::LoadPack("B.BMP", 1);
  ASSERT_EQ(n, 5);
  const uint16_t before = zuDraw::objects[n].surface->Row(0)[1];
  zuDraw::objects[n].surface->Row(0)[1] = 0x1234;
  zuDraw::objects[n].surface->MarkLost();
  zuDraw::RestoreObjects();
  EXPECT_EQ(zuDraw::objects[n].surface->Row(0)[1], before);
  EXPECT_STREQ(zuDraw::objects[n].name, "B.BMP");
}

// Each refusal of a pack or an entry names both on the error stream, with
// why, before the box.
TEST_F(PackTest, MissingPacksAndNamesAreRefusedWithTheTableAsItWas) {
  const auto table = Table();
  const char* noPack = "zuDraw::LoadPack : パックファイル名が指定されていません";
  auto said = loadtest::StderrLines([] { EXPECT_EQ(zuDraw::LoadPack("A.BMP", 1), 0); });
  EXPECT_TRUE(Reported(noPack));
  loadtest::ExpectLineThenBox(said, "picture: cannot load A.BMP: no pack file set", noPack);
  zuDraw::SetPackFile("none.pak");
  said = loadtest::StderrLines([] { EXPECT_EQ(zuDraw::LoadPack("A.BMP", 1), 0); });
  loadtest::ExpectLineThenBox(said, "picture: cannot load A.BMP from " + dir_ + "none.pak: No such file or directory",
                              noPack);
  // A pack under two spellings, neither the one asked for, is neither.
  WriteFile("two.pak", Entry(1, 1, "A.BMP", {0x7C00}));
  WriteFile("TWO.pak", Entry(1, 1, "A.BMP", {0x001F}));
  zuDraw::SetPackFile("Two.pak");
  said = loadtest::StderrLines([] { EXPECT_EQ(zuDraw::LoadPack("A.BMP", 1), 0); });
  loadtest::ExpectLineThenBox(said,
                              "picture: cannot load A.BMP from " + dir_ + "Two.pak: ambiguous: " + dir_ +
                                  "TWO.pak and " + dir_ + "two.pak match",
                              noPack);
  WriteFile("one.pak", Entry(1, 1, "A.BMP", {0x7C00}));
  zuDraw::SetPackFile("one.pak");
  said = loadtest::StderrLines([] { EXPECT_EQ(zuDraw::LoadPack("C.BMP", 1), 0); });
  EXPECT_TRUE(Reported("zuDraw::LoadPack : BMPファイルを読み込めません"));
  loadtest::ExpectLineThenBox(said, "picture: cannot load C.BMP from " + dir_ + "one.pak: no such entry",
                              "zuDraw::LoadPack : BMPファイルを読み込めません");
  EXPECT_EQ(zuDraw::LoadPack("A_NAME_LONGER_THAN_THIRTY_CHARS.BMP", 1), 0);
  EXPECT_EQ(zuDraw::SwapPack("A.BMP", 0, 1), 0);  // the scratch object is never replaced
  EXPECT_EQ(zuDraw::SwapPack("A.BMP", 1024, 1), 0);
  EXPECT_EQ(Table(), table);
  ASSERT_TRUE(zuDraw::objects[0].surface);
  EXPECT_EQ(zuDraw::objects[0].width, 640);
}

TEST_F(PackTest, CraftedPacksAreRefusedWithoutTouchingAnything) {
  const Bytes good = Entry(1, 1, "OK.BMP", {0x7C00});
  Bytes truncatedPixels = Entry(4, 4, "A.BMP", {1, 2, 3});
  Bytes hugeSize = Entry(65535, 65535, "A.BMP", {1, 2});
  Bytes zeroWidth = Entry(0, 5, "A.BMP", {});
  Bytes noTerminator = {1, 0, 1, 0, 'A', '.', 'B', 'M', 'P'};
  Bytes longName = {1, 0, 1, 0};
  longName.insert(longName.end(), 10000, 'A');
  Bytes hugeBeforeGood = Entry(60000, 60000, "X.BMP", {});
  hugeBeforeGood.insert(hugeBeforeGood.end(), good.begin(), good.end());
  const std::string damaged = "damaged pack: the entry at byte 0 runs past its end or has no proper name";
  // Why A.BMP and OK.BMP are refused, as the error stream says it.
  struct Case {
    Bytes pack;
    std::string a, ok;
  } cases[] = {
      {truncatedPixels, "pixels cut short (32 bytes, 6 in the pack)", damaged},
      {hugeSize, "picture too large (65535x65535)", damaged},
      {zeroWidth, "empty picture (0x5)", "no such entry"},
      {noTerminator, damaged, damaged},
      {longName, damaged, damaged},
      {hugeBeforeGood, damaged, damaged},
  };
  const auto table = Table();
  int n = 0;
  for (const Case& c : cases) {
    const std::string file = "bad" + std::to_string(n++) + ".pak";
    SCOPED_TRACE(file);
    WriteFile(file, c.pack);
    zuDraw::SetPackFile(file.c_str());
    reports_.clear();
    const char* box = "zuDraw::LoadPack : BMPファイルを読み込めません";
    auto said = loadtest::StderrLines([] { EXPECT_EQ(zuDraw::LoadPack("A.BMP", 1), 0); });
    loadtest::ExpectLineThenBox(said, "picture: cannot load A.BMP from " + dir_ + file + ": " + c.a, box);
    said = loadtest::StderrLines([] { EXPECT_EQ(zuDraw::LoadPack("OK.BMP", 1), 0); });
    loadtest::ExpectLineThenBox(said, "picture: cannot load OK.BMP from " + dir_ + file + ": " + c.ok, box);
    EXPECT_TRUE(Reported("BMPファイルを読み込めません")) << file;
    EXPECT_EQ(Table(), table) << file;
  }
}

// A folder listed partway, or asked for under two spellings, says nothing
// of what it holds: the old pack stays as it was and the builder says it
// failed, where it used to delete the pack and write a short one or none.
TEST_F(PackTest, AFolderNotListedWholeLeavesTheOldPack) {
  static int listed = 0;
  const auto breaksOff = [](void* d) -> dirent* {
    if (listed++ < 3) return ::readdir(static_cast<DIR*>(d));
    errno = EIO;
    return nullptr;
  };
  for (const char* name : {"A.BMP", "B.BMP", "C.BMP", "D.BMP"})
    WriteFile(std::string("PICS/") + name, drawtest::Bmp24(2, 1, a_));
  WriteFile("Two/A.BMP", drawtest::Bmp24(2, 1, a_));
  WriteFile("TWO/A.BMP", drawtest::Bmp24(2, 1, a_));
  const struct {
    const char* folder;
    plat::ReadDirCall readDir;
  } cases[] = {{"PICS", breaksOff}, {"two", nullptr}};
  for (const auto& c : cases) {
    WriteFile("old.pak", {'o', 'l', 'd'});
    listed = 0;
    plat::SetReadDirForTest(c.readDir);
    EXPECT_EQ(zuDraw::Convert("old.pak", c.folder, 1), 0) << c.folder;
    plat::SetReadDirForTest(nullptr);
    EXPECT_EQ(ReadFile("old.pak"), Bytes({'o', 'l', 'd'})) << c.folder;
  }
}

// A picture that cannot be read fails the build, which leaves the old pack
// as it was rather than one of A.BMP alone; an append of a picture that is
// not there writes nothing either.
TEST_F(PackTest, APictureThatCannotBeReadIsNeverWritten) {
  WriteFile("PICS/A.BMP", drawtest::Bmp24(2, 1, a_));
  WriteFile("PICS/BROKEN.BMP", {'B', 'M', 1, 2, 3});
  const Bytes old = {'o', 'l', 'd'};
  WriteFile("p.pak", old);
  const auto table = Table();
  EXPECT_EQ(zuDraw::Convert("p.pak", "PICS", 1), 0);
  EXPECT_TRUE(Reported("zuDraw::AppendToPack : BMPファイルを読み込めません"));
  EXPECT_EQ(ReadFile("p.pak"), old);
  EXPECT_EQ(zuDraw::AppendToPack("p.pak", "PICS/MISSING.BMP"), 0);
  EXPECT_EQ(ReadFile("p.pak"), old);
  EXPECT_EQ(Table(), table);
  EXPECT_TRUE(zuDraw::objects[0].surface);
}

// Two files of a folder whose names differ only in letter case would make
// two entries of one name, of which a load finds the first only, and which
// file that is nobody could say. Both builders refuse the build before the
// old pack goes, naming the two on the error stream; spellings of files they
// do not pack are no business of theirs. An entry is read from the file
// listed, under its name upper-cased, so a second look cannot take the
// other spelling.
using packtest::PackBuilders;
TEST_F(PackBuilders, TwoNamesDifferingOnlyInCaseLeaveTheOldPack) {
  struct File {
    const char* name;  // ".ext" stands for the builder's extension
    int n;             // the size the entry tells; 0: a text file
  };
  struct Layout {
    const char* what;
    std::vector<File> files;
    std::string outcome;             // the result, then the pack ("old": untouched)
    std::vector<const char*> clash;  // the two names said to clash
  } layouts[] = {
      {"neither in upper case", {{"a.ext", 2}, {"A.Ext", 3}}, "0: old", {"A.Ext", "a.ext"}},
      {"one in upper case", {{"A.EXT", 2}, {"a.ext", 3}}, "0: old", {"A.EXT", "a.ext"}},
      {"files of another kind",
       {{"b.ext", 3}, {"A.EXT", 2}, {"notes.txt", 0}, {"NOTES.TXT", 0}},
       "1: A.EXT 2, B.EXT 3",
       {}},
  };
  int row = 0;
  for (const packtest::Builder& b : packtest::Builders())
    for (const Layout& l : layouts) {
      SCOPED_TRACE(std::string(b.what) + ", " + l.what);
      const std::string folder = "F" + std::to_string(row++);
      for (const File& f : l.files) Write(folder + "/" + Named(b, f.name), f.n ? b.file(f.n) : Bytes{'x'});
      WriteOld("out.pak");
      int result = -1;
      const auto said = loadtest::StderrLines([&] { result = b.convert("out.pak", folder.c_str(), 1); });
      EXPECT_EQ(Outcome(b, result, "out.pak"), Named(b, l.outcome));
      if (l.clash.empty()) {
        EXPECT_TRUE(said.empty()) << said.front();
        continue;
      }
      loadtest::ExpectLineThenBox(said,
                                  std::string(b.what) + ": cannot load " + dir_ + folder + ": " + Named(b, l.clash[0]) +
                                      " and " + Named(b, l.clash[1]) + " differ only in letter case",
                                  Box(b, "Convert"));
    }
}

}  // namespace
