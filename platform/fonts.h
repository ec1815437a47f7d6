// Fonts: faces found through fontconfig, glyphs rendered by FreeType.
//
// A font is described the way the engine's text code describes it (LogFont)
// and always opens: a face name the system does not have gets the closest
// face fontconfig offers, as a substitute. Glyphs are monochrome (every pixel
// is either text or not), which keeps the text crisp on the 16-bit screen and
// gives the same pixels on every backend.
//
// Face names are CP932 bytes, like every text the engine handles. Two names
// stand for the system's standard faces and are found by fixed preference
// lists, so that a machine with the project's packages always picks the same
// files:
//   "標準明朝"     (standard serif): IPAMincho, IPAexMincho, Noto Serif CJK JP,
//                  and VL PGothic when no Japanese serif face is installed
//                  (the project installs fonts-vlgothic only);
//   "標準ゴシック" (standard sans, fixed pitch): VL Gothic, IPAGothic,
//                  Noto Sans Mono CJK JP.
// When none of a list is installed, fontconfig's best Japanese face of that
// kind is used.
//
// Sizes follow the engine's convention: a positive height is the cell height
// in pixels (ascent plus descent, from the face's own line metrics), a
// negative one the character (em) height, 0 a 16-pixel cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace plat {

constexpr uint8_t kAnsiCharset = 0;
constexpr uint8_t kSymbolCharset = 2;
constexpr uint8_t kShiftJisCharset = 128;
constexpr int kFaceNameSize = 32;  // the face name field, NUL included

// The description of a font to create.
struct LogFont {
  int32_t height = 0;
  int32_t width = 0;       // not used: every font keeps its face's proportions
  int32_t escapement = 0;  // baseline angle in tenths of a degree, counter-clockwise
  int32_t orientation = 0;
  int32_t weight = 0;  // 0 default, 400 normal, 700 bold (from 600 up the face is emboldened)
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;  // how text bytes are read: 128 CP932, 2 symbol, else the Western code page
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  char faceName[kFaceNameSize] = {};
};

// The standard face names, as CP932 bytes.
const std::string& StandardSerifFaceName();
const std::string& StandardSansFaceName();

// One rendered glyph. bits holds rows of `pitch` bytes, one bit per pixel
// (most significant bit first) when mono, else one byte per pixel where
// 128 and above counts as set. left/top place the bitmap against the pen
// position (top grows upwards, as in typography), already turned by the
// escapement. The advance is in whole pixels along the baseline.
struct GlyphView {
  const uint8_t* bits = nullptr;
  int pitch = 0, width = 0, rows = 0;
  int left = 0, top = 0;
  bool mono = true;
  int advance = 0;
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int Height() const { return ascent_ + descent_; }
  uint8_t Charset() const { return charset_; }
  int Escapement() const { return escapement_; }
  bool Underline() const { return underline_; }
  bool StrikeOut() const { return strikeOut_; }
  // Where the underline and the strike-out bar lie below the baseline
  // (negative: above), and how thick they are, in pixels.
  int UnderlineOffset() const { return underlineOffset_; }
  int StrikeOutOffset() const { return strikeOutOffset_; }
  int LineThickness() const { return lineThickness_; }

  // The character at p (n bytes left) in the font's character set: its code
  // point (-1: none) and the bytes it takes (0 when n is 0).
  int NextChar(const char* p, size_t n, long* code) const;
  // Renders one character (a code the face lacks, or -1, shows the face's
  // missing-glyph shape); the view stays valid until the next call on any
  // font. False when FreeType fails on it (nothing drawn, no advance).
  bool Render(long code, GlyphView& out);
  // The advance of one character in whole pixels along the baseline.
  int Advance(long code);

  // The face file in use (for tests and reports).
  const std::string& File() const { return file_; }

 private:
  Font() = default;
  friend std::unique_ptr<Font> CreateFontIndirect(const LogFont& lf);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string file_;
  int ascent_ = 0, descent_ = 0;
  uint8_t charset_ = 0;
  int escapement_ = 0;
  bool underline_ = false, strikeOut_ = false;
  int underlineOffset_ = 0, strikeOutOffset_ = 0, lineThickness_ = 1;
};

// Creates a font; null only when the system has no usable font at all.
std::unique_ptr<Font> CreateFontIndirect(const LogFont& lf);

// The installed faces, one call per family in byte order of its name (the
// two standard faces first), until the callback returns 0. The face's
// description carries its name, character set and weight 400; no metrics
// are reported (textMetric is null), as a scalable face has none before a
// size is chosen. fontType is 4 for a scalable face, 1 for a bitmap-only
// one. Returns the callback's last result (1 when there was no face).
using FontEnumProc = int (*)(const LogFont* logFont, const void* textMetric, int fontType, void* data);
int EnumFontFaces(FontEnumProc proc, void* data);

}  // namespace plat
