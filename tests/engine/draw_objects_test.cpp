// The sprite object table: BMP decoding, loading, keys, the error paths and
// recovery from lost surfaces.
#include <cstring>
#include <string>

#include "tests/engine/draw_fixture.h"
#include "tests/engine/load_failure.h"

namespace {

using drawtest::Bmp24;
using drawtest::Bmp8;
using drawtest::DrawTest;
using drawtest::Rgb8;

// Sixteen colours with their RGB565 values as a 16-bit GDI device stores
// them: every channel truncated, never rounded.
const Rgb8 kColours[16] = {
    {0, 0, 0},    {255, 255, 255}, {255, 0, 0},     {0, 255, 0},     {0, 0, 255}, {7, 3, 7},
    {8, 4, 8},    {200, 100, 50},  {15, 7, 15},     {128, 128, 128}, {1, 2, 3},   {252, 253, 254},
    {31, 63, 31}, {248, 252, 248}, {100, 200, 150}, {9, 255, 17},
};
const uint16_t kExpected[16] = {
    0x0000,
    0xFFFF,
    0xF800,
    0x07E0,
    0x001F,
    0x0000,
    0x0821,
    (25 << 11) | (25 << 5) | 6,
    0x0821,
    0x8410,
    0x0000,
    (31 << 11) | (63 << 5) | 31,
    (3 << 11) | (15 << 5) | 3,
    0xFFFF,
    (12 << 11) | (50 << 5) | 18,
    (1 << 11) | (63 << 5) | 2,
};

std::vector<Rgb8> Colours() { return std::vector<Rgb8>(kColours, kColours + 16); }

void ExpectKnownPixels(const uint16_t* px, int pitch) {
  for (int i = 0; i < 16; ++i) EXPECT_EQ(px[(i / 4) * pitch + i % 4], kExpected[i]) << "pixel " << i;
}

TEST(Bmp, FourByFourRoundTripsToTruncatedRgb565) {
  std::vector<uint8_t> file = Bmp24(4, 4, Colours());
  plat::Bitmap bmp;
  ASSERT_TRUE(plat::DecodeBmp(file.data(), file.size(), bmp));
  ASSERT_EQ(bmp.width, 4);
  ASSERT_EQ(bmp.height, 4);
  ExpectKnownPixels(bmp.pixels.data(), 4);

  // The same picture as 8-bit paletted gives the same pixels.
  std::vector<uint8_t> idx(16);
  for (int i = 0; i < 16; ++i) idx[i] = static_cast<uint8_t>(i);
  file = Bmp8(4, 4, Colours(), idx);
  ASSERT_TRUE(plat::DecodeBmp(file.data(), file.size(), bmp));
  ExpectKnownPixels(bmp.pixels.data(), 4);

  // Stored top-down (negative height).
  file = Bmp24(4, 4, Colours());
  std::vector<Rgb8> flipped(16);
  for (int i = 0; i < 16; ++i) flipped[i] = kColours[(3 - i / 4) * 4 + i % 4];
  file = Bmp24(4, 4, flipped);
  drawtest::Put32(file, 22, static_cast<uint32_t>(-4));
  ASSERT_TRUE(plat::DecodeBmp(file.data(), file.size(), bmp));
  ExpectKnownPixels(bmp.pixels.data(), 4);
}

// Every malformed file is refused, and the refusal never reads outside the
// bytes given (run under the address sanitizer).
TEST(Bmp, MalformedFilesAreRefused) {
  const std::vector<uint8_t> good24 = Bmp24(4, 4, Colours());
  std::vector<uint8_t> idx(16, 1);
  const std::vector<uint8_t> good8 = Bmp8(4, 4, Colours(), idx);
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  std::vector<Case> cases;
  auto with = [](std::vector<uint8_t> f, size_t at, uint32_t v, int bytes = 4) {
    if (bytes == 2)
      drawtest::Put16(f, at, v);
    else
      drawtest::Put32(f, at, v);
    return f;
  };
  cases.push_back({"empty", {}});
  cases.push_back({"only the file header", std::vector<uint8_t>(good24.begin(), good24.begin() + 14)});
  cases.push_back({"bad magic", with(good24, 0, 0x4D43, 2)});
  cases.push_back({"unknown header size", with(good24, 14, 39)});
  cases.push_back({"header size past the end", with(good24, 14, 0x7FFFFFF0)});
  cases.push_back({"width 0", with(good24, 18, 0)});
  cases.push_back({"negative width", with(good24, 18, static_cast<uint32_t>(-4))});
  cases.push_back({"height 0", with(good24, 22, 0)});
  cases.push_back({"huge width", with(good24, 18, 0x7FFFFFFF)});
  cases.push_back({"huge top-down height", with(good24, 22, 0x80000000u)});
  cases.push_back({"width past the pixel data", with(good24, 18, 64)});
  cases.push_back({"height past the pixel data", with(good24, 22, 5)});
  cases.push_back({"pixel offset past the end", with(good24, 10, 0xFFFFFF00u)});
  cases.push_back({"pixel offset leaves too few bytes", with(good24, 10, 60)});
  cases.push_back({"7 bits per pixel", with(good24, 28, 7, 2)});
  cases.push_back({"2 planes", with(good24, 26, 2, 2)});
  cases.push_back({"RLE8 on 24 bits", with(good24, 30, 1)});
  cases.push_back({"unknown compression", with(good24, 30, 9)});
  cases.push_back({"palette larger than 256", with(good8, 46, 257)});
  cases.push_back({"palette past the end", with(good8, 46, 200)});
  {
    // Sixteen palette entries, but a pixel uses entry 20.
    std::vector<uint8_t> bad = good8;
    const uint32_t off = bad[10] | (bad[11] << 8);
    bad[off + 2] = 20;
    cases.push_back({"palette index past the palette", bad});
  }
  cases.push_back({"truncated 24-bit", std::vector<uint8_t>(good24.begin(), good24.end() - 1)});
  cases.push_back({"truncated 8-bit", std::vector<uint8_t>(good8.begin(), good8.end() - 1)});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plat::Bitmap bmp;
    std::string why;
    // A copy of exactly the file's size, so any read past it is caught.
    std::vector<uint8_t> exact(c.file);
    EXPECT_FALSE(plat::DecodeBmp(exact.data(), exact.size(), bmp, &why));
    EXPECT_TRUE(bmp.pixels.empty());
    EXPECT_FALSE(why.empty());
  }
  // Every shorter piece of a good file is refused too.
  for (const auto* good : {&good24, &good8})
    for (size_t n = 0; n < good->size(); ++n) {
      std::vector<uint8_t> piece(good->begin(), good->begin() + n);
      plat::Bitmap bmp;
      EXPECT_FALSE(plat::DecodeBmp(piece.data(), piece.size(), bmp)) << "length " << n;
    }
}

TEST_F(DrawTest, MalformedFileGivesTheErrorTextAndObjectZero) {
  std::vector<uint8_t> file = Bmp24(4, 4, Colours());
  drawtest::Put32(file, 22, 400);  // far more rows than the file holds
  WriteFile("BAD.BMP", file);
  EXPECT_EQ(zuDraw::LoadObject("BAD.BMP", 1), 0);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0], "error zuDraw::LoadObject : BMPファイルを読み込めません");
  // The slot stays claimed under its name, without a surface.
  EXPECT_STREQ(zuDraw::objects[4].name, "BAD.BMP");
  EXPECT_FALSE(zuDraw::objects[4].surface);
  EXPECT_EQ(zuDraw::LoadObject("BAD.BMP", 1), 0);
  EXPECT_STREQ(zuDraw::objects[5].name, "BAD.BMP");
}

// The box names no file, so each refusal first says on the error stream
// which file was tried and what its reader found wrong with it; the
// resource of the bare name is only a fallback and never hides the file's
// reason.
TEST_F(DrawTest, ARefusedPictureNamesItsFileAndWhyBeforeTheBox) {
  std::vector<uint8_t> truncated = Bmp24(4, 4, Colours());
  drawtest::Put32(truncated, 22, 400);  // far more rows than the file holds
  WriteFile("IMAGE/FBOM1.BMP", truncated);
  const std::string text = "a text file, longer than the BMP headers, under a picture's name";
  WriteFile("IMAGE/TEXT.BMP", std::vector<uint8_t>(text.begin(), text.end()));
  plat::SetBitmapResources({{"IMAGE/SPARE.BMP", {'B', 'M', 1, 2}}});
  WriteFile("IMAGE/Two.BMP", Bmp24(4, 4, Colours()));
  WriteFile("IMAGE/two.bmp", Bmp24(4, 4, Colours()));
  const int blank = zuDraw::CreateObject(4, 4, 1);
  const char* load = "zuDraw::LoadObject : BMPファイルを読み込めません";
  const char* swap = "zuDraw::SwapObject : BMPファイルを読み込めません";
  const std::string missing = "cannot open the file (No such file or directory)";
  struct Case {
    const char* what;
    const char* name;
    bool swap;
    std::string reason;
    const char* box;
  } cases[] = {
      {"broken file", "IMAGE/FBOM1.BMP", false, "pixel data truncated", load},
      {"not a BMP at all", "IMAGE/TEXT.BMP", false, "not a BMP file", load},
      {"missing file", "IMAGE/NONE.BMP", false, missing, load},
      {"missing file, broken resource", "IMAGE/SPARE.BMP", false, missing, load},
      {"two spellings, neither exact", "IMAGE/TWO.BMP", false,
       "cannot open the file (ambiguous: " + dir_ + "IMAGE/Two.BMP and " + dir_ + "IMAGE/two.bmp match)", load},
      {"swap from a broken file", "IMAGE/FBOM1.BMP", true, "pixel data truncated", swap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reports_.clear();
    int result = -1;
    const auto said = loadtest::StderrLines(
        [&] { result = c.swap ? zuDraw::SwapObject(c.name, blank, 1) : zuDraw::LoadObject(c.name, 1); });
    EXPECT_EQ(result, 0);
    loadtest::ExpectLineThenBox(said, "picture: cannot load " + dir_ + c.name + ": " + c.reason, c.box);
    EXPECT_EQ(reports_, (std::vector<std::string>{std::string("error ") + c.box}));
    EXPECT_EQ(backend_.LastBoxText(), c.box);
  }
}

TEST_F(DrawTest, LoadObjectTakesTheLowestFreeSlotAndKeysBlack) {
  WriteFile("IMAGE/A.BMP", Bmp24(4, 4, Colours()));
  const int a = zuDraw::LoadObject("IMAGE/A.BMP", 1);
  ASSERT_EQ(a, 4);
  const zuDrawObject& o = zuDraw::objects[a];
  EXPECT_STREQ(o.name, "IMAGE/A.BMP");
  EXPECT_EQ(o.width, 4);
  EXPECT_EQ(o.height, 4);
  EXPECT_EQ(o.colorKey, 0);
  EXPECT_EQ(o.memoryKind, 2);
  ASSERT_TRUE(o.surface->HasColorKey());
  EXPECT_EQ(o.surface->ColorKey(), 0);
  ExpectKnownPixels(o.surface->Pixels(), o.surface->Pitch());

  EXPECT_EQ(zuDraw::LoadObject("IMAGE/A.BMP", 1), 5);
  zuDraw::ReleaseObject(4);
  EXPECT_EQ(zuDraw::objects[4].name[0], '\0');
  EXPECT_EQ(zuDraw::LoadObject("IMAGE/A.BMP", 1), 4);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(DrawTest, NamesAreMatchedWithoutRegardToCase) {
  WriteFile("Image/Ship.bmp", Bmp24(4, 4, Colours()));
  const int n = zuDraw::LoadObject("IMAGE/SHIP.BMP", 1);
  EXPECT_EQ(n, 4);
  EXPECT_TRUE(zuDraw::objects[n].surface);
}

TEST_F(DrawTest, MissingFileFallsBackToTheResourceOfItsName) {
  plat::SetBitmapResources({{"IMAGE/RES.BMP", Bmp24(4, 4, Colours())}});
  const int n = zuDraw::LoadObject("IMAGE/RES.BMP", 1);
  ASSERT_EQ(n, 4);
  ExpectKnownPixels(zuDraw::objects[n].surface->Pixels(), zuDraw::objects[n].surface->Pitch());
  EXPECT_TRUE(reports_.empty());

  EXPECT_EQ(zuDraw::LoadObject("IMAGE/NONE.BMP", 1), 0);
  EXPECT_EQ(reports_.back(), "error zuDraw::LoadObject : BMPファイルを読み込めません");
}

TEST_F(DrawTest, NameLengthAndTableLimits) {
  const std::string thirty(30, 'a'), thirtyOne(31, 'a');
  EXPECT_EQ(zuDraw::LoadObject(thirtyOne.c_str(), 1), 0);
  EXPECT_EQ(reports_.back(), "error zuDraw::LoadObject : ファイル名またはリソース名が長すぎます");
  EXPECT_EQ(zuDraw::objects[4].name[0], '\0');  // nothing claimed
  EXPECT_EQ(zuDraw::SwapObject(thirtyOne.c_str(), 4, 1), 0);
  EXPECT_EQ(reports_.back(), "error zuDraw::SwapObject : ファイル名またはリソース名が長すぎます");

  // Thirty characters are accepted: the slot is claimed (the file is missing).
  EXPECT_EQ(zuDraw::LoadObject(thirty.c_str(), 1), 0);
  EXPECT_EQ(std::string(zuDraw::objects[4].name), thirty);

  for (int i = 5; i < zuDraw::kObjectCount; ++i) std::strcpy(zuDraw::objects[i].name, "taken");
  reports_.clear();
  EXPECT_EQ(zuDraw::LoadObject("X.BMP", 1), 0);
  EXPECT_EQ(reports_.back(), "error zuDraw::LoadObject : オブジェクト数が多過ぎます");
  EXPECT_EQ(zuDraw::CreateObject(4, 4, 1), 0);
  EXPECT_EQ(reports_.back(), "error zuDraw::CreateObject : オブジェクト数が多過ぎます");
  for (int i = 5; i < zuDraw::kObjectCount; ++i) zuDraw::objects[i].name[0] = '\0';
}

TEST_F(DrawTest, KeyingKeepsTheTopLeftPixelAndFollowsTheKeySetting) {
  std::vector<Rgb8> px = Colours();
  px[0] = {200, 100, 50};  // top-left not black
  WriteFile("K.BMP", Bmp24(4, 4, px));
  int n = zuDraw::LoadObject("K.BMP", 1);
  EXPECT_EQ(zuDraw::objects[n].surface->Row(0)[0], kExpected[7]);
  EXPECT_EQ(zuDraw::objects[n].surface->ColorKey(), 0);

  zuDraw::SetKeyFromPixel();
  n = zuDraw::LoadObject("K.BMP", 1);
  EXPECT_EQ(zuDraw::objects[n].colorKey, -1);
  EXPECT_EQ(zuDraw::objects[n].surface->ColorKey(), kExpected[7]);

  zuDraw::SetKeyColor(plat::Rgb(255, 0, 0));
  EXPECT_EQ(zuDraw::keyFromPixel, 0);
  n = zuDraw::LoadObject("K.BMP", 1);
  EXPECT_EQ(zuDraw::objects[n].colorKey, static_cast<int32_t>(plat::Rgb(255, 0, 0)));
  EXPECT_EQ(zuDraw::objects[n].surface->ColorKey(), 0xF800);
  EXPECT_EQ(zuDraw::objects[n].surface->Row(0)[0], kExpected[7]);

  zuDraw::SetObjectKey(n, plat::Rgb(0, 0, 255));
  EXPECT_EQ(zuDraw::objects[n].surface->ColorKey(), 0x001F);
  zuDraw::CopyKey(4, n);
  EXPECT_EQ(zuDraw::objects[4].surface->ColorKey(), 0x001F);
  EXPECT_EQ(zuDraw::objects[4].colorKey, 0);  // the record is not changed

  // A surface that cannot be locked gives a key of all bits set.
  zuDraw::objects[n].surface->MarkLost();
  EXPECT_EQ(zuDraw::MatchColor(zuDraw::objects[n].surface.get(), 0), 0xFFFFFFFFu);
}

TEST_F(DrawTest, CreateAndSwapObjects) {
  const int blank = zuDraw::CreateObject(10, 7, 1);
  ASSERT_EQ(blank, 4);
  EXPECT_STREQ(zuDraw::objects[blank].name, "*");
  EXPECT_EQ(zuDraw::objects[blank].width, 10);
  EXPECT_EQ(zuDraw::CreateObject(0, 5, 1), 0);
  EXPECT_EQ(reports_.back(), "error zuDraw::CreateObject : スプライトを作成できません");
  EXPECT_STREQ(zuDraw::objects[5].name, "*");
  EXPECT_FALSE(zuDraw::objects[5].surface);

  WriteFile("S.BMP", Bmp24(4, 4, Colours()));
  EXPECT_EQ(zuDraw::SwapObject("S.BMP", blank, 1), 1);
  EXPECT_STREQ(zuDraw::objects[blank].name, "S.BMP");
  EXPECT_EQ(zuDraw::objects[blank].width, 4);
  ExpectKnownPixels(zuDraw::objects[blank].surface->Pixels(), zuDraw::objects[blank].surface->Pitch());
  EXPECT_EQ(zuDraw::SwapObject("MISSING.BMP", blank, 1), 0);
  EXPECT_EQ(reports_.back(), "error zuDraw::SwapObject : BMPファイルを読み込めません");
  EXPECT_FALSE(zuDraw::objects[blank].surface);
  EXPECT_STREQ(zuDraw::objects[blank].name, "MISSING.BMP");
  zuDraw::ReleaseObject(blank);  // no surface: left as it is
  EXPECT_STREQ(zuDraw::objects[blank].name, "MISSING.BMP");
}

// Surfaces are never lost on this platform by themselves; the loss is
// injected, and a draw that meets it restores every surface and reloads
// every picture from its file.
TEST_F(DrawTest, RestoreObjectsAfterInjectedLoss) {
  WriteFile("R.BMP", Bmp24(4, 4, Colours()));
  zuDraw::SetKeyColor(plat::Rgb(0, 0, 255));
  const int pic = zuDraw::LoadObject("R.BMP", 1);
  zuDraw::SetKeyColor(0);
  const int blank = MarkerObject(4, 4);
  plat::Surface* picSurface = zuDraw::objects[pic].surface.get();
  picSurface->Row(1)[1] = 0x1234;  // damage that only a reload repairs
  zuDraw::objects[blank].surface->Row(0)[0] = 0x4321;
  picSurface->MarkLost();
  zuDraw::objects[blank].surface->MarkLost();
  zuDraw::backBuffer->MarkLost();
  zuDraw::objects[1].surface->MarkLost();

  FillBack(0x7777);
  zuDraw::DrawObject(10, 10, pic, 0, 0, 4, 4);
  EXPECT_FALSE(zuDraw::backBuffer->IsLost());
  EXPECT_FALSE(zuDraw::objects[1].surface->IsLost());
  EXPECT_FALSE(zuDraw::objects[blank].surface->IsLost());
  ASSERT_TRUE(zuDraw::objects[pic].surface);
  EXPECT_FALSE(zuDraw::objects[pic].surface->IsLost());
  // The sprite that met the loss is missing from this frame.
  EXPECT_EQ(Back(11, 11), 0x7777);
  // The picture came back from its file, with its own key; the blank object
  // keeps what its memory held.
  ExpectKnownPixels(zuDraw::objects[pic].surface->Pixels(), zuDraw::objects[pic].surface->Pitch());
  EXPECT_EQ(zuDraw::objects[pic].surface->ColorKey(), 0x001F);
  EXPECT_EQ(zuDraw::objects[blank].surface->Row(0)[0], 0x4321);
  EXPECT_STREQ(zuDraw::objects[pic].name, "R.BMP");
  // The last reloaded object's key is now the key of new objects.
  EXPECT_EQ(zuDraw::keyColor, static_cast<int32_t>(plat::Rgb(0, 0, 255)));
  EXPECT_TRUE(reports_.empty());

  // The next frame draws it.
  zuDraw::DrawObject(10, 10, pic, 0, 0, 4, 4);
  EXPECT_EQ(Back(12, 10), kExpected[2]);
  EXPECT_EQ(Back(11, 11), 0);       // black is not this picture's key
  EXPECT_EQ(Back(10, 11), 0x7777);  // blue is
}

}  // namespace
