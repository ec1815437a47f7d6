// The keyed copy's run tables: a keyed copy walked run by run must write
// exactly what the pixel-by-pixel rule writes, whatever the picture's runs,
// the cut of the source rectangle and the place on the target, and a table
// must never outlive a change of the pixels. And fills of whole rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "platform/surface.h"
#include "platform/vector_row.h"
#include "tests/platform/run_pictures.h"

namespace {

constexpr uint16_t kKey = 0x0841;

// Pictures whose rows hold runs of every kind: none, one across the row,
// runs shorter and longer than a vector, isolated pixels and noise.
uint16_t PicturePixel(int kind, int x, int y) {
  const uint16_t ink = static_cast<uint16_t>(0x1000 + x * 7 + y * 131);
  switch (kind) {
    case 0:
      return kKey;  // all key
    case 1:
      return ink;  // no key
    case 2:
      return (x / 16 + y) % 2 ? ink : kKey;  // runs of 16
    case 3:
      return x % 3 == 0 ? ink : kKey;  // single pixels
    case 4:
      return x >= 5 + y % 7 && x < 90 - y % 11 ? ink : kKey;  // one long run
    case 5:
      return (x * 37 + y * 91) % 11 < 4 ? ink : kKey;  // noise
    default:
      return (x / 40) % 2 ? ink : kKey;  // wide blocks, a row of each
  }
}

plat::Surface Picture(int kind, int w, int h) {
  plat::Surface s(w, h, 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.Row(y)[x] = PicturePixel(kind, x, y);
  s.SetColorKey(kKey);
  return s;
}

// The keyed copy as the rule says it: pixel by pixel, the key skipped.
void Reference(std::vector<uint16_t>& dst, int pitch, int x, int y, const plat::Surface& src, const plat::Rect& r) {
  for (int j = r.top; j < r.bottom; ++j)
    for (int i = r.left; i < r.right; ++i) {
      const uint16_t p = src.Row(j)[i];
      if (p != kKey) dst[static_cast<size_t>(y + j - r.top) * pitch + x + i - r.left] = p;
    }
}

std::vector<uint16_t> Contents(const plat::Surface& s) {
  std::vector<uint16_t> v;
  for (int y = 0; y < s.Height(); ++y) v.insert(v.end(), s.Row(y), s.Row(y) + s.Pitch());
  return v;
}

plat::Surface Background() {
  plat::Surface d(130, 70, 5);
  for (int y = 0; y < d.Height(); ++y)
    for (int x = 0; x < d.Pitch(); ++x) d.Row(y)[x] = static_cast<uint16_t>(0x8000 + x + y * 300);
  return d;
}

TEST(RunTables, KeyedCopiesMatchThePixelRuleForEveryKindOfRow) {
  const struct {
    plat::Rect cut;
    int x, y;
  } places[] = {
      {{0, 0, 120, 50}, 0, 0},      // the whole picture
      {{0, 0, 120, 50}, 10, 20},    // moved
      {{7, 3, 61, 40}, 33, 1},      // cut inside runs
      {{16, 0, 32, 50}, 0, 0},      // one vector's width, on run edges
      {{50, 10, 53, 12}, 100, 60},  // narrower than a vector
      {{119, 49, 120, 50}, 0, 0},   // one pixel
  };
  for (int kind = 0; kind <= 6; ++kind)
    for (const auto& p : places) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " cut " << p.cut.left << "," << p.cut.top << " at " << p.x
                                      << "," << p.y);
      const plat::Surface src = Picture(kind, 120, 50);
      // The first copy finds no table, the second makes one, the third uses
      // the one made: all three must agree with the rule.
      for (int pass = 0; pass < 3; ++pass) {
        plat::Surface dst = Background();
        std::vector<uint16_t> want = Contents(dst);
        Reference(want, dst.Pitch(), p.x, p.y, src, p.cut);
        ASSERT_EQ(plat::BltFast(dst, p.x, p.y, src, p.cut, true), plat::Status::Ok);
        EXPECT_EQ(Contents(dst), want) << "pass " << pass;
      }
      // A copy narrower than a vector goes pixel by pixel and never asks for
      // a table, nor does one that masked 512-bit rows take whole, so this
      // is the first ask; a wider one has made it.
      const int w = p.cut.right - p.cut.left;
      if (w < 8 || plat::MaskedRowsTake(w))
        EXPECT_EQ(src.RunsOf(kKey), nullptr);
      else
        EXPECT_NE(src.RunsOf(kKey), nullptr);
    }
}

// Random pictures of every kind of row, cut at random on every side and
// copied to random places, agree with the pixel rule with and without the
// run table: whatever the spans, the widths (1 to 130, on both sides of
// what masked 512-bit rows take) and the columns the vectors start at.
TEST(RunTables, RandomKeyedCopiesMatchThePixelRule) {
  std::mt19937 rng(2024);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int trial = 0; trial < 400; ++trial) {
    const int w = pick(1, 180), h = pick(1, 12);
    const std::vector<uint8_t> opaque = testpics::RandomOpaque(rng, w, h);
    plat::Surface src(w, h, pick(0, 5));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        src.Row(y)[x] = opaque[static_cast<size_t>(y) * w + x] ? static_cast<uint16_t>(kKey + pick(1, 0xF000)) : kKey;
    src.SetColorKey(kKey);
    for (int cut = 0; cut < 4; ++cut) {
      const int left = pick(0, w - 1), top = pick(0, h - 1);
      const int right = std::min(w, left + pick(1, 130)), bottom = pick(top + 1, h);
      const plat::Rect r{left, top, right, bottom};
      plat::Surface probe = Background();
      const int x = pick(0, probe.Width() - (right - left)), y = pick(0, probe.Height() - (bottom - top));
      SCOPED_TRACE(testing::Message() << "trial " << trial << " picture " << w << "x" << h << " cut " << left << ","
                                      << top << "-" << right << "," << bottom << " at " << x << "," << y);
      // No table yet, the table made, the table used.
      for (int pass = 0; pass < 3; ++pass) {
        plat::Surface dst = Background();
        std::vector<uint16_t> want = Contents(dst);
        Reference(want, dst.Pitch(), x, y, src, r);
        ASSERT_EQ(plat::BltFast(dst, x, y, src, r, true), plat::Status::Ok);
        ASSERT_EQ(Contents(dst), want) << "pass " << pass;
      }
    }
  }
}

// Widths around the eight-pixel steps of the scan, so that runs begin and
// end in every lane and in the tail after the last whole step.
TEST(RunTables, TheTableHoldsEachRowsRunsInOrder) {
  for (int kind = 0; kind <= 6; ++kind)
    for (int w : {1, 7, 8, 9, 15, 16, 17, 97}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " width " << w);
      const plat::Surface src = Picture(kind, w, 9);
      ASSERT_EQ(src.RunsOf(kKey), nullptr);  // asked once: not yet made
      const plat::RunTable* table = src.RunsOf(kKey);
      ASSERT_NE(table, nullptr);
      for (int y = 0; y < 9; ++y) {
        std::vector<int> want, got;
        for (int x = 0; x < w; ++x)
          if (src.Row(y)[x] != kKey && (x == 0 || src.Row(y)[x - 1] == kKey)) {
            int e = x;
            while (e < w && src.Row(y)[e] != kKey) ++e;
            want.insert(want.end(), {x, e});
          }
        for (const plat::PixelRun* r = table->RowBegin(y); r != table->RowEnd(y); ++r)
          got.insert(got.end(), {r->begin, r->end});
        EXPECT_EQ(got, want) << "row " << y;
      }
    }
}

// Every writable way into the pixels drops the table; the next copies show
// the new pixels.
TEST(RunTables, AWriteToThePictureIsSeenByTheNextCopy) {
  const plat::Rect all{0, 0, 120, 50};
  const struct {
    const char* what;
    void (*write)(plat::Surface&);
  } writes[] = {
      {"Pixels", [](plat::Surface& s) { s.Pixels()[s.Pitch() * 4 + 40] = 0x1234; }},
      {"Row", [](plat::Surface& s) { s.Row(4)[40] = 0x1234; }},
      {"Lock",
       [](plat::Surface& s) {
         uint16_t* bits;
         int pitchBytes;
         ASSERT_EQ(s.Lock(&bits, &pitchBytes), plat::Status::Ok);
         bits[pitchBytes / 2 * 4 + 40] = 0x1234;
         s.Unlock();
       }},
      {"ColorFill",
       [](plat::Surface& s) {
         plat::Rect r{40, 4, 41, 5};
         ASSERT_EQ(plat::ColorFill(s, &r, 0x1234), plat::Status::Ok);
       }},
      {"BltFast onto it",
       [](plat::Surface& s) {
         plat::Surface dot(1, 1);
         dot.Row(0)[0] = 0x1234;
         ASSERT_EQ(plat::BltFast(s, 40, 4, dot, plat::Rect{0, 0, 1, 1}, false), plat::Status::Ok);
       }},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.what);
    plat::Surface src = Picture(0, 120, 50);  // all key: nothing to copy
    plat::Surface dst = Background();
    for (int pass = 0; pass < 3; ++pass) ASSERT_EQ(plat::BltFast(dst, 0, 0, src, all, true), plat::Status::Ok);
    ASSERT_NE(std::as_const(src).RunsOf(kKey), nullptr);
    w.write(src);
    for (int pass = 0; pass < 3; ++pass) {
      plat::Surface fresh = Background();
      ASSERT_EQ(plat::BltFast(fresh, 0, 0, src, all, true), plat::Status::Ok);
      EXPECT_EQ(fresh.Row(4)[40], 0x1234) << "pass " << pass;
    }
  }
}

// A reading lock leaves the table in place and shuts writers out, as a
// writing lock does.
TEST(RunTables, AReadingLockKeepsTheTable) {
  plat::Surface src = Picture(4, 120, 50);
  const plat::Surface& view = src;
  view.RunsOf(kKey);
  const plat::RunTable* table = view.RunsOf(kKey);
  ASSERT_NE(table, nullptr);
  const uint16_t* bits;
  int pitchBytes;
  ASSERT_EQ(src.LockRead(&bits, &pitchBytes), plat::Status::Ok);
  EXPECT_EQ(bits, view.Pixels());
  EXPECT_EQ(pitchBytes, src.Pitch() * 2);
  uint16_t* writable;
  EXPECT_EQ(src.Lock(&writable, &pitchBytes), plat::Status::Busy);
  EXPECT_EQ(src.LockRead(&bits, &pitchBytes), plat::Status::Busy);
  src.Unlock();
  EXPECT_EQ(view.RunsOf(kKey), table);
}

}  // namespace

namespace {

// A fill of whole rows writes every pixel of them and nothing else: not the
// rows around, nor a padded surface's padding.
TEST(Fills, WholeRowsWithAndWithoutPadding) {
  for (int pad : {0, 3}) {
    for (const plat::Rect& r : {plat::Rect{0, 0, 9, 7}, plat::Rect{0, 2, 9, 5}, plat::Rect{0, 3, 9, 3}}) {
      SCOPED_TRACE(testing::Message() << "pad " << pad << " rows " << r.top << ".." << r.bottom);
      plat::Surface s(9, 7, pad);
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < s.Pitch(); ++x) s.Row(y)[x] = 0x1111;
      ASSERT_EQ(plat::ColorFill(s, &r, 0xABAB), plat::Status::Ok);
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < s.Pitch(); ++x) {
          const bool inside = x < 9 && y >= r.top && y < r.bottom;
          ASSERT_EQ(s.Row(y)[x], inside ? 0xABAB : 0x1111) << x << "," << y;
        }
    }
  }
}

}  // namespace
