#include "game/shell/background.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/draw.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/state.h"
#include "platform/random.h"
#include "platform/vector_row.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

int imgBackStripA4 = 0, imgBackStripX1 = 0, imgBackStripX2 = 0;
int imgSidePanel = 0;
int imgBackOverlay1 = 0, imgBackOverlay2 = 0, imgBackOverlay3 = 0;

// ---- Speed tables ----

namespace {
constexpr float kOpenEnd = std::numeric_limits<float>::infinity();

// clang-format off
const SpeedRow kRowsA[] = {{0, 500, 140}, {500, 530, 150}, {530, 560, 250}, {560, 590, 350}, {590, 620, 450},
                           {620, 650, 550}, {650, 1000, 650}, {1000, 1150, 300}, {1150, kOpenEnd, 150}};
const SpeedRow kRowsB[] = {{0, 600, 140}, {600, 650, 200}, {650, 700, 250}, {700, 750, 300}, {750, 800, 370},
                           {800, 850, 430}, {850, 900, 530}, {900, 1150, 320}, {1150, kOpenEnd, 140}};
const SpeedRow kRowsC[] = {{0, 500, 150}, {500, 530, 200}, {530, 560, 300}, {560, 590, 400}, {590, 620, 300},
                           {620, 650, 400}, {650, 1000, 250}, {1000, 1150, 200}, {1150, kOpenEnd, 150}};
const SpeedRow kRowsD[] = {{0, 400, 140}, {400, 450, 200}, {450, 500, 250}, {500, 550, 320}, {550, 600, 390},
                           {600, 650, 450}, {650, 1000, 400}, {1000, 1150, 360}, {1150, kOpenEnd, 140}};
const SpeedRow kRowsE[] = {{0, 500, 150}, {500, 530, 150}, {530, 560, 250}, {560, 590, 350}, {590, 620, 450},
                           {620, 650, 2550}, {650, 1000, 400}, {1000, 1150, 300}, {1150, kOpenEnd, 250}};
// No row between 700 and 750: the strip stands still there.
const SpeedRow kRowsF[] = {{0, 500, 150}, {500, 530, 200}, {530, 560, 300}, {560, 590, 400}, {590, 620, 2550},
                           {620, 650, 600}, {650, 700, 640}, {750, 800, 360}, {800, 830, 200}, {830, 960, 300},
                           {960, 990, 400}, {990, 1020, 2550}, {1020, 1050, 600}, {1050, 1100, 400},
                           {1100, kOpenEnd, 260}};
// clang-format on

template <std::size_t N>
constexpr SpeedTable Table(const SpeedRow (&rows)[N]) {
  return SpeedTable{rows, static_cast<int>(N)};
}

// The speeds × frameDelta that a table adds at one stage clock, in table
// order. Working them out once per strip update and adding them tile by
// tile gives every tile the same sums as adding row by row.
struct TableSteps {
  float step[16] = {};
  int count = 0;
};
TableSteps StepsAt(const SpeedTable& table, float pos, float fd) {
  TableSteps s;
  for (int r = 0; r < table.count && s.count < 16; ++r)
    if (table.rows[r].from <= pos && pos <= table.rows[r].to) s.step[s.count++] = table.rows[r].speed * fd;
  return s;
}
}  // namespace

const SpeedTable kSpeedTableA = Table(kRowsA);
const SpeedTable kSpeedTableB = Table(kRowsB);
const SpeedTable kSpeedTableC = Table(kRowsC);
const SpeedTable kSpeedTableD = Table(kRowsD);
const SpeedTable kSpeedTableE = Table(kRowsE);
const SpeedTable kSpeedTableF = Table(kRowsF);

float SpeedTableMove(const SpeedTable& table, float y, float pos, float fd) {
  const TableSteps s = StepsAt(table, pos, fd);
  for (int k = 0; k < s.count; ++k) y += s.step[k];
  return y;
}

// ---- Strips ----

namespace {
enum XRule { SetX, KeepX };
// A drifting strip never strays further than this from the left edge.
constexpr float kDriftLimit = 100.0f;

class StripLag;
struct StripDesc {
  BackTile* tiles;
  const int* picture;
  int srcRight;
  XRule xRule;
  int x;
  float speed;
  const SpeedTable* table;
  bool drift;
  int startX;
  StripLag* lag;  // the tiles left to fall behind (strips that do not drift)
};
}  // namespace

#define MOKSELA_DEFINE_STRIP(Name, tiles, picture, srcRight, xRule, x, speed, table, drift, startX)      \
  BackTile tiles[kStripTiles];                                                                           \
  namespace {                                                                                            \
  StripLag lag##Name;                                                                                    \
  const StripDesc k##Name{tiles, &picture, srcRight, xRule, x, speed, table, drift, startX, &lag##Name}; \
  }                                                                                                      \
  void Name##Update() { StripUpdate(k##Name); }

namespace {
// A tile wholly above or below the clip would draw nothing; most of a
// strip's 5000 tiles are, so they skip the draw call altogether.
bool RowsInClip(int y, int height) {
  return y<zuDraw::clip.bottom&& static_cast<int64_t>(y) + height> zuDraw::clip.top;
}

// Eight tiles are five vectors of eight words, four tiles five vectors of
// four: lane j of a group's vector v holds word (nv + j) % 5 of the group's
// tile (nv + j) / 5, n being the lanes of a vector. Five shares no factor
// with n, so the n tiles' words of one kind lie in n different lanes:
// blending the five vectors gathers them into one vector, each in its own
// lane, worked on there with the same float operation for each tile, and
// blended back. Blends move whole words, so every other word keeps its bits.
typedef float Floats4 __attribute__((vector_size(16)));
typedef float Floats8 __attribute__((vector_size(32)));
typedef int32_t Ints4 __attribute__((vector_size(16)));
typedef int32_t Ints8 __attribute__((vector_size(32)));
typedef uint64_t Words2 __attribute__((vector_size(16)));
template <class V>
using MaskOf = std::conditional_t<sizeof(V) == sizeof(Floats4), Ints4, Ints8>;
template <class V>
constexpr int kLanesOf = sizeof(V) / sizeof(float);
template <class V>
using LaneSequence = std::make_integer_sequence<int, kLanesOf<V>>;

constexpr int kTileWords = sizeof(BackTile) / sizeof(float);
constexpr int kGroupVectors = kTileWords;
static_assert(sizeof(BackTile) == kTileWords * sizeof(float) && kTileWords % 2 == 1);
constexpr int kWordX = offsetof(BackTile, x) / sizeof(float);
constexpr int kWordY = offsetof(BackTile, y) / sizeof(float);
constexpr int kWordDrift = offsetof(BackTile, driftVx) / sizeof(float);
// The group that holds the last tile goes tile by tile: the last tile has
// its own rule.
template <class V>
constexpr int kGroupedTiles = (kStripTiles - 1) - (kStripTiles - 1) % kLanesOf<V>;

// The helpers take and give vectors by reference: a wide vector passed by
// value would need the wide copy's calling rules.

// Into the lanes of `to` that hold word kWord in a group's vector kVector,
// the same lanes of `from`. Every x86-64 processor has the 128-bit vectors,
// but not all have a blend instruction for them: those blend with three bit
// operations. The processors with 256-bit vectors blend in one.
template <int kWord, int kVector, class V, int... kLane>
PLAT_ROW_INLINE void TakeLanes(V& to, const V& from, std::integer_sequence<int, kLane...>) {
  constexpr int n = sizeof...(kLane);
  if constexpr (n == 4) {
    constexpr MaskOf<V> m = {((n * kVector + kLane) % kTileWords == kWord ? -1 : 0)...};
    to = std::bit_cast<V>((std::bit_cast<MaskOf<V>>(to) & ~m) | (std::bit_cast<MaskOf<V>>(from) & m));
  } else {
    to = __builtin_shufflevector(to, from, ((n * kVector + kLane) % kTileWords == kWord ? n + kLane : kLane)...);
  }
}
// Each lane takes the word k lanes further on (round the end).
template <int k, class V, int... kLane>
PLAT_ROW_INLINE void Rotate(V& v, std::integer_sequence<int, kLane...>) {
  v = __builtin_shufflevector(v, v, ((kLane + k) % static_cast<int>(sizeof...(kLane)))...);
}
template <class V, int... kLane>
PLAT_ROW_INLINE void Splat(V& v, float f, std::integer_sequence<int, kLane...>) {
  v = V{(static_cast<void>(kLane), f)...};
}
template <class V>
PLAT_ROW_INLINE void Splat(V& v, float f) {
  Splat(v, f, LaneSequence<V>{});
}
PLAT_ROW_INLINE bool AllLanes(const Ints4& m) {
#if defined(__SSE2__)
  return _mm_movemask_ps(_mm_castsi128_ps(reinterpret_cast<__m128i>(m))) == 0xF;
#else
  Words2 w;
  std::memcpy(&w, &m, sizeof w);
  return (w[0] & w[1]) == ~uint64_t{0};
#endif
}
[[maybe_unused]] PLAT_ROW_INLINE bool AllLanes(const Ints8& m) {
  Ints4 half[2];
  std::memcpy(half, &m, sizeof half);
  return AllLanes(half[0] & half[1]);
}

// A group's five vectors.
template <class V>
struct TileGroup {
  V v[kGroupVectors];

  template <class F, int... kVector>
  PLAT_ROW_INLINE static void Each(F&& f, std::integer_sequence<int, kVector...>) {
    (f(std::integral_constant<int, kVector>{}), ...);
  }
  template <class F>
  PLAT_ROW_INLINE static void Each(F&& f) {
    Each(f, std::make_integer_sequence<int, kGroupVectors>{});
  }
  PLAT_ROW_INLINE void Load(const char* at) {
    Each([&](auto i) { std::memcpy(&v[i], at + i * sizeof(V), sizeof(V)); });
  }
  PLAT_ROW_INLINE void Store(char* at) const {
    Each([&](auto i) { std::memcpy(at + i * sizeof(V), &v[i], sizeof(V)); });
  }
  // Word kWord of the group's tiles, each in the lane where it lies.
  template <int kWord>
  PLAT_ROW_INLINE void Gather(V& words) const {
    words = v[0];
    Each([&](auto i) { TakeLanes<kWord, i>(words, v[i], LaneSequence<V>{}); });
  }
  // And back.
  template <int kWord>
  PLAT_ROW_INLINE void Scatter(const V& words) {
    Each([&](auto i) { TakeLanes<kWord, i>(v[i], words, LaneSequence<V>{}); });
  }
};

// A tile's move in one frame, written once for a word and for a vector of
// them: x put back (kSetX), the speeds added one after the other in table
// order (kSteps of them, 3 standing for any number more), the drift's push
// spent and clamped (kDrift).
template <class V, bool kSetX, bool kDrift, int kSteps>
struct TileMove {
  TileMove(float setX, float frameDelta, const TableSteps& tableSteps) : x(setX), fd(frameDelta), steps(tableSteps) {
    Splat(xs, x);
    Splat(limits, kDriftLimit);
  }
  float x;
  float fd;
  TableSteps steps;
  V xs, limits;  // x and the drift's limit in every lane

  template <class F>
  PLAT_ROW_INLINE void Fall(F& y) const {
    if constexpr (kSteps == 1) {
      y += steps.step[0];
    } else if constexpr (kSteps == 2) {
      y += steps.step[0];
      y += steps.step[1];
    } else if constexpr (kSteps > 2) {
      for (int k = 0; k < steps.count; ++k) y += steps.step[k];
    }
  }
  template <class F>
  PLAT_ROW_INLINE void Push(F& tileX, const F& driftVx, const F& limit) const {
    // When x and the push are both NaN, the sum is the push's NaN: the
    // order of the operands decides it, so it is spelt out here rather than
    // left to the compiler.
    const F push = driftVx * fd;
    tileX = push != push ? push : tileX + push;
    tileX = tileX < -limit ? -limit : tileX;
    tileX = tileX > limit ? limit : tileX;
  }

  PLAT_ROW_INLINE void operator()(BackTile& tile) const {
    if constexpr (kSetX) tile.x = x;
    Fall(tile.y);
    if constexpr (kDrift) {
      Push(tile.x, tile.driftVx, kDriftLimit);
      tile.driftVx = 0.0f;
    }
  }
  // A group, whose y words are gathered in y.
  PLAT_ROW_INLINE void operator()(TileGroup<V>& g, V& y) const {
    Fall(y);
    g.template Scatter<kWordY>(y);
    if constexpr (kSetX || kDrift) {
      V tileX;
      if constexpr (kSetX)
        tileX = xs;
      else
        g.template Gather<kWordX>(tileX);
      if constexpr (kDrift) {
        // Each tile's drift word, moved from its own lane to its x's.
        V driftVx, spent = {};
        g.template Gather<kWordDrift>(driftVx);
        Rotate<kWordDrift - kWordX>(driftVx, LaneSequence<V>{});
        Push(tileX, driftVx, limits);
        g.template Scatter<kWordDrift>(spent);
      }
      g.template Scatter<kWordX>(tileX);
    }
  }
};

// Rows that cannot reach the clip: a float y at or past atOrBelow or at or
// before wellAbove.
struct FarRows {
  float atOrBelow, wellAbove;
};

// Draws and moves tiles [begin, end) (whole groups) a group at a time; with
// restack, each tile then goes to its first place, 480 rows above the one
// before. Each tile is drawn where it stands before its move, as in a walk
// that draws and moves each in turn; only a group with a tile near the clip
// (or a NaN) goes on to the draw of each.
template <class V, class Move, class Draw>
PLAT_ROW_INLINE void WalkGroups(BackTile* tiles, int begin, int end, FarRows far, const Move& tileMove,
                                const Draw& draw, bool restack) {
  constexpr int kGroupTiles = kLanesOf<V>;
  // A copy of its own that no store to the tiles can reach, kept in
  // registers.
  const Move move = tileMove;
  V below, above;
  Splat(below, far.atOrBelow);
  Splat(above, far.wellAbove);
  for (int t = begin; t < end; t += kGroupTiles) {
    char* const at = reinterpret_cast<char*>(tiles + t);
    TileGroup<V> g;
    g.Load(at);
    V y;
    g.template Gather<kWordY>(y);
    if (!AllLanes((y >= below) | (y <= above)))
      for (int k = t; k < t + kGroupTiles; ++k) draw(tiles[k]);
    move(g, y);
    g.Store(at);
    if (restack)
      for (int k = t; k < t + kGroupTiles; ++k) tiles[k].y = static_cast<float>(-kTileHeight * k);
  }
}

// ---- Tiles left to fall behind ----
//
// A strip's tiles far above the screen do nothing frame after frame but
// fall by the frame's steps (and have x put back), until the screen comes
// down to them, thousands of frames later for most and never for the rest.
// Walking all 5000 every frame costs more than the strip's draw. So the
// tiles of a strip that does not drift are held in blocks of eight: the
// blocks from the first one that is far above the clip onwards (the tail)
// wait, while the strip keeps the steps of every frame since in a log; a
// block is brought up to date, by the same float additions in the same
// order, before it could come near the clip. Whether it could is bounded
// from its highest tile, the log's exact sum and how far float rounding can
// have taken each tile from that sum. The tail's front block is brought up
// in slices of the log over the frames before it is needed (the chase), so
// that no frame replays a long log at once. Tiles, their draws and their
// words come out as from the walk of every tile every frame.
constexpr int kBlockTiles = 8;
constexpr int kLagBlocks = (kStripTiles - 1) / kBlockTiles;
constexpr int kLagTiles = kLagBlocks * kBlockTiles;
static_assert(kLagTiles % kLanesOf<Floats8> == 0 && kLagTiles <= kGroupedTiles<Floats8> &&
              kLagTiles <= kGroupedTiles<Floats4>);
// Steps a log holds (a frame adds one or two; the log starts with a new
// game); a full log brings every tile up to date and starts again.
constexpr size_t kLogCapacity = size_t{1} << 17;
// Steps of the log the chase replays a frame, and how far ahead of the
// clip's reach the tail's front block starts its chase.
constexpr size_t kChaseSteps = 128;
constexpr double kChaseLead = 16.0 * kTileHeight;

// How far n float additions of steps whose sizes add up to at most abs,
// starting from values no larger than mag, can take a value from the exact
// sum (rounding to nearest costs at most half a unit in the last place of
// each result, 2^-24 of its size, or 2^-150 below the normal range), with
// room for the double sums kept of the log. NaN or infinite where mag is.
double Stray(double n, double mag, double abs) {
  return (n + 1.0) * (0x1p-23 * (mag + abs) + 0x1p-149) + 0x1p-30 * abs + 0x1p-20;
}
// The larger of two, NaN if either is.
double MaxOrNaN(double a, double b) {
  return a != a || b != b ? std::numeric_limits<double>::quiet_NaN() : a > b ? a : b;
}

// What bounds where some tiles can be: the highest y among them and the
// largest size of one (NaN if any y is).
struct Reach {
  double top = -std::numeric_limits<double>::infinity();
  double mag = 0.0;
  void Take(const Reach& o) {
    top = MaxOrNaN(top, o.top);
    mag = MaxOrNaN(mag, o.mag);
  }
  // Whether, after n more float additions of steps that sum to sum (their
  // sizes to at most abs), none of them can be nearer than lead rows to the
  // reach of the clip's top.
  bool FarAbove(double n, double sum, double abs, double wellAbove, double lead) const {
    return top + sum + Stray(n, mag, abs) <= wellAbove - lead;
  }
};
Reach BlockReach(const BackTile* tiles, int b) {
  Reach r;
  for (int t = b * kBlockTiles; t < (b + 1) * kBlockTiles; ++t)
    r.Take(Reach{tiles[t].y, std::fabs(static_cast<double>(tiles[t].y))});
  return r;
}

class StripLag {
 public:
  // Blocks [0, Walked()) are walked this frame.
  int Walked() const { return chasing_ ? front_ - 1 : front_; }

  // Nothing waits; the next frame looks for a tail again.
  void Reset() {
    formed_ = false;
    front_ = kLagBlocks;
    chasing_ = false;
    steps_.clear();
    sum_ = abs_ = 0.0;
    haveX_ = false;
  }

  // Before the walk of a frame whose steps are given: decides which blocks
  // are walked, bringing up to date those that could come near the clip.
  // A frame with steps that are not finite, or one that restacks the strip,
  // brings every block up to date first.
  void Prepare(BackTile* tiles, const TableSteps& steps, double wellAbove, bool restack) {
    bool finite = true;
    for (int k = 0; k < steps.count; ++k) finite = finite && std::isfinite(steps.step[k]);
    const bool waiting = front_ < kLagBlocks || chasing_;
    if (waiting && (!finite || restack || steps_.size() + static_cast<size_t>(steps.count) > kLogCapacity))
      Settle(tiles);
    if (!formed_) {
      if (finite && !restack) Form(tiles, wellAbove);
      return;
    }
    if (chasing_) {
      Chase(tiles, kChaseSteps);
      if (chasing_ && !ChaseFar(tiles, wellAbove)) Chase(tiles, steps_.size());
    }
    while (front_ < kLagBlocks && !TailFar(wellAbove, 0.0)) {
      if (chasing_) Chase(tiles, steps_.size());
      Replay(tiles, front_++, 0, steps_.size());
    }
    if (!chasing_ && front_ < kLagBlocks && !TailFar(wellAbove, kChaseLead)) {
      chasing_ = true;
      ++front_;
      chasePos_ = 0;
      chaseSum_ = 0.0;
    }
  }

  // After the walk: the frame's steps and x, for the blocks that waited.
  void Log(const TableSteps& steps, bool setX, float x) {
    if (front_ == kLagBlocks && !chasing_) return;
    if (steps_.capacity() < kLogCapacity) steps_.reserve(kLogCapacity);
    for (int k = 0; k < steps.count; ++k) {
      steps_.push_back(steps.step[k]);
      sum_ += steps.step[k];
      abs_ += std::fabs(static_cast<double>(steps.step[k]));
    }
    if (setX) {
      x_ = x;
      haveX_ = true;
    }
  }

  // Every block up to date; nothing waits.
  void Settle(BackTile* tiles) {
    if (chasing_) Chase(tiles, steps_.size());
    for (int b = front_; b < kLagBlocks; ++b) Replay(tiles, b, 0, steps_.size());
    Reset();
  }

 private:
  // The tail: blocks from `front` on, as they stood before the log's first
  // step, with the reach of every block from b on.
  void Form(const BackTile* tiles, double wellAbove) {
    suffix_[kLagBlocks] = Reach{};
    for (int b = kLagBlocks - 1; b >= 0; --b) {
      suffix_[b] = BlockReach(tiles, b);
      suffix_[b].Take(suffix_[b + 1]);
    }
    Reset();
    formed_ = true;
    // The bound only falls from block to block: the tail is every block
    // from the first whose bound keeps it above the clip.
    front_ = 0;
    while (front_ < kLagBlocks && !TailFar(wellAbove, 0.0)) ++front_;
  }

  // Whether every waiting block of the tail lies at least lead rows beyond
  // the reach of the clip's top.
  bool TailFar(double wellAbove, double lead) const {
    return suffix_[front_].FarAbove(static_cast<double>(steps_.size()), sum_, abs_, wellAbove, lead);
  }

  // Whether the chased block, part of the way up, still cannot reach the
  // clip.
  bool ChaseFar(const BackTile* tiles, double wellAbove) const {
    const double n = static_cast<double>(steps_.size() - chasePos_);
    return BlockReach(tiles, ChaseBlock()).FarAbove(n, sum_ - chaseSum_, abs_, wellAbove, 0.0);
  }

  int ChaseBlock() const { return front_ - 1; }

  // Up to `most` more steps of the log for the chased block; once it has
  // them all, it is walked like the others.
  void Chase(BackTile* tiles, size_t most) {
    const size_t to = chasePos_ + std::min(most, steps_.size() - chasePos_);
    for (size_t k = chasePos_; k < to; ++k) chaseSum_ += steps_[k];
    Replay(tiles, ChaseBlock(), chasePos_, to);
    chasePos_ = to;
    if (chasePos_ == steps_.size()) chasing_ = false;
  }

  // Steps [from, to) of the log added to block b's tiles, one after another;
  // with the last of them, x put back as the last frame put it.
  void Replay(BackTile* tiles, int b, size_t from, size_t to) const {
    BackTile* const block = tiles + b * kBlockTiles;
    float y[kBlockTiles];
    for (int t = 0; t < kBlockTiles; ++t) y[t] = block[t].y;
    for (size_t k = from; k < to; ++k) {
      const float step = steps_[k];
      for (float& v : y) v += step;
    }
    for (int t = 0; t < kBlockTiles; ++t) block[t].y = y[t];
    if (to == steps_.size() && haveX_)
      for (int t = 0; t < kBlockTiles; ++t) block[t].x = x_;
  }

  bool formed_ = false;
  int front_ = kLagBlocks;  // the tail's first block
  std::array<Reach, kLagBlocks + 1> suffix_{};
  std::vector<float> steps_;  // every step since the tail formed, in order
  double sum_ = 0.0, abs_ = 0.0;
  float x_ = 0.0f;  // the x the last frame put back, with haveX_
  bool haveX_ = false;
  bool chasing_ = false;  // block front_ - 1 is being brought up
  size_t chasePos_ = 0;   // the log's steps it has
  double chaseSum_ = 0.0;
};

// The walk over a strip's tiles, one copy per x rule, drift setting and
// number of speed rows that hold (0, 1, 2 or more), so that the loops over
// 5000 tiles carry no test that is the same for all.
template <class V, bool kSetX, bool kDrift, int kSteps>
PLAT_ROW_INLINE void StripWalk(const StripDesc& s, const TableSteps& steps) {
  BackTile* const tiles = s.tiles;
  const int object = *s.picture;
  // A tile at or below the clip's bottom, or a whole tile height or more
  // above its top, cannot reach it whatever TruncToInt makes of its y; only
  // the others (NaN among them) take the exact test. Compared in double, so
  // the bounds are exact.
  const double atOrBelow = zuDraw::clip.bottom;
  const double wellAbove = static_cast<double>(zuDraw::clip.top) - kTileHeight;
  auto draw = [&](const BackTile& tile) {
    const double y = tile.y;
    if (y >= atOrBelow || y <= wellAbove) return;
    const int ty = TruncToInt(tile.y);
    if (RowsInClip(ty, kTileHeight)) zuDraw::DrawObject(TruncToInt(tile.x), ty, object, 0, 0, s.srcRight, kTileHeight);
  };
  // The same two bounds as floats: the least float at or below the clip's
  // bottom and the greatest a tile height above its top, so that a float y
  // passes either exactly when it passes the test in double.
  FarRows far{static_cast<float>(atOrBelow), static_cast<float>(wellAbove)};
  if (static_cast<double>(far.atOrBelow) < atOrBelow) far.atOrBelow = std::nextafter(far.atOrBelow, kOpenEnd);
  if (static_cast<double>(far.wellAbove) > wellAbove) far.wellAbove = std::nextafter(far.wellAbove, -kOpenEnd);
  const TileMove<V, kSetX, kDrift, kSteps> move(static_cast<float>(s.x + layout->offsetX), frameDelta, steps);
  // Once the last tile has come down to the top of the screen, every tile
  // goes back to its first place. Only the last tile's own move changes the
  // last tile, so the others all see it as it stood before the walk.
  constexpr int kLast = kStripTiles - 1;
  const bool restack = tiles[kLast].y >= 0.0f;
  int walked = kLagBlocks;
  if constexpr (!kDrift) {
    s.lag->Prepare(tiles, steps, wellAbove, restack);
    walked = s.lag->Walked();
  }
  WalkGroups<V>(tiles, 0, walked * kBlockTiles, far, move, draw, restack);
  WalkGroups<V>(tiles, kLagTiles, kGroupedTiles<V>, far, move, draw, restack);
  if constexpr (!kDrift) s.lag->Log(steps, kSetX, move.x);
  for (int i = kGroupedTiles<V>; i < kLast; ++i) {
    draw(tiles[i]);
    move(tiles[i]);
    if (restack) tiles[i].y = static_cast<float>(-kTileHeight * i);
  }
  BackTile& last = tiles[kLast];
  draw(last);
  move(last);
  if (last.y >= 0.0f) last.y = static_cast<float>(-kTileHeight * kLast);
}

template <class V, bool kSetX, bool kDrift>
PLAT_ROW_INLINE void StripWalkSteps(const StripDesc& s, const TableSteps& steps) {
  switch (steps.count) {
    case 0:
      return StripWalk<V, kSetX, kDrift, 0>(s, steps);
    case 1:
      return StripWalk<V, kSetX, kDrift, 1>(s, steps);
    case 2:
      return StripWalk<V, kSetX, kDrift, 2>(s, steps);
    default:
      return StripWalk<V, kSetX, kDrift, 3>(s, steps);
  }
}

template <class V>
PLAT_ROW_INLINE void StripUpdateIn(const StripDesc& s) {
  TableSteps steps;
  if (s.table) {
    steps = StepsAt(*s.table, scrollPos, frameDelta);
  } else {
    steps.step[0] = s.speed * frameDelta;
    steps.count = 1;
  }
  const bool setX = s.xRule == SetX;
  if (setX && s.drift)
    StripWalkSteps<V, true, true>(s, steps);
  else if (setX)
    StripWalkSteps<V, true, false>(s, steps);
  else if (s.drift)
    StripWalkSteps<V, false, true>(s, steps);
  else
    StripWalkSteps<V, false, false>(s, steps);
}

// Groups of eight tiles on processors with 256-bit vectors, of four on the
// others; both do the same float operations on each tile.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target("avx2"))) void StripUpdateWide(const StripDesc& s) { StripUpdateIn<Floats8>(s); }
void StripUpdate(const StripDesc& s) {
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide)
    StripUpdateWide(s);
  else
    StripUpdateIn<Floats4>(s);
}
#else
void StripUpdate(const StripDesc& s) { StripUpdateIn<Floats4>(s); }
#endif
}  // namespace

MOKSELA_BACK_STRIPS(MOKSELA_DEFINE_STRIP)
#undef MOKSELA_DEFINE_STRIP

namespace {
#define MOKSELA_STRIP_DESC(Name, ...) &k##Name,
const StripDesc* const kStrips[] = {MOKSELA_BACK_STRIPS(MOKSELA_STRIP_DESC)};
#undef MOKSELA_STRIP_DESC
}  // namespace

void BackStripsSettle() {
  for (const StripDesc* s : kStrips) s->lag->Settle(s->tiles);
}

void BackStripsRestart() {
  // Tile 0 covers the screen (rows 120-599 in the 800×600 layout), each
  // further tile lies right above the one before.
  const float top = static_cast<float>(layout->screenHeight - kTileHeight);
  for (const StripDesc* s : kStrips) {
    const int startX = s->startX == kStartOffScreen ? kStartOffScreen : s->startX + layout->offsetX;
    for (int i = 0; i < kStripTiles; ++i) {
      s->tiles[i].x = static_cast<float>(startX);
      s->tiles[i].y = top - static_cast<float>(kTileHeight * i);
      s->tiles[i].driftVx = 0.0f;
    }
    s->lag->Reset();
  }
}

// ---- Side panels ----

BackTile sidePanelL[kStripTiles];
BackTile sidePanelR[kStripTiles];

namespace {
constexpr int kPanelWidth = 100;
constexpr int kRightPanelX = 540;

// The panels never move; they start with every tile at (0, 0), so the first
// update puts the panel in its stack right after drawing tile 0.
void SidePanelUpdate(BackTile* tiles, int x) {
  for (int i = 0; i < kStripTiles; ++i) {
    BackTile& tile = tiles[i];
    zuDraw::DrawObject(TruncToInt(tile.x), TruncToInt(tile.y), imgSidePanel, 0, 0, kPanelWidth, kTileHeight);
    tile.x = static_cast<float>(x);
    tile.y += 0.0f * frameDelta;
    if (tiles[kStripTiles - 1].y >= 0.0f) {
      for (int k = 0; k < kStripTiles; ++k) {
        tiles[k].x = static_cast<float>(x);
        tiles[k].y = static_cast<float>(-kTileHeight * k);
      }
      return;
    }
  }
}
}  // namespace

void SidePanelLUpdate() { SidePanelUpdate(sidePanelL, 0); }
void SidePanelRUpdate() { SidePanelUpdate(sidePanelR, kRightPanelX); }

void SidePanelsDraw() {
  zuDraw::DrawObjectOpaque(0, 0, imgSidePanel, 0, 0, kPanelWidth, kTileHeight);
  zuDraw::DrawObjectOpaque(kRightPanelX, 0, imgSidePanel, 0, 0, kPanelWidth, kTileHeight);
}

// ---- Streaks ----

StreakParticle streaks[kStreakCount];

namespace {
// The streak dashes: kind k is the 3×10 cut at (139 + 3k, 70) of the sheet.
constexpr int kStreakCutLeft = 139, kStreakCutTop = 70, kStreakWidth = 3, kStreakHeight = 10;
constexpr int kStreakKinds = 7;
}  // namespace

void StreaksUpdate(int spread, int base) {
  if (spread < 1) spread = 1;  // a range of 0 would divide by zero; no caller passes it
  const float fd = frameDelta;
  const float bottom = static_cast<float>(layout->screenHeight);
  for (StreakParticle& s : streaks) {
    const int left = kStreakCutLeft + kStreakWidth * s.kind;
    zuDraw::DrawObject(TruncToInt(s.x), TruncToInt(s.y), imgMYMY, left, kStreakCutTop, left + kStreakWidth,
                       kStreakCutTop + kStreakHeight);
    s.y += s.vy * fd;
    s.x += s.vx * fd;
    s.vx = 0.0f;
    if (s.y > bottom) {
      s.kind = plat::Rand() % kStreakKinds;
      s.x = static_cast<float>(plat::Rand() % 640);
      s.y = static_cast<float>(-(plat::Rand() % 50));
      s.vy = static_cast<float>(base + plat::Rand() % spread);
    }
  }
}

void StreaksDeal() {
  for (StreakParticle& s : streaks) {
    s.kind = plat::Rand() % kStreakKinds;
    s.x = static_cast<float>(plat::Rand() % 1240) - 400.0f;
    s.y = static_cast<float>(plat::Rand() % 480);
    s.vx = 0.0f;
    s.vy = static_cast<float>(plat::Rand() % 100 + 100);
  }
}

// ---- Overlays ----

namespace {
constexpr float kOverlayX = 100.0f, kOverlayStartY = -300.0f;
constexpr int kOverlayWidth = 440, kOverlayHeight = 300;
constexpr float kOverlayOffBottom = 480.0f;

void OverlaySpawn(BackOverlay& o) {
  if (o.active != 0) return;
  o.x = kOverlayX;
  o.y = kOverlayStartY;
  o.active = 1;
}
void OverlayDraw(const BackOverlay& o, int picture) {
  if (o.active == 1) zuDraw::DrawObject(TruncToInt(o.x), TruncToInt(o.y), picture, 0, 0, kOverlayWidth, kOverlayHeight);
}
// The first move uses the speed the record holds (0 at the start of the
// program), every later one the overlay's own speed.
void OverlayMove(BackOverlay& o, float speed) { FallThenPark(o, speed, kOverlayOffBottom); }
}  // namespace

#define MOKSELA_DEFINE_OVERLAY(Name, record, picture, speed) \
  BackOverlay record;                                        \
  void Name##Spawn() { OverlaySpawn(record); }               \
  void Name##Draw() { OverlayDraw(record, picture); }        \
  void Name##Move() { OverlayMove(record, speed); }
MOKSELA_BACK_OVERLAYS(MOKSELA_DEFINE_OVERLAY)
#undef MOKSELA_DEFINE_OVERLAY

// ---- Boss picture parade ----

ParadePicture bossParade[kParadePictures];

void BossParadePark() {
  for (ParadePicture& p : bossParade) {
    p.counter = 0;
    p.x = kParkX;
    p.y = kParkY;
    p.spare2 = 0.0f;
    p.speed = 0.0f;
    p.active = 0;
  }
}

// ---- Runner names ----

void RegisterBackgroundWords() {
  RegisterPoolWords("streaks", streaks);
  RegisterPoolWords("bossParade", bossParade);
#define MOKSELA_REGISTER_OVERLAY(Name, record, ...) RegisterPoolWords(#record, record);
  MOKSELA_BACK_OVERLAYS(MOKSELA_REGISTER_OVERLAY)
#undef MOKSELA_REGISTER_OVERLAY
}
