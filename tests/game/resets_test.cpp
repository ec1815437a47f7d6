// The new-game, stage and boss resets: what they leave in the pools and in
// the words, and how many random numbers they draw in which order.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/system.h"
#include "game/enemies/pools.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/background.h"
#include "game/shell/hud.h"
#include "game/shell/layout.h"
#include "game/shell/registry.h"
#include "game/shell/resets.h"
#include "game/shell/state.h"
#include "game/stages/alternative/pools.h"
#include "game/stages/stage1/pools.h"
#include "game/stages/stage2/pools.h"
#include "game/stages/stage3/pools.h"
#include "game/stages/stage4/pools.h"
#include "game/stages/stage5/pools.h"
#include "platform/random.h"
#include "tests/headless_fixture.h"

namespace {

// Random draws of the stage reset, counted from the pool sizes the families
// give: one per bullet record (and one per swarm slot for its explosion
// style), none for the spinner fans, then four per streak.
constexpr int kEnemyDraws = 15 + 15 + 75                // swarm: styles, aimed shots, graded lines
                            + 15 + 21 + 21              // gunship: stream, two chains
                            + 4 + 4                     // light fighters' aimed shots
                            + 2 * (15 + 4 + 5 + 3 * 3)  // spinners: three lines, three drop shots
                            + 5 * 3 + 5 * 15            // bomber: five drop shots, five streams
                            + 2 * (3 + 4 + 5 + 3 * 3)   // side craft
                            + 2 * (25 + 15 + 15 + 5)    // cruisers: three fans, five drop shots
                            + 2 * (15 + 5 * 3)          // divers: slant stream, five drop shots
                            + 2 * (10 + 5 * 2)          // flank divers
                            + 2 * (5 * 5)               // diver trains
                            + 4 * (4 + 5)               // top and bottom wings: two lines
                            + 4 * 5;                    // flank and rise wings: aimed shots
constexpr int kStreakDraws = 4 * 100;
constexpr int kStageResetDraws = kEnemyDraws + kStreakDraws;

// Random draws of the boss-side reset, block by block.
constexpr int kBoss1Draws =
    10 * 5 + 4 * 20 + 20 + (25 + 25 + 35 + 35) + 6 * 36 + 6 * 108 + (30 + 30 + 35 + 50 + 50) + 2 * 20 + (2 + 3 + 4);
constexpr int kBoss2Draws =
    12 * 5 + 2 * 72 + (15 + 15 + 35 + 35 + 55 * 3) + 9 * 20 + 4 * 20 + (2 * 30 + 7 * 50) + (3 * 2 + 5 * 3 + 4);
constexpr int kBoss2InA2Block = 2 * 20 + 2 * 30;  // dropped pairs 1-2, falling spreads 1-2
constexpr int kBoss3Draws = 4 * 7 + 3 * (15 + 25 + 35 + 45 + 55 + 65 + 75) + 2 * 15 + (28 * 5 + 2 * 8) + 3 * 20 +
                            2 * 72 + 7 * 50 + (3 * 2 + 5 * 3 + 4);  // the streams draw nothing
constexpr int kBoss4Draws = 2 + 2 * 7 + 2 * 35 + 2 * 25 + 7 * 50 + (3 * 2 + 5 * 3 + 4);
constexpr int kBoss5Draws =
    8 * 36 + 2 * 108 + 4 * 20 + 2 * 20 + (200 + 300 + 200 + 300 + 300) + 5 * 50 + (2 + 5 * 3 + 4);
constexpr int kBoss5InA5Block = 300;  // aimed ring 5
constexpr int kBossA2Draws = 2 * 72 + 5 * 50 + (2 + 3 * 3 + 4);
constexpr int kBossA4Draws = 300 + 2 * 20 + 7 * 50 + (3 * 2 + 5 * 3 + 4) + 6 * 6;
constexpr int kBossA5Draws = 5 * 50 + (3 * 2 + 5 * 3 + 4);
constexpr int kBossResetDraws =
    kBoss1Draws + kBoss2Draws + kBoss3Draws + kBoss4Draws + kBoss5Draws + kBossA2Draws + kBossA4Draws + kBossA5Draws;

class ResetTest : public HeadlessTest {
 protected:
  ResetTest() { RegisterGameWords(); }

  // The numbers the generator gives after `seed`, and where it then stands.
  static std::vector<int> Draws(uint32_t seed, int count) {
    plat::Srand(seed);
    std::vector<int> v(count);
    for (int& d : v) d = plat::Rand();
    return v;
  }
  uint32_t Seed() { return static_cast<uint32_t>(backend_.CalendarSeconds()); }

  static double Word(const std::string& name) {
    const WordRef* w = FindWord(name);
    if (!w) {
      ADD_FAILURE() << "no word " << name;
      return NAN;
    }
    switch (w->kind) {
      case WordKind::Int:
        return *static_cast<int*>(w->ptr);
      case WordKind::Float:
        return *static_cast<float*>(w->ptr);
      default:
        ADD_FAILURE() << name << " is neither int nor float";
        return NAN;
    }
  }
  static void SetWordValue(const std::string& name, double v) {
    const WordRef* w = FindWord(name);
    ASSERT_NE(w, nullptr) << name;
    if (w->kind == WordKind::Int)
      *static_cast<int*>(w->ptr) = static_cast<int>(v);
    else
      *static_cast<float*>(w->ptr) = static_cast<float>(v);
  }

  // The registered names of every field of every pool the stage pair of
  // resets sets back.
  static std::vector<std::string> StagePoolWords() {
    std::set<std::string> pools;
    for (PoolTable t : {EnemyPoolTable(), PlayerPoolTable()})
      for (const PoolEntry& e : t)
        if (e.kind != PoolKind::ReplayFrames && e.kind != PoolKind::EntryPictures) pools.insert(e.name);
    for (auto table : kBossPoolTables)
      for (const PoolEntry& e : table()) pools.insert(e.name);
    std::vector<std::string> words;
    for (const std::string& n : WordNames())
      if (pools.count(n.substr(0, n.find_first_of("[."))) != 0) words.push_back(n);
    return words;
  }
  static bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), tail) == 0;
  }
};

TEST_F(ResetTest, ThePairParksEveryRecordOfEveryPool) {
  const std::vector<std::string> words = StagePoolWords();
  ASSERT_GT(words.size(), 100000u);
  for (const std::string& w : words) {
    if (EndsWith(w, ".active") || EndsWith(w, ".running") || EndsWith(w, ".locked")) SetWordValue(w, 1);
    if (EndsWith(w, ".x")) SetWordValue(w, 123);
    if (EndsWith(w, ".y")) SetWordValue(w, 45);
  }
  StageReset();
  StageResetBosses();
  int checked = 0;
  for (const std::string& w : words) {
    const double v = Word(w);
    if (EndsWith(w, ".active") || EndsWith(w, ".running") || EndsWith(w, ".locked")) {
      EXPECT_EQ(v, 0) << w;
      ++checked;
    } else if (EndsWith(w, ".x")) {
      EXPECT_EQ(v, -500) << w;
      ++checked;
    } else if (EndsWith(w, ".y")) {
      EXPECT_TRUE(v == 2550 || v == 500 || v == -500) << w << " = " << v;
      ++checked;
    }
  }
  EXPECT_GT(checked, 30000);
}

// What the resets write and what they leave, one record kind after another.
TEST_F(ResetTest, ResetValuesOfEachRecordKind) {
  struct Case {
    const char* word;
    double before, after;
  };
  const float kAngle = static_cast<float>(-3.0 * kPi / 180.0);
  const float kNarrow = static_cast<float>(-3.0 * kPi / 580.0);
  const Case cases[] = {
      // Enemy slots.
      {"swarmTable[14].y", 7, 2550},
      {"swarmTable[3].patternTimer", 7, 0},
      {"gunshipTable[2].frame2", 7, 0},
      {"lightFighterLTable[1].frame2", 7, 7},  // spare in the light fighters
      {"bomberTable[0].y", 7, -500},
      {"spinnerLTable[0].angle", 77, 77},
      {"spinnerRTable[2].explosionFrame", 5, 0},
      {"spinnerRTable[2].animFrame", 5, 5},
      {"cruiserRTable[0].vy", 9, 0},
      {"diverTrainLTable[2].patternTimer", 9, 9},
      {"diverTrainRTable[4].launchCounter", 99, 0},
      {"diverTrainRTable[4].spare2", 3, 3},
      {"topWingRTable[1].patternTimer", 9, 0},
      {"riseWingLTable[4].y", 9, -500},
      {"riseWingLTable[4].spare2", 3, 3},
      {"spareTableB[2].y", 9, 2550},
      {"diverRMarkers[2].y", 9, 500},
      {"spareTableAMarkers[0].spare", 9, 0},
      // Enemy bullets.
      {"swarmGradedLinePool[14][4].angle", 1, kAngle},
      {"swarmGradedLinePool[14][4].bendTimer", 6, 6},
      {"lightFighterRAimedShotPool[2].angle", 1, 1},  // this pool keeps its heading
      {"lightFighterRAimedShotPool[2].reserved", 1, 0},
      {"sideCraftLGradedLine2Pool[4].reserved", 4, 4},
      {"bomberStream5Pool[2][4].volleyCounter", 8, 8},
      {"flankDiverRDropShot5Pool[1].vx", 8, 0},
      {"gunshipChain2Pool[2][6].swingTimer", 8, 0},
      {"gunshipChain2Pool[2][6].reserved", 8, 8},
      {"cruiserLFanVolley3Pool[14].drawAngle", 8, 0},
      {"cruiserLFanVolley3Pool[14].reserved", 8, 8},
      {"spinnerRFanVolleyPool[24].frame", 8, 0},
      {"spinnerRFanVolleyPool[24].spare3", 8, 8},
      // Bosses.
      {"boss1.hp", 1, 1020},
      {"boss1.hitFlag", 1, 0},
      {"boss2.hitShown", 1, 0},
      {"boss3.hitFlag", 1, 1},  // bosses 3 to A5 leave their hit words
      {"bossA4.hp", 1, 1400},
      {"bossA5.hitShown", 1, 1},
      {"boss5.defeatTimer", 3, 0},
      {"boss5EmitterCounters[17]", 3, 0},
      {"boss1EmitterCounters[11]", 3, 0},
      {"boss4IntroPicture.speed", 3, 0},
      {"boss2FlyByPicture.y", 3, 2550},
      {"boss3BigExplosions[7].frame", 3, 0},
      {"bossA4LockTargetsA[8].y", 3, 500},
      {"boss4ArmStrike2State.running", 1, 0},
      {"boss1FanVolley1Pool[24].drawAngle", 5, 0},
      {"boss1FanVolley2Pool[24].drawAngle", 5, 5},
      {"boss1TripleSpiral6Pool[107].drawAngle", 5, 5},
      {"boss5TripleSpiral2Shots[107].drawAngle", 5, 0},
      {"boss4FanVolley2Shots[34].drawAngle", 5, 5},
      {"boss3FanVolley23Shots[14].angle", 5, kNarrow},
      {"boss3FanVolley23Shots[14].spare3", 5, 5},
      {"boss2AimedRing2Pool[71].spare3", 5, 0},
      {"bossA4AimedRing1Shots[299].angle", 5, kNarrow},
      {"boss5AimedRing4Shots[299].angle", 5, kAngle},
      {"boss1QuadShot1Pool[19].volleyCounter", 5, 0},
      {"boss1QuadShot1Pool[19].reserved", 5, 5},
      {"boss3GradedLine30Shots[7].bendTimer", 5, 5},
      {"bossA4LightningChain6Shots[5].angle", 5, kAngle},
      {"boss4CurvingStream6Particles[49].y", 5, 500},
      {"boss4CurvingStream6Particles[49].phase", 5, 0},
      {"boss4CurvingStream6Particles[49].tag", 5, 5},
      {"boss3SwingingChain4Segments[6].angle", 5, kAngle},
      {"bossA2Pellet5Shots[3].volleyCounter", 5, 0},
      // The player.
      {"lockMissilesSideCraftR[2][14].phaseTimer", 5, 0},
      {"lockMissilesSideCraftR[2][14].spare5", 5, 0},
      {"boss2LockShotsB[4].phaseTimer", 5, 5},  // homing shots keep their swerve clock
      {"boss2LockShotsB[4].spare5", 5, 5},
      {"lockShotsDiverR[2].angle", 5, kAngle},
      {"playerDebris[79].angle", 5, kAngle},
      {"playerDebris[79].deathCounter", 5, 0},
      {"playerDebris[79].spare4", 5, 5},
      {"bombShards[79].y", 5, 500},
      {"bombShards[79].spare1", 5, 5},
      {"bombShards[79].spare8", 5, 0},
      {"narrowShots[77].drift", 5, 5},
      {"barrageShots[199].pathTimer", 5, 0},
      // Shell.
      {"bossParade[7].counter", 5, 0},
      {"bossParade[7].spare3", 5, 5},
  };
  for (const Case& c : cases) SetWordValue(c.word, c.before);
  StageReset();
  StageResetBosses();
  for (const Case& c : cases) EXPECT_EQ(Word(c.word), c.after) << c.word;
}

TEST_F(ResetTest, StageResetDrawsInFamilyOrderThenTheStreaks) {
  const std::vector<int> d = Draws(Seed(), kStageResetDraws + 1);
  StageReset();
  EXPECT_EQ(plat::Rand(), d[kStageResetDraws]) << "the stage reset draws " << kStageResetDraws << " numbers";
  EXPECT_EQ(swarmTable[0].explosionStyle, d[0] % 4);
  EXPECT_EQ(swarmAimedShotPool[0].frame, d[15] % 10);
  // Swarm, gunship, light fighters, spinners, bomber and side craft come
  // before the cruisers, whose fans draw modulo 7.
  const int cruisers = 105 + 57 + 8 + 66 + 90 + 42;
  EXPECT_EQ(cruiserLFanVolley1Pool[0].frame, d[cruisers] % 7);
  EXPECT_EQ(riseWingRAimedShotPool[4].frame, d[kEnemyDraws - 1] % 10);
  const int s = kEnemyDraws + 4 * 99;  // the last streak's draws
  EXPECT_EQ(streaks[99].kind, d[s] % 7);
  EXPECT_EQ(streaks[99].x, static_cast<float>(d[s + 1] % 1240) - 400.0f);
  EXPECT_EQ(streaks[99].y, static_cast<float>(d[s + 2] % 480));
  EXPECT_EQ(streaks[99].vy, static_cast<float>(d[s + 3] % 100 + 100));
  EXPECT_EQ(streaks[99].vx, 0.0f);
}

TEST_F(ResetTest, BossResetDrawsBlockByBlockWithTheCrossParkedPools) {
  StageReset();
  const uint32_t state = plat::RandState();
  std::vector<int> d(kBossResetDraws + 1);
  for (int& v : d) v = plat::Rand();
  plat::Srand(state);
  StageResetBosses();
  EXPECT_EQ(plat::Rand(), d[kBossResetDraws]) << "the boss reset draws " << kBossResetDraws << " numbers";
  EXPECT_EQ(boss1GradedLine1Pool[0].frame, d[0] % 10);
  // The alternative stage-2 block parks its own weapons, then stage 2's
  // first dropped pairs and falling spreads.
  EXPECT_EQ(boss2DroppedPair1Pool[0].frame, d[kBoss1Draws + kBossA2Draws] % 10);
  // The alternative stage-5 block comes last and begins with stage 5's
  // fifth aimed ring.
  const int a5 = kBossResetDraws - kBossA5Draws - kBoss5InA5Block;
  EXPECT_EQ(boss5AimedRing5Shots[0].frame, d[a5] % 10);
  EXPECT_EQ(bossA5Pellet9Shots[3].frame, d[kBossResetDraws - 1] % 10);
  EXPECT_EQ(boss4ArmStrike1State.frame,
            d[kBoss1Draws + kBossA2Draws + kBoss2InA2Block + kBoss5Draws - kBoss5InA5Block + kBoss3Draws] % 10);
}

TEST_F(ResetTest, TwoStageResetsInOneSecondDealTheSameStreaks) {
  StageReset();
  const StreakParticle first = streaks[42];
  AdvanceMs(999);
  StageReset();
  EXPECT_EQ(streaks[42].x, first.x);
  AdvanceMs(1);
  StageReset();
  EXPECT_FALSE(streaks[42].x == first.x && streaks[42].y == first.y && streaks[42].vy == first.vy);
}

TEST_F(ResetTest, StageResetSetsThePlayWordsAndKeepsWhatCarriesOver) {
  playerX = 333.0f;
  score = 4567;
  lives = 12;
  level = 3;
  shotPower = 1;
  scrollPos = 812.0f;
  stageFrame = 99;
  gameOverCountdown = 3;
  continueDeclined = 1;
  paused = 1;
  playerAlive = 0;
  playerBankFrame = 6;
  narrowShotReady = 0;
  lockMissileCounters[3][2] = 140;
  lockSightY = 7;
  backStrip1[0].y = 123.0f;
  StageReset();
  EXPECT_EQ(playerX, 333.0f);
  EXPECT_EQ(score, 4567);
  EXPECT_EQ(lives, 12);
  EXPECT_EQ(level, 3);
  EXPECT_EQ(shotPower, 1);
  EXPECT_EQ(backStrip1[0].y, 123.0f);
  EXPECT_EQ(scrollPos, 0.0f);
  EXPECT_EQ(stageFrame, 0);
  EXPECT_EQ(gameOverCountdown, 800);
  EXPECT_EQ(continueDeclined, 0);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(playerAlive, 1);
  EXPECT_EQ(playerBankFrame, 3);
  EXPECT_EQ(narrowShotReady, 1);
  EXPECT_EQ(lockMissileCounters[3][2], 0);
  EXPECT_EQ(lockSightY, 500);
}

// A game-over wait running when a stage changes never ends in the next.
TEST_F(ResetTest, StageResetDisarmsTheGameOverWait) {
  zuSystem::SetWait(1, 1000);
  StageReset();
  AdvanceMs(100000);
  EXPECT_EQ(zuSystem::IsWaitOver(1), 0);
}

TEST_F(ResetTest, NewGameResetInBothLayouts) {
  struct Case {
    const Layout* layout;
    float shipX, shipY, strip1X, strip6X, stripX1X, firstY;
  };
  const Case cases[] = {{&layout640, 290, 400, 100, 0, 0, 0}, {&layout800, 370, 520, 180, 80, 80, 120}};
  const Layout* saved = layout;
  for (const Case& c : cases) {
    layout = c.layout;
    score = 5;
    lives = 1;
    bombStock = 0;
    level = 3;
    replayIndex = 999;
    replayPlayback = 1;
    shotPower = 1;
    powerItemCount = 4;
    backStripX1[7].driftVx = 55.0f;
    playerEntryPictures[1].counter = 9;
    NewGameReset();
    EXPECT_EQ(playerX, c.shipX);
    EXPECT_EQ(playerY, c.shipY);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(lives, 999);
    EXPECT_EQ(bombStock, 5);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(replayIndex, 0);
    EXPECT_EQ(replayPlayback, 0);
    EXPECT_EQ(shotPower, 0);
    EXPECT_EQ(powerItemCount, 0);
    EXPECT_EQ(playerEntryPictures[1].counter, 0);
    EXPECT_EQ(playerEntryPictures[1].y, 2550.0f);
    EXPECT_EQ(backStrip1[0].x, c.strip1X);
    EXPECT_EQ(backStrip6[4999].x, c.strip6X);
    EXPECT_EQ(backStripX1[7].x, c.stripX1X);
    EXPECT_EQ(backStripX1[7].driftVx, 0.0f);
    EXPECT_EQ(backStrip8[10].x, -500.0f);  // off the screen in both layouts
    EXPECT_EQ(backStrip3[0].y, c.firstY);
    EXPECT_EQ(backStrip3[4999].y, c.firstY - 480.0f * 4999);
  }
  layout = saved;
}

}  // namespace
