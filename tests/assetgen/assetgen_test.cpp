// The generated asset set: every file of the table is written as the game reads it,
// and the pictures, sounds and music hold what the game's draws and players expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "assetgen.h"
#include "bmp.h"
#include "tools/headless/harness.h"

namespace assetgen {
// Names a table row by its path in test output.
void PrintTo(const AssetFile& f, std::ostream* os) { *os << f.path; }
}  // namespace assetgen

namespace fs = std::filesystem;
using assetgen::AssetFile;
using assetgen::FileKind;
using assetgen::Image8;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty vector.
std::vector<uint8_t> readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One generated set shared by all tests (generation takes a couple of seconds).
class GeneratedSet {
 public:
  // The function-local static is built once, on the first call, so every test shares one folder
  // and one generation result, including a failed one.
  static GeneratedSet& get() {
    static GeneratedSet set;
    return set;
  }
  const fs::path& dir() const { return dir_; }
  const std::string& error() const { return error_; }
  bool ok() const { return ok_; }
  // The bool from decodeBmp is dropped, so a file that does not decode comes back as a default
  // Image8; the test that needs a real picture checks img.w > 0 itself.
  Image8 picture(const AssetFile& f) const {
    Image8 img;
    assetgen::decodeBmp(readFile(dir_ / f.path), img);
    return img;
  }

 private:
  // Members initialise in declaration order, so folder_ exists before dir_ reads its path;
  // writeAll only runs when the folder was made, and its message lands in error_.
  GeneratedSet() { ok_ = folder_.Ok() && assetgen::writeAll(dir_.string(), error_); }
  headless::TempFolder folder_{"assetgen"};
  fs::path dir_ = folder_.Path();
  std::string error_;
  bool ok_ = false;
};

// The key is exact zero in all three bytes; a pixel of (0, 0, 1) already counts as opaque.
bool isKeyBlack(const uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }
// Integer luma with weights summing to 1000, so the result stays in 0..255: white gives 255, and
// (255, 0, 0) gives 76 because p[0] carries the red weight.
int luma(const uint8_t* p) { return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000; }

// Returns pointers into the table that assetTable() returns, in table order.
std::vector<const AssetFile*> rowsOf(FileKind kind) {
  std::vector<const AssetFile*> out;
  for (const AssetFile& f : assetgen::assetTable())
    if (f.kind == kind) out.push_back(&f);
  return out;
}

// Test parameter names may hold only letters, digits and underscores, so "IMAGE/ZAKU/SZAK52.BMP"
// becomes "IMAGE_ZAKU_SZAK52_BMP".
std::string testName(const AssetFile& f) {
  std::string s = f.path;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

// ---- every row of the table ---------------------------------------------------------------

class EveryFile : public ::testing::TestWithParam<AssetFile> {};

TEST_P(EveryFile, IsWrittenWithItsSizeAndCells) {
  const AssetFile& f = GetParam();
  GeneratedSet& set = GeneratedSet::get();
  ASSERT_TRUE(set.ok()) << set.error();
  const fs::path path = set.dir() / f.path;
  ASSERT_TRUE(fs::is_regular_file(path)) << path;
  if (f.kind != FileKind::Picture) {
    // A sound or music file must be longer than 44 bytes, the canonical WAV header size that the
    // Sounds test reads, so it holds data past a bare header.
    EXPECT_GT(fs::file_size(path), 44u);
    return;
  }
  Image8 img;
  ASSERT_TRUE(assetgen::decodeBmp(readFile(path), img)) << "not a 24-bit BMP";
  EXPECT_EQ(img.w, f.width);
  EXPECT_EQ(img.h, f.height);
  // The cell grid must fit inside the picture before the loops below index it through px.
  ASSERT_GE(img.w, f.cellW * f.cellsX);
  ASSERT_GE(img.h, f.cellH * f.cellsY);
  // Every cell the game draws from holds a picture, not blank black.
  for (int row = 0; row < f.cellsY; ++row)
    for (int col = 0; col < f.cellsX; ++col) {
      int lit = 0;
      for (int y = row * f.cellH; y < (row + 1) * f.cellH; ++y)
        for (int x = col * f.cellW; x < (col + 1) * f.cellW; ++x) lit += !isKeyBlack(img.px(x, y));
      // The threshold scales with the cell: a 32 × 32 cell gives 1024 / 20 = 51, capped at 12; an
      // 8 × 8 cell needs only 64 / 20 = 3 lit pixels.
      EXPECT_GE(lit, std::min(12, f.cellW * f.cellH / 20)) << "cell " << col << "," << row << " is empty";
    }
}

// One test instance per table row, named by its path through testName.
INSTANTIATE_TEST_SUITE_P(AssetTable, EveryFile, ::testing::ValuesIn(assetgen::assetTable()),
                         [](const ::testing::TestParamInfo<AssetFile>& info) { return testName(info.param); });

TEST(AssetTable, HoldsTheWholeSetWithExactNames) {
  std::set<std::string> paths;
  std::map<FileKind, int> count;
  for (const AssetFile& f : assetgen::assetTable()) {
    // set::insert reports false in .second when the path is already present.
    EXPECT_TRUE(paths.insert(f.path).second) << "listed twice: " << f.path;
    ++count[f.kind];
  }
  // 149 distinct pictures the game loads, its ship in IMAGE/ and the two at the root.
  EXPECT_EQ(count[FileKind::Picture], 152);
  EXPECT_EQ(count[FileKind::Sound], 2);
  EXPECT_EQ(count[FileKind::Music], 8);
  // Names are opened exactly as spelled, on a case-sensitive file system.
  for (const char* p :
       {"IMAGE/FLZ01_l.BMP", "IMAGE/VAL20w.BMP", "IMAGE/VAL21w.BMP", "IMAGE/VAL30w.BMP", "IMAGE/ZAKU/SZAK52.BMP",
        "IMAGE/BOSS/BOS511.BMP", "IMAGE/BACK/BBACK8S.BMP", "IMAGE/MYME1.BMP", "MYME1.BMP", "MYME2.BMP",
        "SOUND/SHOT.WAV", "SOUND/BOM.WAV", "MIDI/LUVA1.MID", "MIDI/LUVA6.MID", "MIDI/PIMO3.MID", "MIDI/MKS.MID"})
    EXPECT_EQ(paths.count(p), 1u) << p;
}

// ---- pictures ---------------------------------------------------------------------------

TEST(Pictures, NoOpaquePixelTurnsIntoTheKeyIn16Bits) {
  GeneratedSet& set = GeneratedSet::get();
  ASSERT_TRUE(set.ok()) << set.error();
  for (const AssetFile* f : rowsOf(FileKind::Picture)) {
    Image8 img = set.picture(*f);
    // A picture that failed to decode shows up here as width 0.
    ASSERT_GT(img.w, 0) << f->path;
    int bad = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        const uint8_t* p = img.px(x, y);
        // 5-6-5 by truncation: red and blue keep their top 5 bits, green its top 6.
        if (!isKeyBlack(p) && (p[0] >> 3) == 0 && (p[1] >> 2) == 0 && (p[2] >> 3) == 0) ++bad;
      }
    EXPECT_EQ(bad, 0) << f->path;
  }
}

// An additive cell needs a pixel of luma at least 150, and all four of its corner pixels exactly
// key black.
TEST(Pictures, AdditiveCellsAreBrightCoresOnBlack) {
  GeneratedSet& set = GeneratedSet::get();
  for (const AssetFile* f : rowsOf(FileKind::Picture)) {
    if (f->blits != assetgen::kAdditive) continue;
    Image8 img = set.picture(*f);
    for (int row = 0; row < f->cellsY; ++row)
      for (int col = 0; col < f->cellsX; ++col) {
        // x1 and y1 are the last pixels inside the cell, inclusive, hence the minus one.
        int x0 = col * f->cellW, y0 = row * f->cellH, x1 = x0 + f->cellW - 1, y1 = y0 + f->cellH - 1;
        int peak = 0;
        for (int y = y0; y <= y1; ++y)
          for (int x = x0; x <= x1; ++x) peak = std::max(peak, luma(img.px(x, y)));
        EXPECT_GE(peak, 150) << f->path << " cell " << col << " has no bright core";
        for (auto [x, y] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x0, y1}, std::pair{x1, y1}})
          EXPECT_TRUE(isKeyBlack(img.px(x, y))) << f->path << " cell " << col << " corner " << x << "," << y;
      }
  }
}

// A rotated source must point the way the game's angle formula assumes, and keep inside the
// circle that survives every turn.
TEST(Pictures, RotatedSourcesPointTheirWayAndStayInsideTheirCircle) {
  GeneratedSet& set = GeneratedSet::get();
  int checked = 0;
  for (const AssetFile* f : rowsOf(FileKind::Picture)) {
    if (f->heading == assetgen::Heading::None) continue;
    ++checked;
    Image8 img = set.picture(*f);
    // Centre and radius both come from the width, so the circle is the one inscribed in a square w
    // wide and centred at (w/2, w/2).
    const float c = img.w / 2.0f, r = img.w / 2.0f;
    double sx = 0, sy = 0, sw = 0;
    int outside = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        const uint8_t* p = img.px(x, y);
        // Offsets are measured from pixel centres, hence the +0.5.
        float dx = x + 0.5f - c, dy = y + 0.5f - c;
        // Only non-key pixels more than half a pixel beyond the radius count as outside.
        if (!isKeyBlack(p) && std::hypot(dx, dy) > r + 0.5f) ++outside;
        // Raising luma to the fourth power makes bright pixels dominate: luma 255 weighs 1, while
        // luma 128 weighs about 0.063.
        double w = std::pow(luma(p) / 255.0, 4.0);  // the hot head dominates
        sx += w * dx, sy += w * dy, sw += w;
      }
    ASSERT_GT(sw, 0) << f->path;
    // This is the weighted centroid relative to the centre; screen y grows downward, so Up means a
    // negative sy.
    sx /= sw, sy /= sw;
    EXPECT_EQ(outside, 0) << f->path;
    switch (f->heading) {
      case assetgen::Heading::Up:
        // Up needs the centroid at least a pixel above the centre and within a pixel of the
        // vertical axis; Left and Right mirror this on x.
        EXPECT_LT(sy, -1.0) << f->path;
        EXPECT_LT(std::fabs(sx), 1.0) << f->path;
        break;
      case assetgen::Heading::Left:
        EXPECT_LT(sx, -1.0) << f->path;
        EXPECT_LT(std::fabs(sy), 1.0) << f->path;
        break;
      case assetgen::Heading::Right:
        EXPECT_GT(sx, 1.0) << f->path;
        EXPECT_LT(std::fabs(sy), 1.0) << f->path;
        break;
      default:
        break;
    }
  }
  // Exactly 16 table pictures carry a heading other than None.
  EXPECT_EQ(checked, 16);
}

TEST(Pictures, BackgroundStripsWrapAndStayDark) {
  GeneratedSet& set = GeneratedSet::get();
  int strips = 0;
  for (const AssetFile* f : rowsOf(FileKind::Picture)) {
    // rfind with start position 0 only matches at the front, so this is a starts-with test.
    if (f->path.rfind("IMAGE/BACK/", 0) != 0) continue;
    ++strips;
    Image8 img = set.picture(*f);
    ASSERT_EQ(img.h, 480) << f->path;
    // Mean absolute difference per pixel between rows a and b, summed over the three channels.
    auto rowDiff = [&](int a, int b) {
      double d = 0;
      for (int x = 0; x < img.w; ++x)
        for (int k = 0; k < 3; ++k) d += std::abs(img.px(x, a)[k] - img.px(x, b)[k]);
      return d / img.w;
    };
    double inner = 0;
    // The roughest step between two neighbouring rows inside the strip.
    for (int y = 0; y + 1 < 480; ++y) inner = std::max(inner, rowDiff(y, y + 1));
    // The seam between the last row and the first is no rougher than any row inside.
    EXPECT_LE(rowDiff(479, 0), inner + 1e-9) << f->path;
    // Rules out a perfectly flat strip, where every difference, the seam included, is zero.
    EXPECT_GT(rowDiff(479, 0) + inner, 0.0) << f->path;
    long sum = 0;
    int bright = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        int l = luma(img.px(x, y));
        sum += l;
        bright += l > 160;
      }
    EXPECT_LT(sum / (img.w * img.h), 40) << f->path;
    // Fewer than one pixel in 500 may have luma above 160.
    EXPECT_LT(bright, img.w * img.h / 500) << f->path;
  }
  EXPECT_EQ(strips, 5);
}

// ---- sounds -----------------------------------------------------------------------------------

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  // The top byte is widened to uint32_t before its 24-bit shift; as a promoted int, a byte of 128
  // or more shifted by 24 would overflow.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

TEST(Sounds, AreCanonicalPcmWavesThatStartAtOnce) {
  GeneratedSet& set = GeneratedSet::get();
  struct Expect {
    const char* path;
    double minSeconds, maxSeconds;
  };
  for (const Expect& e : {Expect{"SOUND/SHOT.WAV", 0.02, 0.1}, Expect{"SOUND/BOM.WAV", 0.4, 1.0}}) {
    SCOPED_TRACE(e.path);
    std::vector<uint8_t> b = readFile(set.dir() / e.path);
    // 46 bytes is the 44-byte header plus one 16-bit sample, since sample(0) is read below.
    ASSERT_GE(b.size(), 46u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size counts everything after its own 8-byte tag and length.
    EXPECT_EQ(le32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    // A 16-byte fmt chunk is plain PCM with no extension bytes.
    EXPECT_EQ(le32(b, 16), 16u);
    EXPECT_EQ(le16(b, 20), 1);  // PCM
    EXPECT_EQ(le16(b, 22), 1);  // mono
    EXPECT_EQ(le32(b, 24), 22050u);
    // Byte rate = 22050 samples × 1 channel × 2 bytes = 44100; block align is 2 and sample width
    // 16 bits.
    EXPECT_EQ(le32(b, 28), 44100u);
    EXPECT_EQ(le16(b, 32), 2);
    EXPECT_EQ(le16(b, 34), 16);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    // The data chunk runs to the end of the file, so no chunk follows it.
    ASSERT_EQ(le32(b, 40), b.size() - 44);
    const size_t n = (b.size() - 44) / 2;
    auto sample = [&](size_t i) { return static_cast<int16_t>(le16(b, 44 + 2 * i)); };
    double seconds = n / 22050.0;
    EXPECT_GE(seconds, e.minSeconds);
    EXPECT_LE(seconds, e.maxSeconds);
    // The first sample must already exceed 3000 out of 32767 in magnitude.
    EXPECT_GT(std::abs(sample(0)), 3000) << "leading silence";
    auto rms = [&](size_t from, size_t to) {
      double s = 0;
      for (size_t i = from; i < to; ++i) s += double(sample(i)) * sample(i);
      return std::sqrt(s / double(to - from));
    };
    // The last tenth's RMS must fall below a quarter of the first tenth's.
    EXPECT_LT(rms(n * 9 / 10, n), rms(0, n / 10) / 4) << "does not decay";
  }
}

// ---- music ------------------------------------------------------------------------------------

struct MidiSummary {
  // format -1, tempo -1, keySf 99 and keyMinor -1 mark "not seen"; 99 lies outside the key
  // signature's sharps and flats range of -7..7.
  int format = -1, division = 0;
  std::vector<int> endTicks;  // per track, where End of Track sits
  int lastNoteOff = 0;
  long tempo = -1;
  int keySf = 99, keyMinor = -1;
  std::set<int> noteChannels, programChannels;
  // Counts note-offs with no open note, plus notes still open when their track ends.
  int unmatched = 0;
};

// Walks every chunk and event; fails the test on any structural fault.
MidiSummary parseMidi(const std::vector<uint8_t>& b) {
  MidiSummary s;
  // Big-endian read; the top byte is widened before the shift, as in le32.
  auto be32 = [&](size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
  };
  EXPECT_GE(b.size(), 14u);
  if (b.size() < 14) return s;
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "MThd");
  EXPECT_EQ(be32(4), 6u);
  s.format = b[8] << 8 | b[9];
  int tracks = b[10] << 8 | b[11];
  s.division = b[12] << 8 | b[13];
  size_t at = 14;
  for (int t = 0; t < tracks; ++t) {
    // Each check is paired with an early return, so a truncated file fails the test without
    // reading past the vector.
    EXPECT_LE(at + 8, b.size());
    if (at + 8 > b.size()) return s;
    EXPECT_EQ(std::string(b.begin() + at, b.begin() + at + 4), "MTrk");
    size_t len = be32(at + 4), p = at + 8, end = p + len;
    EXPECT_LE(end, b.size());
    if (end > b.size()) return s;
    int tick = 0, status = 0;
    bool ended = false;
    std::map<int, int> on;  // channel·128 + key → open notes
    while (p < end && !ended) {
      uint32_t delta = 0;
      // Variable-length quantity: 7 bits per byte, high bit set while more bytes follow, at most 4
      // bytes; 0x81 0x00 gives 128.
      for (int i = 0; i < 4; ++i) {
        uint8_t v = b[p++];
        delta = delta << 7 | (v & 0x7F);
        if (!(v & 0x80)) break;
      }
      tick += static_cast<int>(delta);
      uint8_t st = b[p];
      if (st & 0x80) {
        ++p;
        // Running status: only channel messages below 0xF0 are remembered, so a meta event or
        // sysex does not replace the status a later data byte reuses.
        if (st < 0xF0) status = st;
      } else {
        EXPECT_NE(status, 0) << "running status with no status";
        st = static_cast<uint8_t>(status);
      }
      if (st == 0xFF) {
        uint8_t type = b[p++];
        uint32_t n = 0;
        for (int i = 0; i < 4; ++i) {
          uint8_t v = b[p++];
          n = n << 7 | (v & 0x7F);
          if (!(v & 0x80)) break;
        }
        // End of Track records its tick and must be the last bytes of its chunk.
        if (type == 0x2F) {
          ended = true;
          s.endTicks.push_back(tick);
          EXPECT_EQ(p + n, end) << "data after End of Track";
        }
        // Set Tempo holds three bytes of microseconds per quarter note; a later one overwrites an
        // earlier one.
        if (type == 0x51 && n == 3) s.tempo = b[p] << 16 | b[p + 1] << 8 | b[p + 2];
        if (type == 0x59 && n == 2) s.keySf = static_cast<int8_t>(b[p]), s.keyMinor = b[p + 1];
        p += n;
      } else if (st == 0xF0 || st == 0xF7) {
        ADD_FAILURE() << "unexpected sysex";
        return s;
      } else {
        int kind = st & 0xF0, ch = st & 0x0F;
        // Program change (0xC0) and channel pressure (0xD0) take one data byte; the other channel
        // messages take two.
        int dataLen = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        int d0 = b[p], d1 = dataLen > 1 ? b[p + 1] : 0;
        p += dataLen;
        if (kind == 0xC0) s.programChannels.insert(ch);
        // A note-on with velocity 0 counts as a note-off, per MIDI convention.
        if (kind == 0x90 && d1 > 0) {
          ++on[ch * 128 + d0];
          s.noteChannels.insert(ch);
        } else if (kind == 0x80 || (kind == 0x90 && d1 == 0)) {
          if (--on[ch * 128 + d0] < 0) ++s.unmatched;
          s.lastNoteOff = std::max(s.lastNoteOff, tick);
        }
      }
    }
    EXPECT_TRUE(ended) << "track " << t << " has no End of Track";
    for (auto& [k, v] : on) s.unmatched += std::abs(v);
    // The next chunk starts at this chunk's declared end, whatever point parsing reached.
    at = end;
  }
  EXPECT_EQ(at, b.size()) << "bytes after the last track";
  return s;
}

TEST(Music, PiecesAreWellFormedLoopsWithTheirOwnTempoAndKey) {
  GeneratedSet& set = GeneratedSet::get();
  std::set<long> tempos;
  std::set<std::pair<int, int>> keys;
  for (const AssetFile* f : rowsOf(FileKind::Music)) {
    SCOPED_TRACE(f->path);
    MidiSummary s = parseMidi(readFile(set.dir() / f->path));
    EXPECT_EQ(s.format, 1);
    ASSERT_GT(s.division, 0);
    ASSERT_GT(s.tempo, 0);
    ASSERT_FALSE(s.endTicks.empty());
    int end = *std::max_element(s.endTicks.begin(), s.endTicks.end());
    // All tracks must place End of Track on the same tick.
    for (int e : s.endTicks) EXPECT_EQ(e, end) << "tracks end at different points";
    // The loop point is the end of the file: the last notes sound right up to it.
    EXPECT_EQ(s.lastNoteOff, end);
    // Ticks ÷ division gives quarter notes, × tempo gives µs: 7680 ticks at division 480 and
    // 500000 µs is 16 × 0.5 s = 8 s.
    double seconds = double(end) / s.division * s.tempo / 1e6;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
    EXPECT_EQ(s.unmatched, 0);
    // Channel index 9 is MIDI channel 10, the General MIDI percussion channel.
    EXPECT_EQ(s.noteChannels.count(9), 1u) << "no drums on channel 10";
    EXPECT_GE(s.noteChannels.size(), 4u) << "needs melody, harmony, bass and drums";
    for (int ch : s.noteChannels) {
      // Drums need no program change, so channel 9 is skipped.
      if (ch == 9) continue;
      EXPECT_EQ(s.programChannels.count(ch), 1u) << "channel " << ch << " has no instrument";
    }
    tempos.insert(s.tempo);
    keys.insert({s.keySf, s.keyMinor});
  }
  // Across the eight pieces, no two share a tempo or a key.
  EXPECT_EQ(tempos.size(), 8u);
  EXPECT_EQ(keys.size(), 8u);
}

// ---- determinism ----------------------------------------------------------------------------

TEST(Determinism, TwoRunsWriteIdenticalBytes) {
  GeneratedSet& set = GeneratedSet::get();
  ASSERT_TRUE(set.ok()) << set.error();
  // A second generation into its own temporary folder; every table row must match the first run
  // byte for byte.
  const headless::TempFolder again("assetgen-again");
  ASSERT_TRUE(again.Ok());
  std::string error;
  ASSERT_TRUE(assetgen::writeAll(again.Path().string(), error)) << error;
  for (const AssetFile& f : assetgen::assetTable())
    EXPECT_TRUE(readFile(set.dir() / f.path) == readFile(again.Path() / f.path)) << f.path;
}

}  // namespace
