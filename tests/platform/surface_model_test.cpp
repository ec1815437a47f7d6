// Surfaces against a plain model: long random runs of fills, copies and
// direct reads and writes on a few padded surfaces, each checked against a
// vector of pixels changed by the rules as the blitter documents them.
// Whatever a surface keeps or puts off to save work, every access must see
// exactly the model's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/surface.h"

namespace {

// A surface and what its pixels must be, padding included.
struct Modelled {
  plat::Surface surface;
  std::vector<uint16_t> model;
  Modelled(int w, int h, int pad) : surface(w, h, pad), model(static_cast<size_t>(w + pad) * h, 0) {}
  int W() const { return surface.Width(); }
  int H() const { return surface.Height(); }
  int P() const { return surface.Pitch(); }
  uint16_t& At(int x, int y) { return model[static_cast<size_t>(y) * P() + x]; }
};

class Dice {
 public:
  explicit Dice(unsigned seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Int(0, 99) < percent; }

  // Values that matter to the blitter: 0 (the usual key and clear), white,
  // other values whose two bytes agree or differ, and the key itself.
  uint16_t Value(uint16_t key) {
    switch (Int(0, 5)) {
      case 0:
        return 0;
      case 1:
        return 0xFFFF;
      case 2:
        return 0x2121;
      case 3:
        return key;
      default:
        return static_cast<uint16_t>(Int(0, 0xFFFF));
    }
  }

  // A picture whose share of key pixels is none, some, most or all, or one
  // block of ink per row (rows of one run, which a keyed copy walks run by
  // run).
  void Paint(Modelled& m, uint16_t key) {
    const int kind = Int(0, 4);
    const int keyShare = std::array<int, 4>{0, 30, 85, 100}[static_cast<size_t>(kind % 4)];
    for (int y = 0; y < m.H(); ++y) {
      const int blockLeft = Int(0, m.W()), blockRight = std::min(m.W(), blockLeft + Int(0, m.W() / 3));
      for (int x = 0; x < m.W(); ++x) {
        const bool isKey = kind == 4 ? x < blockLeft || x >= blockRight : Chance(keyShare);
        uint16_t v = isKey ? key : static_cast<uint16_t>(Int(0, 0xFFFF));
        if (!isKey && v == key) v ^= 1;
        m.surface.Row(y)[x] = v;
        m.At(x, y) = v;
      }
    }
  }

  // A rectangle inside a w × h surface, at times empty, at times the whole
  // width or touching an edge.
  plat::Rect Inside(int w, int h) {
    plat::Rect r;
    r.left = Chance(25) ? 0 : Int(0, w);
    r.right = Chance(25) ? w : Int(r.left, w);
    r.top = Chance(25) ? 0 : Int(0, h);
    r.bottom = Chance(25) ? h : Int(r.top, h);
    return r;
  }
  // One that keeps most of the width, its sides cutting through the rows.
  plat::Rect Wide(int w, int h) {
    plat::Rect r = Inside(w, h);
    r.left = Int(0, w / 3);
    r.right = Int(w - w / 3, w);
    return r;
  }

 private:
  std::mt19937 rng_;
};

void Fill(Modelled& m, const plat::Rect& r, uint16_t value) {
  ASSERT_EQ(plat::ColorFill(m.surface, &r, value), plat::Status::Ok);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) m.At(x, y) = value;
}

// BltFast by the rule: every source pixel read before any is written (the
// two rectangles may lie on one surface), key pixels skipped when asked.
void Copy(Modelled& dst, int x, int y, Modelled& src, const plat::Rect& r, bool keyed) {
  ASSERT_EQ(plat::BltFast(dst.surface, x, y, src.surface, r, keyed), plat::Status::Ok);
  const bool useKey = keyed && src.surface.HasColorKey();
  std::vector<uint16_t> part;
  for (int j = r.top; j < r.bottom; ++j)
    for (int i = r.left; i < r.right; ++i) part.push_back(src.At(i, j));
  size_t k = 0;
  for (int j = 0; j < r.bottom - r.top; ++j)
    for (int i = 0; i < r.right - r.left; ++i, ++k)
      if (!useKey || part[k] != src.surface.ColorKey()) dst.At(x + i, y + j) = part[k];
}

// Blt by the rule: point sampling of the whole rectangle, written where it
// lies inside the clipper and the target.
void Stretch(Modelled& dst, const plat::Rect& d, Modelled& src, const plat::Rect& s, bool keyed,
             const plat::Rect& clip) {
  ASSERT_EQ(plat::Blt(dst.surface, d, src.surface, s, keyed, &clip), plat::Status::Ok);
  const std::vector<uint16_t> from = src.model;
  const bool useKey = keyed && src.surface.HasColorKey();
  const int dw = d.right - d.left, dh = d.bottom - d.top, sw = s.right - s.left, sh = s.bottom - s.top;
  for (int y = std::max({d.top, clip.top, 0}); y < std::min({d.bottom, clip.bottom, dst.H()}); ++y)
    for (int x = std::max({d.left, clip.left, 0}); x < std::min({d.right, clip.right, dst.W()}); ++x) {
      const int sx = s.left + (x - d.left) * sw / dw, sy = s.top + (y - d.top) * sh / dh;
      const uint16_t p = from[static_cast<size_t>(sy) * src.P() + sx];
      if (!useKey || p != src.surface.ColorKey()) dst.At(x, y) = p;
    }
}

// Every pixel, padding included, through the const whole-surface view.
void ExpectModel(const Modelled& m, const char* when) {
  const plat::Surface& view = m.surface;
  const uint16_t* p = view.Pixels();
  for (size_t i = 0; i < m.model.size(); ++i)
    ASSERT_EQ(p[i], m.model[i]) << when << ": pixel " << i % m.surface.Pitch() << "," << i / m.surface.Pitch();
}

// One random step on one of the surfaces; each kind of access is checked
// against the model where it reads.
void Step(Dice& dice, std::vector<Modelled>& all) {
  Modelled& dst = all[static_cast<size_t>(dice.Int(0, static_cast<int>(all.size()) - 1))];
  Modelled& src = all[static_cast<size_t>(dice.Int(0, static_cast<int>(all.size()) - 1))];
  const uint16_t key = src.surface.ColorKey();
  switch (dice.Int(0, 11)) {
    case 0:
    case 1: {  // whole rows, the clear's kind of fill
      plat::Rect r = dice.Inside(dst.W(), dst.H());
      r.left = 0;
      r.right = dst.W();
      Fill(dst, r, dice.Value(key));
      break;
    }
    case 2:
      Fill(dst, dice.Inside(dst.W(), dst.H()), dice.Value(key));
      break;
    case 3:
    case 4:
    case 5: {  // a copy, often wide, at any place it fits
      const plat::Rect r = dice.Chance(40) ? dice.Wide(src.W(), src.H()) : dice.Inside(src.W(), src.H());
      const int w = r.right - r.left, h = r.bottom - r.top;
      if (w > dst.W() || h > dst.H()) break;
      // Onto another surface three times: the first copy finds no run
      // table, the second makes one, the third uses it.
      const bool keyed = dice.Chance(75);
      for (int n = &dst == &src ? 1 : 3; n > 0; --n) {
        const int x = dice.Chance(20) ? 0 : dice.Chance(25) ? dst.W() - w : dice.Int(0, dst.W() - w);
        const int y = dice.Chance(20) ? 0 : dice.Chance(25) ? dst.H() - h : dice.Int(0, dst.H() - h);
        Copy(dst, x, y, src, r, keyed);
      }
      break;
    }
    case 6: {  // a stretch, reaching out of the target and cut by a clipper
      plat::Rect s = dice.Inside(src.W(), src.H());
      if (s.right == s.left || s.bottom == s.top) break;
      const int x = dice.Int(-5, dst.W()), y = dice.Int(-5, dst.H());
      const plat::Rect d{x, y, x + dice.Int(1, 80), y + dice.Int(1, 50)};
      Stretch(dst, d, src, s, dice.Chance(50), dice.Inside(dst.W(), dst.H()));
      break;
    }
    case 7: {  // one row, read through the const view
      const int y = dice.Int(0, dst.H() - 1);
      const plat::Surface& view = dst.surface;
      for (int x = 0; x < dst.P(); ++x) ASSERT_EQ(view.Row(y)[x], dst.At(x, y)) << "Row(" << y << ") at " << x;
      break;
    }
    case 8: {  // one row written through the writable view
      const int y = dice.Int(0, dst.H() - 1), x = dice.Int(0, dst.W() - 1);
      const uint16_t v = dice.Value(key);
      ASSERT_EQ(dst.surface.Row(y)[x], dst.At(x, y)) << "Row(" << y << ") at " << x;
      dst.surface.Row(y)[x] = v;
      dst.At(x, y) = v;
      break;
    }
    case 9: {  // a lock: all of it readable, a few pixels written
      uint16_t* bits;
      int pitchBytes;
      ASSERT_EQ(dst.surface.Lock(&bits, &pitchBytes), plat::Status::Ok);
      const int pitch = pitchBytes / 2;
      for (int y = 0; y < dst.H(); ++y)
        for (int x = 0; x < dst.W(); ++x) ASSERT_EQ(bits[y * pitch + x], dst.At(x, y)) << "locked at " << x << "," << y;
      for (int n = dice.Int(0, 3); n > 0; --n) {
        const int x = dice.Int(0, dst.W() - 1), y = dice.Int(0, dst.H() - 1);
        bits[y * pitch + x] = dst.At(x, y) = dice.Value(key);
      }
      dst.surface.Unlock();
      break;
    }
    case 10: {  // a reading lock, then the run table the copies use
      const uint16_t* bits;
      int pitchBytes;
      ASSERT_EQ(dst.surface.LockRead(&bits, &pitchBytes), plat::Status::Ok);
      EXPECT_TRUE(std::equal(dst.model.begin(), dst.model.end(), bits));
      dst.surface.Unlock();
      const plat::Surface& view = dst.surface;
      const uint16_t k = dst.surface.ColorKey();
      view.RunsOf(k);
      const plat::RunTable* table = view.RunsOf(k);
      ASSERT_NE(table, nullptr);
      for (int y = 0; y < dst.H(); ++y) {
        int x = 0;
        for (const plat::PixelRun* r = table->RowBegin(y); r != table->RowEnd(y); ++r) {
          for (; x < r->begin; ++x) ASSERT_EQ(dst.At(x, y), k) << "outside the runs at " << x << "," << y;
          for (; x < r->end; ++x) ASSERT_NE(dst.At(x, y), k) << "inside a run at " << x << "," << y;
        }
        for (; x < dst.W(); ++x) ASSERT_EQ(dst.At(x, y), k) << "after the runs at " << x << "," << y;
      }
      break;
    }
    default:
      ExpectModel(dst, "whole view");
  }
}

TEST(SurfaceModel, RandomFillsCopiesAndAccessesMatchThePlainRules) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Dice dice(seed);
    std::vector<Modelled> all;
    for (int i = 0; i < 3; ++i) {
      // Mostly up to 70 wide; at times wide enough for rows of a few runs;
      // at times as wide as the first with neither padded, so that whole
      // rows of one lie end to end like the other's (the snapshot of the
      // screen is such a copy).
      if (i > 0 && all[0].P() == all[0].W() && dice.Chance(50)) {
        all.emplace_back(all[0].W(), dice.Int(1, 24), 0);
      } else {
        all.emplace_back(dice.Chance(75) ? dice.Int(1, 70) : dice.Int(71, 200), dice.Int(1, 24),
                         dice.Chance(40) ? 0 : dice.Int(1, 3));
      }
      Modelled& m = all.back();
      ASSERT_TRUE(m.surface.Valid());
      const uint16_t key = dice.Value(0x0841);
      if (dice.Chance(85)) m.surface.SetColorKey(key);
      dice.Paint(m, key);
    }
    for (int step = 0; step < 400; ++step) {
      Step(dice, all);
      if (HasFatalFailure()) return;
    }
    for (const Modelled& m : all) ExpectModel(m, "at the end");
  }
}

// A fill is a change of the pixels the moment it is asked for: a new
// version and no run table from before. Reading the pixels is not, however
// the surface gets them ready; an empty fill changes nothing.
TEST(SurfaceModel, AFillIsAChangeAndAReadIsNot) {
  struct Case {
    const char* what;
    plat::Rect rect;
    bool changes;
  };
  const Case cases[] = {
      {"whole surface", {0, 0, 40, 6}, true},
      {"whole rows", {0, 2, 40, 4}, true},
      {"part of a row", {3, 1, 9, 2}, true},
      {"no rows", {0, 3, 40, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::Surface s(40, 6, 2);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 40; ++x) s.Row(y)[x] = static_cast<uint16_t>(x % 3 ? 0x1234 : 0);
    const plat::Surface& view = s;
    view.RunsOf(0);
    ASSERT_NE(view.RunsOf(0), nullptr);
    const uint64_t before = s.Version();
    ASSERT_EQ(plat::ColorFill(s, &c.rect, 0), plat::Status::Ok);
    EXPECT_EQ(s.Version() != before, c.changes);
    EXPECT_EQ(view.RunsOf(0) == nullptr, c.changes);  // asked once at the new version: not made yet

    const uint64_t filled = s.Version();
    for (int y = 0; y < 6; ++y) view.Row(y);
    view.Pixels();
    const uint16_t* bits;
    int pitchBytes;
    ASSERT_EQ(s.LockRead(&bits, &pitchBytes), plat::Status::Ok);
    s.Unlock();
    EXPECT_EQ(s.Version(), filled);
    const plat::RunTable* table = view.RunsOf(0);
    ASSERT_NE(table, nullptr);
    // Row 2 lies in every fill but the empty one: no runs left there.
    EXPECT_EQ(table->RowBegin(2) == table->RowEnd(2), c.rect.top <= 2 && c.rect.bottom > 2);
  }
}

}  // namespace
