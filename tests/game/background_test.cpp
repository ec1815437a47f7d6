// The background strips, side panels, streaks and overlays.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/draw.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/shell/assets.h"
#include "game/shell/background.h"
#include "game/shell/layout.h"
#include "game/shell/state.h"
#include "platform/random.h"
#include "tests/engine/draw_fixture.h"

namespace {

using drawtest::Marker;

class BackgroundTest : public drawtest::DrawTest {
 protected:
  // The strips draw a slot with no picture unless a test gives them one, so
  // a test that stacks every tile on the screen does not blit 5000 of them.
  BackgroundTest() {
    frameDelta = 0.1f;
    scrollPos = 0.0f;
    imgBBACK1S = imgBBACK2S = imgBBACK8S = imgMYMY = kNoPicture;
  }
  ~BackgroundTest() override {
    imgBBACK1S = imgBBACK2S = imgBBACK8S = imgMYMY = 0;
    frameDelta = 0.0f;
  }
  static constexpr int kNoPicture = zuDraw::kObjectCount - 1;
  // Every tile of a strip at one place (after the strips have settled, as
  // every write from outside their updates must be).
  static void Place(BackTile* tiles, float x, float y) {
    BackStripsSettle();
    for (int i = 0; i < kStripTiles; ++i) {
      tiles[i].x = x;
      tiles[i].y = y;
      tiles[i].driftVx = 0.0f;
    }
  }
};

// Rows are closed at both ends and every row that holds the clock adds its
// speed, so a bound shared by two rows moves by both.
TEST_F(BackgroundTest, SpeedTableRowsAtTheirBounds) {
  struct Case {
    const SpeedTable* table;
    float pos, pixelsPerSecond;
  };
  const Case cases[] = {
      {&kSpeedTableC, 499.9f, 150},  {&kSpeedTableC, 500.0f, 350},   {&kSpeedTableC, 500.1f, 200},
      {&kSpeedTableC, 1150.0f, 350}, {&kSpeedTableC, 90000.0f, 150}, {&kSpeedTableC, -0.1f, 0},
      {&kSpeedTableA, 0.0f, 140},    {&kSpeedTableA, 650.0f, 1200},  {&kSpeedTableB, 1150.0f, 460},
      {&kSpeedTableD, 400.0f, 340},  {&kSpeedTableE, 620.0f, 3000},  {&kSpeedTableE, 635.0f, 2550},
      {&kSpeedTableF, 700.0f, 640},  {&kSpeedTableF, 725.0f, 0},     {&kSpeedTableF, 750.0f, 360},
      {&kSpeedTableF, 1100.0f, 660},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(SpeedTableMove(*c.table, 10.0f, c.pos, 1.0f) - 10.0f, c.pixelsPerSecond) << "pos " << c.pos;
  // The rows add one after another, not as one sum.
  const float y = 0.3f, fd = 1.0f / 60.0f;
  EXPECT_EQ(SpeedTableMove(kSpeedTableC, y, 500.0f, fd), (y + 150.0f * fd) + 200.0f * fd);
}

TEST_F(BackgroundTest, StripsMoveByTheirTableOrFixedSpeed) {
  Place(backStrip8, 100.0f, -5000.0f);
  Place(backStripX2, 0.0f, -5000.0f);
  Place(backStrip2, 100.0f, -5000.0f);
  scrollPos = 500.0f;
  BackStrip8Update();
  BackStripsSettle();
  EXPECT_FLOAT_EQ(backStrip8[7].y, -5000.0f + 35.0f);
  scrollPos = 725.0f;  // table F has no row between 700 and 750
  BackStripX2Update();
  EXPECT_EQ(backStripX2[7].y, -5000.0f);
  BackStrip2Update();
  BackStripsSettle();
  EXPECT_FLOAT_EQ(backStrip2[7].y, -5000.0f + 10.0f);
}

TEST_F(BackgroundTest, StripEightComesBackOnScreenAfterItsFirstUpdate) {
  Place(backStrip8, -500.0f, -960.0f);
  BackStrip8Update();
  BackStripsSettle();
  EXPECT_EQ(backStrip8[0].x, 100.0f);
  EXPECT_EQ(backStrip8[4999].x, 100.0f);
}

// The restack reads the last tile as it stands when each tile is handled.
TEST_F(BackgroundTest, RestackWhenTheLastTileIsAlreadyDown) {
  Place(backStrip1, 100.0f, 0.0f);
  BackStrip1Update();
  BackStripsSettle();
  for (int i : {0, 1, 2500, 4999}) EXPECT_EQ(backStrip1[i].y, -480.0f * i) << i;
}

TEST_F(BackgroundTest, RestackWhenTheLastTileComesDownInItsOwnMove) {
  Place(backStrip1, 100.0f, -13.0f);  // 130 px/s × 0.1 s brings each tile to 0
  BackStrip1Update();
  BackStripsSettle();
  for (int i : {0, 1, 4998}) EXPECT_EQ(backStrip1[i].y, 0.0f) << i;
  EXPECT_EQ(backStrip1[4999].y, -480.0f * 4999);
}

TEST_F(BackgroundTest, DriftingStrips) {
  Place(backStripX1, 0.0f, -5000.0f);
  Place(backStripA4, 0.0f, -5000.0f);
  // Left held: X1 gathers 55 px/s of push frame after frame, up to x 100.
  for (int frame = 1; frame <= 30; ++frame) {
    for (BackTile& t : backStripX1) t.driftVx = 55.0f;
    BackStripX1Update();
    if (frame == 1) {
      EXPECT_FLOAT_EQ(backStripX1[9].x, 5.5f);
    }
  }
  EXPECT_EQ(backStripX1[9].x, 100.0f);
  EXPECT_EQ(backStripX1[9].driftVx, 0.0f);
  // A4 goes back to 0 every frame: one frame's push at most.
  for (BackTile& t : backStripA4) t.driftVx = -50.0f;
  BackStripA4Update();
  EXPECT_FLOAT_EQ(backStripA4[9].x, -5.0f);
  BackStripA4Update();
  EXPECT_EQ(backStripA4[9].x, 0.0f);
}

// ---- Every strip's update against the plain walk ----

enum StripXRule { SetX, KeepX };
// One strip as its line in the list describes it.
struct StripLine {
  const char* name;
  void (*update)();
  BackTile* tiles;
  int* picture;
  int srcRight;
  StripXRule xRule;
  int x;
  float speed;
  const SpeedTable* table;
  bool drift;
};
#define MOKSELA_STRIP_LINE(Name, tiles, picture, srcRight, xRule, x, speed, table, drift, startX) \
  StripLine{#Name, Name##Update, tiles, &picture, srcRight, xRule, x, speed, table, drift},
const StripLine kStripLines[] = {MOKSELA_BACK_STRIPS(MOKSELA_STRIP_LINE)};
#undef MOKSELA_STRIP_LINE

// A strip's update as the plain walk: each tile drawn where it stands (the
// draw call for every tile, clipped or not), then moved: x put back, every
// row that holds the clock adding its speed in table order, the drift's
// push spent and clamped; once the last tile stands at the top of the
// screen or below, each tile goes back to its first place after its move.
// With nearOnly, the draw call is left out for tiles more than a row beyond
// the clip's reach, which draw nothing either way (for runs of many frames).
void PlainStripUpdate(const StripLine& s, BackTile* tiles, bool nearOnly = false) {
  const float fd = frameDelta;
  constexpr int kLast = kStripTiles - 1;
  const double reachTop = zuDraw::clip.top - kTileHeight - 1.0, reachBottom = zuDraw::clip.bottom + 1.0;
  for (int i = 0; i < kStripTiles; ++i) {
    BackTile& t = tiles[i];
    if (!nearOnly || std::isnan(t.y) || (t.y > reachTop && t.y < reachBottom))
      zuDraw::DrawObject(TruncToInt(t.x), TruncToInt(t.y), *s.picture, 0, 0, s.srcRight, kTileHeight);
    if (s.xRule == SetX) t.x = static_cast<float>(s.x + layout->offsetX);
    if (s.table) {
      for (int r = 0; r < s.table->count; ++r)
        if (s.table->rows[r].from <= scrollPos && scrollPos <= s.table->rows[r].to) t.y += s.table->rows[r].speed * fd;
    } else {
      t.y += s.speed * fd;
    }
    if (s.drift) {
      const float push = t.driftVx * fd;
      t.x = std::isnan(push) ? push : t.x + push;  // of two NaNs, the push's
      t.driftVx = 0.0f;
      if (t.x < -100.0f) t.x = -100.0f;
      if (t.x > 100.0f) t.x = 100.0f;
    }
    if (tiles[kLast].y >= 0.0f) t.y = static_cast<float>(-kTileHeight * i);
  }
}

// Tiles dealt at random: most far above the clip, a share near its edges
// (a float step either side, fractions of a row), on it, far below it, or
// odd (NaN, infinities, -0.0, subnormals, beyond the int range).
class TileDealer {
 public:
  explicit TileDealer(uint32_t seed) : rng_(seed) {}
  template <class T>
  T Pick(std::initializer_list<T> values) {
    return values.begin()[rng_() % values.size()];
  }
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  int Percent() { return static_cast<int>(rng_() % 100); }
  float Odd() {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
    return Pick({kNaN, -kNaN, std::bit_cast<float>(0x7FA12345u), kInf, -kInf, -0.0f, 0.0f, 3.0e9f, -3.0e9f,
                 FLT_TRUE_MIN, -FLT_TRUE_MIN, FLT_MAX, -FLT_MAX});
  }
  float Near(float edge) {
    switch (rng_() % 4) {
      case 0:
        return edge;
      case 1:
        return std::nextafter(edge, Pick({-FLT_MAX, FLT_MAX}));
      case 2:
        return edge + Pick({-1.0f, -0.5f, -0.25f, 0.25f, 0.5f, 1.0f});
      default:
        return edge + Uniform(-3.0f, 3.0f);
    }
  }
  // nearShare per mille of the tiles near the clip's edges (where they draw
  // a few rows at most), and a few more on it or odd (most of these draw a
  // whole tile).
  void Deal(BackTile* tiles, int nearShare) {
    const zuDraw::Rect clip = zuDraw::clip;
    for (int i = 0; i < kStripTiles; ++i) {
      BackTile& t = tiles[i];
      const int p = static_cast<int>(rng_() % 1000);
      if (p < nearShare)
        t.y = Pick({0, 1}) ? Near(static_cast<float>(clip.top - kTileHeight)) : Near(static_cast<float>(clip.bottom));
      else if (p < nearShare + 1)
        t.y = Uniform(static_cast<float>(clip.top - kTileHeight), static_cast<float>(clip.bottom));
      else if (p < nearShare + 3)
        t.y = Odd();
      else if (p < 900)
        t.y = Uniform(-3.0e6f, static_cast<float>(clip.top) - 1000.0f);
      else
        t.y = Uniform(static_cast<float>(clip.bottom) + 1000.0f, 1.0e7f);
      t.x = Percent() < 85
                ? Uniform(-150.0f, 150.0f)
                : Pick({Odd(), 100.0f, -100.0f, std::nextafter(100.0f, 0.0f), std::nextafter(-100.0f, -200.0f)});
      t.driftVx = Percent() < 80 ? Uniform(-3000.0f, 3000.0f) : Pick({0.0f, Odd()});
      t.spare1 = static_cast<int32_t>(rng_());
      t.spare2 = static_cast<int32_t>(rng_());
    }
  }

 private:
  std::mt19937 rng_;
};

// Each strip's update draws the same pixels and leaves every word of every
// tile with the same bits as the plain walk: at stage clocks where no row,
// one row or two rows of its table hold, several frame times (-0.0 and 0
// among them), clips, shares of tiles near the clip, and with the last tile
// dealt like the others or placed so that the strip goes back to its first
// places (at once, after its own move, or never for a NaN).
TEST_F(BackgroundTest, StripUpdatesMatchThePlainWalk) {
  const int picture = MarkerObject(640, 480);
  std::vector<BackTile> plain(kStripTiles);
  std::vector<uint16_t> plainPixels, pixels;
  auto grab = [&](std::vector<uint16_t>& out) {
    out.clear();
    for (int y = 0; y < 480; ++y) out.insert(out.end(), zuDraw::backBuffer->Row(y), zuDraw::backBuffer->Row(y) + 640);
  };
  struct ClipRect {
    int left, top, right, bottom;
  };
  const ClipRect clips[] = {{140, 0, 500, 480}, {0, 0, 640, 480}, {37, 13, 603, 471}, {0, 200, 640, 201}};
  const float clocks[] = {-1.0f, 0.0f, 300.0f, 500.0f, 530.0f, 650.0f, 700.0f, 725.0f, 990.0f, 1150.0f, 4000.0f};
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const float lastTiles[] = {0.0f, -0.0f, 7.5f, -0.001f, kNaN};
  TileDealer dealer(2024);
  int cases = 0;
  for (const StripLine& s : kStripLines) {
    const int before = *s.picture;
    *s.picture = picture;
    for (float clock : clocks) {
      // Each case the next clip and the next way of placing the last tile.
      const ClipRect c = clips[cases % std::size(clips)];
      const int last = cases % (static_cast<int>(std::size(lastTiles)) + 1) - 1;  // -1: dealt like the others
      zuDraw::SetClip(c.left, c.top, c.right, c.bottom);
      scrollPos = clock;
      frameDelta = dealer.Pick({1.0f / 60.0f, 0.1f, 0.0f, -0.0f, 1.0f / 30.0f, 0.37f});
      BackStripsSettle();
      dealer.Deal(s.tiles, dealer.Pick({0, 10, 100}));
      if (last >= 0) s.tiles[kStripTiles - 1].y = lastTiles[last];
      std::copy(s.tiles, s.tiles + kStripTiles, plain.begin());
      FillBack(0);
      PlainStripUpdate(s, plain.data());
      grab(plainPixels);
      FillBack(0);
      s.update();
      grab(pixels);
      BackStripsSettle();
      const std::string what = std::string(s.name) + " clock " + std::to_string(clock) + " frame " +
                               std::to_string(frameDelta) + " last " + std::to_string(last);
      EXPECT_TRUE(pixels == plainPixels) << what;
      for (int i = 0; i < kStripTiles; ++i)
        if (std::memcmp(&s.tiles[i], &plain[i], sizeof(BackTile)) != 0) {
          ADD_FAILURE() << what << ": tile " << i << " x " << s.tiles[i].x << " / " << plain[i].x << ", y "
                        << s.tiles[i].y << " / " << plain[i].y << ", driftVx " << s.tiles[i].driftVx << " / "
                        << plain[i].driftVx;
          break;
        }
      ++cases;
    }
    *s.picture = before;
  }
}

// Over thousands of frames, the tiles of a strip that does not drift fall
// behind while far above the screen and are brought up before they could
// reach it. Every frame draws what the plain walk draws, and the tiles end
// as its tiles: through speed changes, odd frame times, a screen that comes
// down past block after block, the strip stacked back in mid-run and a last
// frame time that is NaN.
TEST_F(BackgroundTest, TilesLeftBehindMatchThePlainWalkFrameAfterFrame) {
  const int picture = MarkerObject(640, 480);
  std::vector<BackTile> plain(kStripTiles);
  const size_t screenBytes = static_cast<size_t>(zuDraw::backBuffer->Pitch()) * 480 * sizeof(uint16_t);
  std::vector<uint16_t> plainPixels(screenBytes / sizeof(uint16_t));
  constexpr int kFrames = 1500, kRestack = 1100;
  // A band of a few rows: which tiles reach it, and where, is what counts.
  zuDraw::SetClip(140, 236, 500, 244);
  for (const StripLine& s : kStripLines) {
    if (s.drift) continue;
    const int before = *s.picture;
    *s.picture = picture;
    BackStripsRestart();
    std::copy(s.tiles, s.tiles + kStripTiles, plain.begin());
    for (int frame = 0; frame < kFrames; ++frame) {
      scrollPos = static_cast<float>(frame % 1300);  // through every row of every table
      frameDelta = frame == kFrames - 1 ? std::numeric_limits<float>::quiet_NaN()
                   : frame % 97 == 0    ? 0.37f
                   : frame % 89 == 0    ? -0.0f
                                        : 0.1f;
      if (frame == kRestack) {
        BackStripsSettle();
        s.tiles[kStripTiles - 1].y = plain[kStripTiles - 1].y = 5.0f;
      }
      zuDraw::ClearScreen();
      PlainStripUpdate(s, plain.data(), true);
      std::memcpy(plainPixels.data(), zuDraw::backBuffer->Row(0), screenBytes);
      zuDraw::ClearScreen();
      s.update();
      ASSERT_EQ(std::memcmp(zuDraw::backBuffer->Row(0), plainPixels.data(), screenBytes), 0)
          << s.name << " frame " << frame;
    }
    BackStripsSettle();
    for (int i = 0; i < kStripTiles; ++i)
      ASSERT_EQ(std::memcmp(&s.tiles[i], &plain[i], sizeof(BackTile)), 0)
          << s.name << " tile " << i << " y " << s.tiles[i].y << " / " << plain[i].y;
    *s.picture = before;
  }
}

TEST_F(BackgroundTest, SidePanelsStackOnTheirFirstUpdate) {
  Place(sidePanelL, 0.0f, 0.0f);
  Place(sidePanelR, 0.0f, 0.0f);
  SidePanelLUpdate();
  SidePanelRUpdate();
  EXPECT_EQ(sidePanelL[0].y, 0.0f);
  EXPECT_EQ(sidePanelL[3].y, -1440.0f);
  EXPECT_EQ(sidePanelR[3].x, 540.0f);
  SidePanelRUpdate();
  EXPECT_EQ(sidePanelR[3].y, -1440.0f);
}

TEST_F(BackgroundTest, StripAndStreaksAreDrawnAtTheirTruncatedPlaces) {
  imgBBACK1S = MarkerObject(440, 480);
  imgMYMY = MarkerObject(224, 80);
  FillBack(0);
  Place(backStrip1, 100.0f, -0.5f - 480.0f);
  backStrip1[1].y = -0.5f;  // drawn at row 0
  for (StreakParticle& s : streaks) s = StreakParticle{0, -900.0f, -900.0f, 0.0f, 0.0f};
  streaks[5] = StreakParticle{2, 300.7f, -0.5f, 0.0f, 0.0f};
  BackStrip1Update();
  StreaksUpdate(80, 80);
  EXPECT_EQ(Back(110, 0), Marker(10, 0));
  EXPECT_EQ(Back(110, 479), Marker(10, 479));
  // Kind 2 is the dash at (145, 70)-(148, 80) of the sheet.
  EXPECT_EQ(Back(300, 0), Marker(145, 70));
  EXPECT_EQ(Back(302, 9), Marker(147, 79));
}

// A tile is drawn when its truncated row lies above the clip's bottom and
// the tile reaches below the clip's top: at the edges, a fraction either way,
// and for rows no float-to-int cast could hold.
TEST_F(BackgroundTest, TilesAtTheClipEdgesAreDrawnByTheirTruncatedRow) {
  imgBBACK1S = MarkerObject(440, 480);
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    int clipTop, clipBottom;
    float y;
    bool drawn;
  };
  // clang-format off
  const Case cases[] = {
      // top bottom  y          drawn
      {40,  300,    300.0f,    false},  // at the bottom
      {40,  300,    299.99f,   true},   // row 299
      {40,  300,    -440.0f,   false},  // its last row is 39
      {40,  300,    -439.5f,   true},   // row -439: its last row is 40
      {40,  300,    -440.5f,   false},
      {0,   480,    -0.5f,     true},   // row 0
      {0,   480,    -479.9f,   true},   // row -479
      {0,   480,    -480.0f,   false},
      {0,   480,    479.5f,    true},
      {0,   480,    480.0f,    false},
      {0,   480,    kNaN,      true},   // row 0
      {0,   480,    kInf,      false},
      {0,   480,    -kInf,     false},
      {0,   480,    3.0e9f,    false},
      {0,   480,    -3.0e9f,   false},
  };
  // clang-format on
  for (const Case& c : cases) {
    zuDraw::SetClip(0, c.clipTop, 640, c.clipBottom);
    FillBack(0);
    Place(backStrip1, 100.0f, -1.0e6f);
    backStrip1[3].y = c.y;
    BackStrip1Update();
    bool any = false;
    for (int y = 0; y < 480 && !any; ++y)
      for (int x = 0; x < 640 && !any; ++x) any = Back(x, y) != 0;
    EXPECT_EQ(any, c.drawn) << "clip " << c.clipTop << ".." << c.clipBottom << " y " << c.y;
  }
}

TEST_F(BackgroundTest, StreakThatLeavesTheBottomComesBackAtTheTop) {
  for (StreakParticle& s : streaks) s = StreakParticle{0, 10.0f, -2000.0f, 0.0f, 0.0f};
  streaks[3] = StreakParticle{4, 200.0f, 470.0f, 40.0f, 100.0f};  // 480 after this frame: stays
  streaks[6] = StreakParticle{4, 200.0f, 475.0f, 0.0f, 100.0f};   // 485: comes back
  plat::Srand(777);
  std::vector<int> d(5);
  for (int& v : d) v = plat::Rand();
  plat::Srand(777);
  StreaksUpdate(200, 150);
  EXPECT_EQ(streaks[3].y, 480.0f);
  EXPECT_EQ(streaks[3].x, 204.0f);  // one frame of its push, then the push is spent
  EXPECT_EQ(streaks[3].vx, 0.0f);
  EXPECT_EQ(streaks[6].kind, d[0] % 7);
  EXPECT_EQ(streaks[6].x, static_cast<float>(d[1] % 640));
  EXPECT_EQ(streaks[6].y, static_cast<float>(-(d[2] % 50)));
  EXPECT_EQ(streaks[6].vy, static_cast<float>(150 + d[3] % 200));
  EXPECT_EQ(plat::Rand(), d[4]) << "four draws for the one streak that came back";
}

TEST_F(BackgroundTest, Overlays) {
  backOverlay1 = BackOverlay{0.0f, 0.0f, 0.0f, 0, 0};
  BackOverlay1Spawn();
  backOverlay1.y = 20.0f;
  BackOverlay1Spawn();  // already falling: left where it is
  EXPECT_EQ(backOverlay1.y, 20.0f);
  EXPECT_EQ(backOverlay1.x, 100.0f);
  BackOverlay1Move();  // the first move uses the speed the record held
  EXPECT_EQ(backOverlay1.y, 20.0f);
  BackOverlay1Move();
  EXPECT_FLOAT_EQ(backOverlay1.y, 38.0f);
  backOverlay1.y = 470.0f;
  BackOverlay1Move();
  EXPECT_EQ(backOverlay1.active, 0);
  EXPECT_EQ(backOverlay1.y, 2550.0f);
}

}  // namespace
