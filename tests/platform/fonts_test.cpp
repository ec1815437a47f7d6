// Glyphs asked again come from the font layer's cache: they must be the very
// glyphs FreeType gave the first time, and never those of another size, style
// or rotation of the same face. A system without fonts says so once.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "tools/headless/harness.h"

namespace {

struct Shape {
  std::vector<uint8_t> bits;
  int pitch, width, rows, left, top, advance;
  bool mono;
  bool operator==(const Shape&) const = default;
};

plat::LogFont Describe(int height, int weight, int italic, int escapement) {
  plat::LogFont lf;
  std::strcpy(lf.faceName, plat::StandardSansFaceName().c_str());
  lf.charSet = plat::kShiftJisCharset;
  lf.height = height;
  lf.weight = weight;
  lf.italic = static_cast<uint8_t>(italic);
  lf.escapement = escapement;
  return lf;
}

// The glyph of code in a font made for this one ask, as the screens that
// build their fonts every frame do.
Shape Render(const plat::LogFont& lf, long code) {
  std::unique_ptr<plat::Font> font = plat::CreateFontIndirect(lf);
  EXPECT_NE(font, nullptr);
  if (!font) return {};
  plat::GlyphView g;
  EXPECT_TRUE(font->Render(code, g));
  const size_t bytes = static_cast<size_t>(std::abs(g.pitch)) * g.rows;
  Shape s{std::vector<uint8_t>(g.bits, g.bits + bytes), g.pitch, g.width, g.rows, g.left, g.top, g.advance, g.mono};
  // The advance asked alone is the one the rendered glyph carries.
  EXPECT_EQ(font->Advance(code), g.advance);
  return s;
}

TEST(FontGlyphs, AskedAgainTheSameAndNeverAnotherSizesOrTurnsGlyph) {
  // Sizes and turns that draw a character otherwise than the plain 16-pixel
  // cell (kind 0): a cache keyed too loosely would hand one of them another's
  // glyph. Bold and italic are asked too, for the second round; with the
  // project's fonts they may draw as the plain face does.
  const plat::LogFont kinds[] = {
      Describe(16, 400, 0, 0),   Describe(24, 400, 0, 0), Describe(-20, 400, 0, 0), Describe(16, 400, 0, 900),
      Describe(16, 400, 0, 450), Describe(16, 700, 0, 0), Describe(16, 400, 1, 0),
  };
  constexpr size_t kDiffering = 5;
  for (long code : {long{'A'}, long{'g'}}) {
    std::vector<Shape> first;
    for (const plat::LogFont& lf : kinds) first.push_back(Render(lf, code));
    for (size_t k = 1; k < kDiffering; ++k)
      for (size_t j = 0; j < k; ++j)
        EXPECT_FALSE(first[k] == first[j]) << "kinds " << j << ", " << k << " code " << code;
    // Asked again, in the other order, each kind gets its own glyph back.
    for (size_t k = first.size(); k-- > 0;) EXPECT_EQ(Render(kinds[k], code), first[k]) << "kind " << k;
  }
}

// With no font on the system, no text can be drawn (the ending's credits
// vanish): the first font asked for says so on the error stream, naming what
// was looked for, and the many asked for after it add nothing.
TEST(NoFont, SaidOnceNamingWhatWasLookedFor) {
  // A process of its own, whose fontconfig starts with a set-up that lists
  // no font folder at all. The set-up's folder is made and removed in that
  // process, inside the statement: the child runs the whole test again and
  // ends with std::exit, which runs no destructor of the test's own, so a
  // folder made outside it would be left behind by every run.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  plat::LogFont serif = Describe(16, 400, 0, 0);
  std::strcpy(serif.faceName, plat::StandardSerifFaceName().c_str());
  EXPECT_EXIT(
      {
        int made = 0;
        {
          headless::TempFolder folder("nofont");
          const std::string conf = folder.Dir() + "fonts.conf";
          // Unwritten, the set-up fontconfig is sent to is missing, which it
          // says in words of its own that fail the case.
          if (std::FILE* f = std::fopen(conf.c_str(), "w")) {
            std::fputs("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n", f);
            std::fclose(f);
          }
          ::setenv("FONTCONFIG_FILE", conf.c_str(), 1);
          for (int i = 0; i < 3; ++i) made += plat::CreateFontIndirect(Describe(16 + i, 400, 0, 0)) != nullptr;
          made += plat::CreateFontIndirect(serif) != nullptr;
        }
        std::exit(made);
      },
      ::testing::ExitedWithCode(0),
      ::testing::MatchesRegex("fonts: no usable font \\(looked for VL Gothic, IPAGothic, Noto Sans Mono CJK JP, "
                              "then any Japanese monospace face through fontconfig: none found\\); "
                              "text is not drawn\n"));
}

}  // namespace
