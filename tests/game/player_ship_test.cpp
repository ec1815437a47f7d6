// The ship: flight under the keyboard, the joystick and the mouse, the box,
// the banking cells, the recorded path, and what a hit does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/shell/background.h"
#include "game/shell/score_file.h"
#include "tests/game/player_fixture.h"

namespace {

using namespace playertest;

// Keys held for two moves: the first move only sees them pressed and does
// nothing; the second flies.
TEST_F(PlayerTest, KeyboardFlightActsFromTheSecondFrame) {
  struct Case {
    std::vector<int> keys;
    int kind;
    float dx, dy;
    int bankStep;
  };
  const Case cases[] = {
      {{}, 1, 0, 0, 0},
      {{kVkLeft}, 1, -10, 0, 1},
      {{kVkRight}, 1, 10, 0, -1},
      {{kVkLeft, kVkRight}, 1, 10, 0, -1},  // Right is read after Left and wins
      {{kVkUp}, 1, 0, -10, 0},
      {{kVkDown}, 1, 0, 10, 0},
      {{kVkUp, kVkDown}, 1, 0, 10, 0},     // Down wins
      {{kVkLeft, kVkUp}, 1, -10, -10, 1},  // no diagonal correction
      {{kVkLeft}, 2, -12.5f, 0, 1},        // kind 2 flies at 200 px/s
  };
  for (const Case& c : cases) {
    playerX = 290.0f;
    playerY = 300.0f;
    playerBankFrame = 3;
    playerBankStep = 0;
    shipKind = c.kind;
    for (zuKeyState& k : keyStates) k = kKeyUp;
    plat::ClearKeys();
    for (int vk : c.keys) plat::SetKeyDown(vk, true);
    PlayerMove();
    EXPECT_EQ(playerX, 290.0f);
    EXPECT_EQ(playerY, 300.0f);
    PlayerMove();
    EXPECT_EQ(playerX, 290.0f + c.dx) << c.keys.size() << " keys, kind " << c.kind;
    EXPECT_EQ(playerY, 300.0f + c.dy) << c.keys.size() << " keys, kind " << c.kind;
    EXPECT_EQ(playerBankStep, c.bankStep);
  }
}

TEST_F(PlayerTest, JoystickFliesAndTheKeyboardWritesLast) {
  playerY = 300.0f;
  Joystick(-1, -1, 0);
  PlayerMove();
  EXPECT_EQ(playerX, 280.0f);
  EXPECT_EQ(playerY, 290.0f);
  EXPECT_EQ(playerBankStep, 1);
  // Joystick left with keyboard Right: the keyboard's velocity and step stand.
  Hold({kVkRight});
  Moves(2);
  EXPECT_EQ(playerVX, 160.0f);
  EXPECT_EQ(playerBankStep, -1);
  // A button acts on every frame it is down: button 1 steps the narrow burst.
  plat::ClearKeys();
  Joystick(0, 0, 1);
  narrowBurstCounter = 0;
  Moves(3);
  EXPECT_EQ(narrowBurstCounter, 3);
  // Both buttons start the barrage, which holds the bursts off.
  Joystick(0, 0, 3);
  PlayerMove();
  EXPECT_EQ(barrageActive, 1);
  EXPECT_EQ(narrowShotReady, 0);
  EXPECT_EQ(narrowBurstCounter, 3);
}

// In mouse control the ship is put under the cursor after its draw, with no
// clamp until the next move.
TEST_F(PlayerTest, MouseControlPutsTheShipUnderTheCursor) {
  keyControl = 0;
  mouseControl = 1;
  mouseX = 10;
  mouseY = 470;
  PlayerDraw();
  EXPECT_EQ(playerX, -20.0f);
  EXPECT_EQ(playerY, 440.0f);
  PlayerMove();
  EXPECT_EQ(playerX, 140.0f);
  EXPECT_EQ(playerY, 420.0f);
  // The buttons fire on every frame they are down; a double-click starts the
  // barrage.
  mouseLeft = 1;
  Moves(2);
  EXPECT_EQ(narrowBurstCounter, 2);
  mouseLeft = 0;
  mouseRight = 1;
  PlayerMove();
  EXPECT_EQ(wideBurstCounter, 1);
  mouseRight = 0;
  mouseDoubleClick = 1;
  PlayerMove();
  EXPECT_EQ(barrageActive, 1);
}

TEST_F(PlayerTest, TheShipStaysInsideItsBox) {
  struct Case {
    const Layout* screen;
    int vk;
    float x, y;
  };
  const Case cases[] = {
      {&layout640, kVkLeft, 140, 300}, {&layout640, kVkRight, 440, 300}, {&layout640, kVkUp, 300, 100},
      {&layout640, kVkDown, 300, 420}, {&layout800, kVkLeft, 220, 300},  {&layout800, kVkRight, 520, 300},
      {&layout800, kVkUp, 300, 220},   {&layout800, kVkDown, 300, 540},
  };
  for (const Case& c : cases) {
    layout = c.screen;
    playerX = 300.0f;
    playerY = 300.0f;
    Hold({c.vk});
    Moves(40);
    EXPECT_EQ(playerX, c.x) << c.screen->screenWidth << " key " << c.vk;
    EXPECT_EQ(playerY, c.y) << c.screen->screenWidth << " key " << c.vk;
  }
}

TEST_F(PlayerTest, BankingClimbsToTheEndCellAndFallsBackWhenStill) {
  auto run = [](std::initializer_list<int> keys, int holdFrames, int stillFrames) {
    std::vector<int> cells;
    Hold(keys);
    for (int i = 0; i < holdFrames; ++i) {
      PlayerMove();
      cells.push_back(playerBankFrame);
    }
    plat::ClearKeys();
    for (int i = 0; i < stillFrames; ++i) {
      PlayerMove();
      cells.push_back(playerBankFrame);
    }
    return cells;
  };
  EXPECT_EQ(run({kVkLeft}, 6, 6), (std::vector<int>{3, 3, 4, 5, 6, 6, 6, 5, 4, 3, 3, 3}));
  EXPECT_EQ(run({kVkRight}, 6, 6), (std::vector<int>{3, 3, 2, 1, 0, 0, 0, 1, 2, 3, 3, 3}));
  // Still flying up after Left is let go: the ship stays banked until it
  // stands still.
  playerY = 400.0f;
  Hold({kVkLeft, kVkUp});
  Moves(6);
  Hold({kVkUp});
  Moves(3);
  EXPECT_EQ(playerBankFrame, 6);
  plat::ClearKeys();
  Moves(2);
  EXPECT_EQ(playerBankFrame, 5);
  // Flying left pushes the drifting strips right, flying right left.
  EXPECT_EQ(backStripA4[0].driftVx, 50.0f);
  EXPECT_EQ(backStripX1[4999].driftVx, 55.0f);
  EXPECT_EQ(backStripX2[7].driftVx, 65.0f);
  Hold({kVkRight});
  Moves(2);
  EXPECT_EQ(backStripX2[7].driftVx, -65.0f);
}

// Once the game is over the arrows and Z, X, Shift are dead; Ctrl still
// fires.
TEST_F(PlayerTest, GameOverLeavesOnlyCtrlOnTheKeyboard) {
  gameOver = 1;
  const float x = playerX;
  Hold({kVkLeft, kVkZ, kVkX, kVkShift});
  Moves(5);
  EXPECT_EQ(playerX, x);
  EXPECT_EQ(narrowBurstCounter + wideBurstCounter, 0);
  Hold({kVkCtrl});
  Moves(5);
  EXPECT_EQ(wideBurstCounter, 4);
}

TEST_F(PlayerTest, ThePathIsRecordedAndPlayedBack) {
  Hold({kVkLeft, kVkUp});
  Moves(4);
  ASSERT_EQ(replayIndex, 4);
  EXPECT_EQ(replayFrames[3].x, playerX);
  EXPECT_EQ(replayFrames[3].y, playerY);
  EXPECT_EQ(replayFrames[3].bankFrame, playerBankFrame);
  EXPECT_EQ(replayFrames[0].x, 290.0f);  // the pressed frame stood still
  EXPECT_EQ(replayFrames[1].x, 280.0f);

  // Playback reads no input and clamps nothing.
  replayFrames[4] = {5, 0.0f, 0.0f, 0, 0, 0, 0, 0, 0};
  replayPlayback = 1;
  replayIndex = 0;
  Hold({kVkRight, kVkDown});
  std::vector<float> xs;
  for (int i = 0; i < 5; ++i) {
    PlayerMove();
    xs.push_back(playerX);
  }
  EXPECT_EQ(xs, (std::vector<float>{290, 280, 270, 260, 0}));
  EXPECT_EQ(playerY, 0.0f);
  EXPECT_EQ(playerBankFrame, 5);
  EXPECT_EQ(playerVX, -160.0f);  // left as the last live frame set it

  // The end of the record: playback freezes the ship, recording stops and
  // the ship flies on.
  replayIndex = kReplayFrameCount;
  playerX = 77.0f;
  PlayerMove();
  EXPECT_EQ(playerX, 77.0f);
  EXPECT_EQ(replayIndex, kReplayFrameCount);
  replayPlayback = 0;
  playerX = 300.0f;
  Moves(2);
  EXPECT_EQ(playerX, 310.0f);
  EXPECT_EQ(replayIndex, kReplayFrameCount);
}

// A death: five rings of 16 fragments at counts 1, 10, 20, 30 and 40, 16
// lives all on the last ring, the revive on count 50, then 249 frames in
// which hits are undone.
TEST_F(PlayerTest, DeathTimeline) {
  lives = 5;
  shotPower = 1;
  powerItemCount = 3;
  playerAlive = 0;
  const int keys[5] = {1, 10, 20, 30, 40};
  for (int frame = 1; frame <= 50; ++frame) {
    PlayerDraw();
    for (int ring = 0; ring < 5; ++ring) {
      const PlayerDebris& first = playerDebris[16 * ring];
      if (frame < keys[ring]) {
        EXPECT_EQ(first.active, 0) << "frame " << frame << " ring " << ring;
      }
      if (frame == keys[ring]) {
        for (int i = 16 * ring; i < 16 * ring + 16; ++i) EXPECT_EQ(playerDebris[i].active, 1) << frame << " " << i;
      }
    }
    EXPECT_EQ(lives, frame < 40 ? 5 : -11) << "frame " << frame;
    EXPECT_EQ(playerAlive, frame < 50 ? 0 : 1) << "frame " << frame;
    EXPECT_EQ(shotPower, 0);
    EXPECT_EQ(powerItemCount, 0);
  }
  EXPECT_EQ(playerInvulnerable, 1);

  // Invulnerable: a hit is undone on the next frame and costs nothing; that
  // frame does not count toward the 249.
  for (int frame = 1; frame <= 249; ++frame) {
    if (frame == 100) playerAlive = 0;
    PlayerDraw();
    ASSERT_EQ(playerAlive, 1);
    ASSERT_EQ(playerInvulnerable, 1) << "frame " << frame;
  }
  EXPECT_EQ(playerInvulnerableTimer, 248);
  EXPECT_EQ(lives, -11);
  PlayerDraw();
  EXPECT_EQ(playerInvulnerable, 0);
  EXPECT_EQ(playerInvulnerableTimer, 0);
  for (const PlayerDebris& d : playerDebris) {
    EXPECT_EQ(d.active, 0);
    EXPECT_EQ(d.x, -500.0f);
    EXPECT_EQ(d.y, 2550.0f);
    EXPECT_EQ(d.deathCounter, 0);
  }
  // The next hit starts a new death.
  playerAlive = 0;
  PlayerDraw();
  EXPECT_EQ(playerDebris[0].active, 1);
  EXPECT_EQ(playerDebris[0].deathCounter, 1);
}

// A ring spreads 22.5° apart, turned toward the screen point (20, 20), and
// flies at 280 px/s until it leaves -60..640 × -60..480.
TEST_F(PlayerTest, DebrisRingsFlyOutAndPark) {
  playerX = 290.0f;
  playerY = 400.0f;
  playerAlive = 0;
  PlayerDraw();
  const double toward = std::atan2(20.0 - 400.0, 20.0 - 290.0);
  for (int i = 0; i < 16; ++i) {
    const PlayerDebris& d = playerDebris[i];
    const double heading = toward + i * 22.5 * kPi / 180.0;
    EXPECT_NEAR(d.x - 290.0f, std::cos(heading) * 280.0 * kFrame, 1e-3) << i;
    EXPECT_NEAR(d.y - 400.0f, std::sin(heading) * 280.0 * kFrame, 1e-3) << i;
  }
  // Fragment 0 heads up-left at 17.5 px a frame, 14.3 of them upward: it
  // passes the top edge (-60) on its 33rd move and is parked.
  for (int f = 0; f < 31; ++f) PlayerDraw();
  EXPECT_EQ(playerDebris[0].active, 1);
  for (int f = 0; f < 2; ++f) PlayerDraw();
  EXPECT_EQ(playerDebris[0].active, 0);
  EXPECT_EQ(playerDebris[0].x, -500.0f);
  EXPECT_EQ(playerDebris[0].y, 2550.0f);
  EXPECT_EQ(playerDebris[16].active, 1);  // ring 1 left on count 10
}

TEST_F(PlayerTest, DebrisCellsRunAFifteenFrameCycle) {
  std::vector<std::pair<int, int>> cells;
  for (int i = 0; i < 16; ++i) {
    cells.push_back({playerDebris[5].frameColumn, playerDebris[5].frameRow});
    PlayerDebrisDraw();
  }
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0},
                                                     {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {0, 0}};
  EXPECT_EQ(cells, expected);
}

TEST_F(PlayerTest, NoDeathOptionLeavesTheFirstHitStanding) {
  noDeathOption = 1;
  lives = 999;
  playerAlive = 0;
  for (int i = 0; i < 60; ++i) PlayerDraw();
  EXPECT_EQ(playerAlive, 0);
  EXPECT_EQ(lives, 999);
  EXPECT_EQ(playerDebris[0].active, 0);
  // It still flies and fires.
  Hold({kVkLeft, kVkZ});
  Moves(5);
  EXPECT_EQ(playerX, 250.0f);
  EXPECT_EQ(narrowBurstCounter, 4);
}

}  // namespace

// ---- The replay file: one value of the path ----

namespace {

class ReplayFileTest : public PlayerTest {
 protected:
  ReplayFileTest() {
    char cwd[PATH_MAX];
    old_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
    if (::chdir(dir_.c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir_;
  }
  ~ReplayFileTest() override {
    if (::chdir(old_.c_str()) != 0) std::perror("chdir");
  }
  static std::string ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteAll(const char* path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  std::string old_;
};

TEST_F(ReplayFileTest, SaveWritesTheBankFrameAndMovesOn) {
  replayFrames[12].bankFrame = 5;
  replayIndex = 12;
  ReplayFileSave();
  EXPECT_EQ(replayIndex, 13);
  const std::string bytes = ReadAll("Replay.dat");
  ASSERT_EQ(bytes.size(), 64999u);
  EXPECT_EQ(bytes[0], '5');
  EXPECT_EQ(bytes.find_first_not_of('\0', 1), std::string::npos);

  // Loading puts it into the record at replayIndex, which stays.
  replayFrames[13].bankFrame = 0;
  ReplayFileLoad();
  EXPECT_EQ(replayFrames[13].bankFrame, 5);
  EXPECT_EQ(replayIndex, 13);

  // Past the end of the path neither does anything.
  replayIndex = kReplayFrameCount;
  ReplayFileSave();
  EXPECT_EQ(replayIndex, kReplayFrameCount);
}

// The value picks a cell of the ship picture: what is not a cell 0..6 is
// refused; a short file is read as far as it goes; no file changes nothing.
TEST_F(ReplayFileTest, LoadTakesOnlyABankFrame) {
  struct Case {
    const char* content;
    bool present;
    int expected;
  };
  const Case cases[] = {
      {"4", true, 4},  {"  6\n", true, 6},          {"x", true, 0}, {"7", true, 3},
      {"-1", true, 3}, {"99999999999999", true, 3}, {"", false, 3},
  };
  for (const Case& c : cases) {
    std::remove("Replay.dat");
    if (c.present) WriteAll("Replay.dat", c.content);
    replayIndex = 40;
    replayFrames[40].bankFrame = 3;
    ReplayFileLoad();
    EXPECT_EQ(replayFrames[40].bankFrame, c.expected) << "'" << c.content << "'";
  }
  // A file of 64999 digits is read within its bound.
  WriteAll("Replay.dat", std::string(70000, '1'));
  ReplayFileLoad();
  EXPECT_EQ(replayFrames[40].bankFrame, 3);
}

}  // namespace
