#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/cp932.h"

namespace plat {

namespace {

// Pixel sizes beyond this are treated as this: a runaway height must not make
// FreeType render screen-sized glyphs.
constexpr long kMaxPixelSize = 1024;
constexpr int kDefaultCellHeight = 16;

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

bool FontconfigReady() {
  static const bool ok = [] {
    if (FcInit() != FcTrue) return false;
    // fontconfig keeps its configuration until told to let go; nothing of
    // it is held past a call, so it can go when the program ends.
    std::atexit(FcFini);
    return true;
  }();
  return ok;
}

// Faces stay open for the whole run: the ending opens and closes a font for
// each of its lines on every frame.
FT_Face OpenFace(const std::string& file, int index) {
  static std::map<std::pair<std::string, int>, FT_Face> faces;
  auto key = std::make_pair(file, index);
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  FT_Face face = nullptr;
  if (!Library() || FT_New_Face(Library(), file.c_str(), index, &face) != 0) face = nullptr;
  if (face && FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL);
  faces[key] = face;
  return face;
}

struct FaceChoice {
  std::string file;
  int index = 0;
  bool bold = false;    // the file is a bold face
  bool italic = false;  // the file is an italic or oblique face
};

// fontconfig's best face for a pattern. With `family` set, only a face of
// exactly that family counts.
bool Match(FcPattern* pattern, const char* family, FaceChoice& out) {
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  if (!found) return false;
  bool ok = true;
  if (family) {
    ok = false;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i)
      if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) ok = true;
  }
  FcChar8* file = nullptr;
  if (ok && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
    out.file = reinterpret_cast<const char*>(file);
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(found, FC_INDEX, 0, &index);
    FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(found, FC_SLANT, 0, &slant);
    out.index = index;
    out.bold = weight >= FC_WEIGHT_BOLD;
    out.italic = slant != FC_SLANT_ROMAN;
  } else {
    ok = false;
  }
  FcPatternDestroy(found);
  return ok;
}

FcPattern* StylePattern(bool bold, bool italic, bool japanese) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  if (japanese) FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  return p;
}

bool MatchFamily(const std::string& family, bool bold, bool italic, bool japanese, bool exact, FaceChoice& out) {
  FcPattern* p = StylePattern(bold, italic, japanese);
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  const bool ok = Match(p, exact ? family.c_str() : nullptr, out);
  FcPatternDestroy(p);
  return ok;
}

const char* const kSerifPreference[] = {"IPAMincho", "IPAexMincho", "Noto Serif CJK JP", "VL PGothic"};
const char* const kSansPreference[] = {"VL Gothic", "IPAGothic", "Noto Sans Mono CJK JP"};

template <size_t N>
bool FirstInstalled(const char* const (&names)[N], const char* generic, bool bold, bool italic, FaceChoice& out) {
  for (const char* n : names)
    if (MatchFamily(n, bold, italic, true, true, out)) return true;
  return MatchFamily(generic, bold, italic, true, false, out);
}

bool AskFontconfig(const std::string& name, bool japanese, bool bold, bool italic, FaceChoice& out) {
  if (name == StandardSerifFaceName()) return FirstInstalled(kSerifPreference, "serif", bold, italic, out);
  // An empty name leaves the choice to the system: its standard face.
  if (name.empty() || name == StandardSansFaceName())
    return FirstInstalled(kSansPreference, "monospace", bold, italic, out);
  return MatchFamily(Cp932ToUtf8(name), bold, italic, japanese, false, out);
}

std::string FaceName(const LogFont& lf) {
  size_t len = 0;
  while (len < sizeof lf.faceName && lf.faceName[len]) ++len;
  return std::string(lf.faceName, len);
}

template <size_t N>
std::string Listed(const char* const (&names)[N], const char* generic) {
  std::string list;
  for (const char* n : names) list += std::string(n) + ", ";
  return list + "then any Japanese " + generic + " face";
}

// Text that silently fails to appear (the ending's credits) looks like a
// fault of the game, so the first font that cannot be made says why, once:
// every later one fails the same way.
void SayNoFont(const LogFont& lf, const std::string& why) {
  static bool said = false;
  if (said) return;
  said = true;
  const std::string name = FaceName(lf);
  std::string looked;
  if (name == StandardSerifFaceName())
    looked = Listed(kSerifPreference, "serif");
  else if (name.empty() || name == StandardSansFaceName())
    looked = Listed(kSansPreference, "monospace");
  else
    looked = "\"" + Cp932ToUtf8(name) + "\" or any face in its place";
  std::fprintf(stderr, "fonts: no usable font (looked for %s through fontconfig: %s); text is not drawn\n",
               looked.c_str(), why.c_str());
}

// The installed fonts do not change while the program runs, so each request
// asks fontconfig once: the ending creates a font for each of its lines on
// every frame.
bool ChooseFace(const LogFont& lf, bool bold, bool italic, FaceChoice& out) {
  if (!FontconfigReady()) return false;
  const std::string name = FaceName(lf);
  const bool japanese = lf.charSet == kShiftJisCharset;
  using Request = std::tuple<std::string, bool, bool, bool>;
  static std::map<Request, std::pair<bool, FaceChoice>> chosen;
  Request request{name, japanese, bold, italic};
  auto it = chosen.find(request);
  if (it == chosen.end()) {
    FaceChoice choice;
    const bool found = AskFontconfig(name, japanese, bold, italic, choice);
    it = chosen.emplace(std::move(request), std::make_pair(found, std::move(choice))).first;
  }
  if (it->second.first) out = it->second.second;
  return it->second.first;
}

long RoundDiv(long long num, long long den) {  // num ≥ 0, den > 0
  return static_cast<long>((2 * num + den) / (2 * den));
}

// What FreeType makes of one character depends only on the face, the size
// chosen on it, the synthesised styles, the rotation and the character: the
// same glyph asked again is taken from here. Screens that build their fonts
// anew every frame and print the same text would otherwise load and render
// every glyph of it every frame.
struct GlyphKey {
  FT_Face face;
  long size;  // pixels per em of a scalable face, −1 − strike of a bitmap one
  bool embolden, oblique, rotated;
  FT_Fixed xx, xy, yx, yy;
  long code;
  bool render;
  auto operator<=>(const GlyphKey&) const = default;
};
struct CachedGlyph {
  std::vector<uint8_t> bits;
  GlyphView view;  // bits pointing into the above
};
// Bounded, so that a long run of distinct characters cannot grow it for ever;
// when full it starts again.
constexpr size_t kGlyphCacheLimit = 4096;
std::map<GlyphKey, CachedGlyph>& GlyphCache() {
  static std::map<GlyphKey, CachedGlyph> cache;
  return cache;
}

}  // namespace

const std::string& StandardSerifFaceName() {
  static const std::string n = Utf8ToCp932("標準明朝");
  return n;
}
const std::string& StandardSansFaceName() {
  static const std::string n = Utf8ToCp932("標準ゴシック");
  return n;
}

struct Font::Impl {
  FT_Face face = nullptr;
  FT_Size size = nullptr;
  long sizeKey = 0;
  bool embolden = false;
  bool oblique = false;
  bool rotated = false;
  FT_Matrix rotation{};
  ~Impl() {
    if (size) FT_Done_Size(size);
  }
  GlyphKey Key(long code, bool render) const {
    return GlyphKey{face,        sizeKey,     embolden,    oblique, rotated, rotation.xx,
                    rotation.xy, rotation.yx, rotation.yy, code,    render};
  }
  // The glyph of code, from the cache or loaded (and rendered) now; null when
  // FreeType fails on it.
  const GlyphView* Glyph(long code, bool render) {
    const GlyphKey key = Key(code, render);
    auto& cache = GlyphCache();
    auto it = cache.find(key);
    if (it != cache.end()) return &it->second.view;
    if (!Load(code, render)) return nullptr;
    if (cache.size() >= kGlyphCacheLimit) cache.clear();
    CachedGlyph& g = cache[key];
    const FT_GlyphSlot slot = face->glyph;
    GlyphView& out = g.view;
    out.advance = static_cast<int>((slot->metrics.horiAdvance + 32) >> 6);
    if (render) {
      const FT_Bitmap& bm = slot->bitmap;
      g.bits.assign(bm.buffer, bm.buffer + static_cast<size_t>(std::abs(bm.pitch)) * bm.rows);
      out.bits = g.bits.data();
      out.pitch = bm.pitch;
      out.width = static_cast<int>(bm.width);
      out.rows = static_cast<int>(bm.rows);
      out.left = slot->bitmap_left;
      out.top = slot->bitmap_top;
      out.mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
      // Only one-bit and eight-bit grey bitmaps are read; a colour glyph
      // shows as nothing.
      if (!out.mono && bm.pixel_mode != FT_PIXEL_MODE_GRAY) out.rows = 0;
    }
    return &out;
  }
  bool Load(long code, bool render) {
    if (FT_Activate_Size(size) != 0) return false;
    FT_Set_Transform(face, render && rotated ? &rotation : nullptr, nullptr);
    FT_UInt index = code < 0 ? 0 : FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (index == 0 && code >= 0 && code < 0x100 && face->charmap && face->charmap->encoding == FT_ENCODING_MS_SYMBOL)
      index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code) | 0xF000);
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) return false;
    if (embolden) FT_GlyphSlot_Embolden(face->glyph);
    if (oblique) FT_GlyphSlot_Oblique(face->glyph);
    if (render && face->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0)
      return false;
    return true;
  }
};

Font::~Font() = default;

std::unique_ptr<Font> CreateFontIndirect(const LogFont& lf) {
  const int weight = lf.weight == 0 ? 400 : lf.weight;
  const bool bold = weight >= 600;
  const bool italic = lf.italic != 0;
  FaceChoice choice;
  if (!ChooseFace(lf, bold, italic, choice)) {
    SayNoFont(lf, FontconfigReady() ? "none found" : "fontconfig cannot start");
    return nullptr;
  }
  FT_Face face = OpenFace(choice.file, choice.index);
  if (!face) {
    SayNoFont(lf, "FreeType cannot open " + choice.file);
    return nullptr;
  }

  std::unique_ptr<Font> font(new Font());
  font->impl_ = std::make_unique<Font::Impl>();
  Font::Impl& impl = *font->impl_;
  impl.face = face;
  if (FT_New_Size(face, &impl.size) != 0) {
    impl.size = nullptr;
    return nullptr;
  }
  FT_Activate_Size(impl.size);
  impl.embolden = bold && !choice.bold;
  impl.oblique = italic && !choice.italic && FT_IS_SCALABLE(face);

  if (FT_IS_SCALABLE(face)) {
    const long upem = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    const long asc = std::max<long>(face->ascender, 1);
    const long desc = std::max<long>(-face->descender, 0);
    long long ppem;
    if (lf.height < 0)
      ppem = -static_cast<long long>(lf.height);
    else
      ppem = RoundDiv(static_cast<long long>(lf.height == 0 ? kDefaultCellHeight : lf.height) * upem, asc + desc);
    ppem = std::clamp<long long>(ppem, 1, kMaxPixelSize);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem));
    impl.sizeKey = static_cast<long>(ppem);
    font->ascent_ = static_cast<int>(RoundDiv(asc * ppem, upem));
    font->descent_ = static_cast<int>(RoundDiv(desc * ppem, upem));
    const long ulPos = std::max<long>(-face->underline_position, 0);
    font->underlineOffset_ = std::max(1, static_cast<int>(RoundDiv(ulPos * ppem, upem)));
    font->lineThickness_ =
        std::max(1, static_cast<int>(RoundDiv(std::max<long>(face->underline_thickness, 0) * ppem, upem)));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const long strike = os2 && os2->yStrikeoutPosition > 0 ? os2->yStrikeoutPosition : asc / 3;
    font->strikeOutOffset_ = -static_cast<int>(RoundDiv(strike * ppem, upem));
  } else {
    // A bitmap-only face: the strike nearest the asked height.
    const long want = lf.height == 0 ? kDefaultCellHeight : std::labs(static_cast<long>(lf.height));
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i)
      if (std::labs(face->available_sizes[i].height - want) < std::labs(face->available_sizes[best].height - want))
        best = i;
    if (face->num_fixed_sizes > 0) FT_Select_Size(face, best);
    impl.sizeKey = -1 - best;
    font->ascent_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    font->descent_ = static_cast<int>(std::max<FT_Pos>(-face->size->metrics.descender + 63, 0) >> 6);
    font->underlineOffset_ = 1;
    font->strikeOutOffset_ = -font->ascent_ / 3;
  }

  if (lf.escapement != 0) {
    const double angle = static_cast<double>(lf.escapement) / 10.0 * M_PI / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    impl.rotated = true;
    impl.rotation.xx = static_cast<FT_Fixed>(std::lround(c * 65536.0));
    impl.rotation.xy = static_cast<FT_Fixed>(std::lround(-s * 65536.0));
    impl.rotation.yx = static_cast<FT_Fixed>(std::lround(s * 65536.0));
    impl.rotation.yy = static_cast<FT_Fixed>(std::lround(c * 65536.0));
  }
  font->file_ = choice.file;
  font->charset_ = lf.charSet;
  font->escapement_ = lf.escapement;
  font->underline_ = lf.underline != 0;
  font->strikeOut_ = lf.strikeOut != 0;
  return font;
}

int Font::NextChar(const char* p, size_t n, long* code) const {
  if (n == 0) {
    *code = -1;
    return 0;
  }
  const auto b = static_cast<unsigned char>(p[0]);
  if (charset_ == kShiftJisCharset) {
    const int len = Cp932CharLength(p, n);
    *code = Cp932Decode(p, len);
    return len;
  }
  *code = charset_ == kSymbolCharset ? static_cast<long>(b) : Cp1252Decode(b);
  return 1;
}

bool Font::Render(long code, GlyphView& out) {
  const GlyphView* g = impl_->Glyph(code, true);
  if (!g) return false;
  out = *g;
  return true;
}

int Font::Advance(long code) {
  const GlyphView* g = impl_->Glyph(code, false);
  return g ? g->advance : 0;
}

int EnumFontFaces(FontEnumProc proc, void* data) {
  struct Family {
    uint8_t charset = kAnsiCharset;
    bool scalable = false;
  };
  std::map<std::string, Family> families;  // by CP932 name: byte order
  if (FontconfigReady()) {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_LANG, FC_SYMBOL, FC_SCALABLE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
      FcPattern* f = set->fonts[i];
      FcChar8* family = nullptr;
      if (FcPatternGetString(f, FC_FAMILY, 0, &family) != FcResultMatch) continue;
      const std::string name = Utf8ToCp932(reinterpret_cast<const char*>(family));
      // A name the face-name field cannot hold could never be asked for.
      if (name.empty() || name.size() >= static_cast<size_t>(kFaceNameSize)) continue;
      Family& fam = families[name];
      FcLangSet* langs = nullptr;
      FcBool symbol = FcFalse, scalable = FcFalse;
      if (FcPatternGetLangSet(f, FC_LANG, 0, &langs) == FcResultMatch &&
          FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual)
        fam.charset = kShiftJisCharset;
      else if (fam.charset != kShiftJisCharset && FcPatternGetBool(f, FC_SYMBOL, 0, &symbol) == FcResultMatch && symbol)
        fam.charset = kSymbolCharset;
      if (FcPatternGetBool(f, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable) fam.scalable = true;
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
  }
  std::vector<std::pair<std::string, Family>> list;
  list.push_back({StandardSerifFaceName(), Family{kShiftJisCharset, true}});
  list.push_back({StandardSansFaceName(), Family{kShiftJisCharset, true}});
  for (auto& f : families)
    if (f.first != StandardSerifFaceName() && f.first != StandardSansFaceName()) list.push_back(f);
  int result = 1;
  for (const auto& [name, fam] : list) {
    LogFont lf;
    std::copy(name.begin(), name.end(), lf.faceName);
    lf.charSet = fam.charset;
    lf.weight = 400;
    result = proc(&lf, nullptr, fam.scalable ? 4 : 1, data);
    if (result == 0) break;
  }
  return result;
}

}  // namespace plat
