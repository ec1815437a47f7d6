/*
 * Turns ASCII strings into coverage masks, drawing with FreeType outline faces when one can be
 * found and with the built-in 5×7 pixel face otherwise. Every public entry point goes through
 * layoutText, which asks the process-wide FontBook for the regular or bold face and takes the
 * pixel path when that face is null. FontBook finds and opens both faces once, on first use, and
 * releases them at process exit. A face is shared across sizes, so each call sets the pixel size
 * on it before reading any glyph.
 */
#include "lettering.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {

namespace {

// 5×7 glyphs, one string of 7 rows per character, '#' set.
struct PixelGlyph {
  char c;
  // Each row must hold at least five characters, because drawPixelText reads columns 0–4 of all
  // seven rows.
  const char* rows[7];
};

// Searched linearly, so the order of entries does not matter; only upper-case letters are listed
// because lookups fold lower case first.
const PixelGlyph kPixelGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {':', {".....", "..#..", "..#..", ".....", "..#..", "..#..", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
};

const PixelGlyph* findPixelGlyph(char c) {
  // Folding lower case to upper case lets 'a' and 'A' share one glyph; any other character without
  // an entry yields null.
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const PixelGlyph& g : kPixelGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

// Fonts are opened once and kept for the life of the process.
class FontBook {
 public:
  static FontBook& get() {
    // A function-local static is built on the first call, so fontconfig and FreeType are touched
    // only when text is actually laid out, and it is destroyed at exit.
    static FontBook book;
    return book;
  }
  // Slot 1 holds bold and slot 0 regular; a null slot means that style falls back to the pixel
  // face.
  FT_Face face(FontStyle s) { return faces_[s == FontStyle::Bold ? 1 : 0]; }
  const std::string& file(FontStyle s) { return files_[s == FontStyle::Bold ? 1 : 0]; }

 private:
  FontBook() {
    // If the library fails to start, both faces stay null and every style uses the pixel face.
    if (FT_Init_FreeType(&lib_) != 0) {
      lib_ = nullptr;
      return;
    }
    // A plain, widely shipped sans face first; otherwise whatever fontconfig ranks best.
    const char* wanted[2] = {"DejaVu Sans,sans-serif", "DejaVu Sans,sans-serif:bold"};
    for (int i = 0; i < 2; ++i) {
      std::string path;
      int index = 0;
      if (findFont(wanted[i], path, index) && FT_New_Face(lib_, path.c_str(), index, &faces_[i]) == 0) {
        // A face without outlines is closed and its slot cleared, so callers see no face rather
        // than a fixed-size bitmap font.
        if (FT_IS_SCALABLE(faces_[i])) {
          files_[i] = path;
          continue;
        }
        FT_Done_Face(faces_[i]);
      }
      faces_[i] = nullptr;
    }
  }
  ~FontBook() {
    for (FT_Face f : faces_)
      if (f) FT_Done_Face(f);
    if (lib_) FT_Done_FreeType(lib_);
    if (fcUsed_) FcFini();  // hand fontconfig's caches back, so leak checkers stay quiet
  }

  bool findFont(const char* pattern, std::string& path, int& index) {
    if (!FcInit()) return false;
    // Set as soon as FcInit succeeds, even if parsing fails later, so the destructor balances that
    // initialisation with FcFini.
    fcUsed_ = true;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return false;
    // Requiring scalable fonts keeps fontconfig from matching a bitmap-only font for the pattern.
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    // Config and default substitution fill in the unset properties before matching, as fontconfig
    // expects.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    bool ok = false;
    if (match) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        path = reinterpret_cast<const char*>(file);
        // Collection files hold several faces; without an index the first face is used.
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        ok = true;
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return ok;
  }

  FT_Library lib_ = nullptr;
  bool fcUsed_ = false;
  FT_Face faces_[2] = {nullptr, nullptr};
  std::string files_[2];
};

// Pixel face scale that stands in for an outline font of this size.
int pixelScaleFor(int pixelSize) { return std::max(1, static_cast<int>(std::lround(pixelSize / 9.0))); }

// Lays out text from x on the baseline, drawing each glyph into dst when it is given;
// returns the advance.
float layoutText(const std::string& text, float x, float baseline, int pixelSize, FontStyle style, float tracking,
                 Mask* dst) {
  FT_Face face = FontBook::get().face(style);
  if (!face) {
    // Example: size 24 gives 24/9 ≈ 2.67, rounded to scale 3; size 4 rounds to 0 and is raised to
    // 1.
    int scale = pixelScaleFor(pixelSize);
    if (dst)
      drawPixelText(*dst, text, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(baseline)) - 7 * scale,
                    scale);
    return static_cast<float>(pixelTextWidth(text, scale)) + tracking * static_cast<float>(text.size());
  }
  // The face is shared between sizes and styles, so its size has to be set again on every call.
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  float pen = x;
  FT_UInt prev = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    FT_UInt gi = FT_Get_Char_Index(face, static_cast<unsigned char>(text[i]));
    // Index 0 means the character is missing from the face, so kerning is looked up only between
    // two real glyphs.
    if (prev && gi && FT_HAS_KERNING(face)) {
      FT_Vector k;
      // Kerning comes in 26.6 fixed point, so dividing by 64 gives pixels.
      if (FT_Get_Kerning(face, prev, gi, FT_KERNING_DEFAULT, &k) == 0) pen += k.x / 64.0f;
    }
    // A glyph that fails to load adds no advance and does not become the previous glyph for
    // kerning.
    if (FT_Load_Glyph(face, gi, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
    FT_GlyphSlot g = face->glyph;
    if (dst) {
      int ox = static_cast<int>(std::lround(pen)) + g->bitmap_left;
      int oy = static_cast<int>(std::lround(baseline)) - g->bitmap_top;
      const FT_Bitmap& bm = g->bitmap;
      for (unsigned r = 0; r < bm.rows; ++r)
        for (unsigned c = 0; c < bm.width; ++c) {
          int tx = ox + static_cast<int>(c), ty = oy + static_cast<int>(r);
          if (tx < 0 || ty < 0 || tx >= dst->w || ty >= dst->h) continue;
          // The rendered bitmap is 8-bit coverage with a row stride of pitch bytes; dividing by
          // 255 maps it to 0–1.
          float v = bm.buffer[r * static_cast<unsigned>(bm.pitch) + c] / 255.0f;
          float& d = dst->at(tx, ty);
          // Taking the maximum keeps overlapping glyphs, or text already in the mask, from being
          // lightened.
          d = std::max(d, v);
        }
    }
    // Tracking is added only between letters. Example: "AB" with tracking 2 advances by A's
    // advance + 2 + B's advance.
    pen += g->advance.x / 64.0f + (i + 1 < text.size() ? tracking : 0);
    prev = gi;
  }
  return pen - x;
}

}  // namespace

float drawText(Mask& dst, const std::string& text, float x, float baseline, int pixelSize, FontStyle style,
               float tracking) {
  return layoutText(text, x, baseline, pixelSize, style, tracking, &dst);
}

float textWidth(const std::string& text, int pixelSize, FontStyle style, float tracking) {
  // Runs the same layout with no mask, so the width matches what drawText would advance.
  return layoutText(text, 0, 0, pixelSize, style, tracking, nullptr);
}

float capHeight(int pixelSize, FontStyle style) {
  FT_Face face = FontBook::get().face(style);
  if (!face) return 7.0f * pixelScaleFor(pixelSize);
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  // The rendered 'H' has a top edge, measured as bitmap_top, equal to its height above the
  // baseline; if the face has no 'H', 0.72 of the em size is used instead.
  FT_UInt gi = FT_Get_Char_Index(face, 'H');
  if (gi && FT_Load_Glyph(face, gi, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0)
    return static_cast<float>(face->glyph->bitmap_top);
  return pixelSize * 0.72f;
}

void drawTextCentred(Mask& dst, const std::string& text, float cx, float cy, int pixelSize, FontStyle style,
                     float tracking) {
  float w = textWidth(text, pixelSize, style, tracking);
  float ch = capHeight(pixelSize, style);
  // With y pointing down, the baseline sits half a cap height below cy. Example: cy 50 and cap
  // height 14 give baseline 57, so the capitals span 43–57. Rounding keeps glyphs on whole pixels.
  drawText(dst, text, std::round(cx - w / 2), std::round(cy + ch / 2), pixelSize, style, tracking);
}

// Returns an empty string for a style whose face slot is null.
std::string fontFileFor(FontStyle style) { return FontBook::get().file(style); }

void drawPixelText(Mask& dst, const std::string& text, int x, int y, int scale) {
  int pen = x;
  for (char c : text) {
    if (const PixelGlyph* g = findPixelGlyph(c)) {
      for (int r = 0; r < 7; ++r)
        for (int col = 0; col < 5; ++col) {
          // Each set cell becomes a filled scale×scale block, clipped to the mask.
          if (g->rows[r][col] != '#') continue;
          for (int sy = 0; sy < scale; ++sy)
            for (int sx = 0; sx < scale; ++sx) {
              int tx = pen + col * scale + sx, ty = y + r * scale + sy;
              if (tx >= 0 && ty >= 0 && tx < dst.w && ty < dst.h) dst.at(tx, ty) = 1.0f;
            }
        }
    }
    // The pen advances by five columns plus one gap even for characters without a glyph, so they
    // draw as blanks.
    pen += 6 * scale;
  }
}

int pixelTextWidth(const std::string& text, int scale) {
  // The gap after the last glyph is dropped. Example: "AB" at scale 2 gives 2×12 − 2 = 22.
  return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

}  // namespace assetgen
