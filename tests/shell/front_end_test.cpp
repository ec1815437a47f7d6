#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/hud.h"
#include "game/shell/scenes.h"
#include "game/shell/score_file.h"
#include "tests/game_fixture.h"

namespace {

using FrontEnd = GameTest;

TEST_F(FrontEnd, PicturesTakeTheirObjectNumbersInLoadOrder) {
  ASSERT_TRUE(started_);
  EXPECT_EQ(zuSystem::errorFlag, 0) << "a picture or sound failed to load";
  EXPECT_EQ(imgZBAK1B, 4);
  EXPECT_EQ(imgSUJI09, 18);
  EXPECT_EQ(imgZFIRE2, 144);
  EXPECT_EQ(imgBBACK1S, 145);
  EXPECT_EQ(imgCONTINU1, 153);
  EXPECT_NE(imgVAL402, imgVAL402b);
  EXPECT_EQ(hiScore, 500);
  EXPECT_EQ(sceneState, 1);
}

TEST_F(FrontEnd, EnterThenF1OrF2StartsAGameAtThatLevel) {
  for (int key : {112, 113}) {
    SceneSetDirect(1);
    Passes(2);
    Press(13);
    Passes(30);  // the transition into the level screen
    ASSERT_EQ(sceneState, 11);
    EXPECT_EQ(shipObject, 154);  // the first picture after the asset table
    EXPECT_EQ(shipKind, 1);
    Press(key);
    Passes(2);
    EXPECT_EQ(sceneState, 2);
    EXPECT_EQ(level, key == 112 ? 1 : 3);
    EXPECT_EQ(gameMode, 1);
  }
  // Coming back to the level screen reuses the ship picture.
  EXPECT_EQ(shipObject, 154);
  EXPECT_EQ(zuDraw::objects[155].name[0], 0);
}

TEST_F(FrontEnd, LevelScreenOptionsAndTheTitleClearingThem) {
  Press(13);
  Passes(30);
  ASSERT_EQ(sceneState, 11);
  struct Step {
    int key;
    int background, mouse, keyboard, noDeath;
  } steps[] = {
      {32, 1, 0, 1, 0},  // Space: no background
      {77, 1, 1, 0, 0},  // M: mouse
      {75, 1, 0, 1, 0},  // K: keyboard again
      {79, 1, 0, 1, 1},  // O: no death sequence
  };
  for (const auto& s : steps) {
    Press(s.key);
    EXPECT_EQ(backgroundOff, s.background) << s.key;
    EXPECT_EQ(mouseControl, s.mouse) << s.key;
    EXPECT_EQ(keyControl, s.keyboard) << s.key;
    EXPECT_EQ(noDeathOption, s.noDeath) << s.key;
    EXPECT_EQ(lastKey, 0u) << "an option key is consumed";
  }
  Press(84);  // T: back to the title, options cleared
  Passes(2);
  EXPECT_EQ(sceneState, 1);
  EXPECT_EQ(backgroundOff, 0);
  EXPECT_EQ(noDeathOption, 0);
}

TEST_F(FrontEnd, HudDrawsTheScoreInLargeDigits) {
  zuDraw::ClearScreen();
  score = 12345678;
  HudDraw();
  // "012345678": the first digit falls left of the playfield; digit i of the
  // rest sits at x 120 + 20i. Each cell must match the digit picture's cell.
  const plat::Surface& digits = *zuDraw::objects[imgSUJI09].surface;
  const char* text = "012345678";
  for (int i = 1; i < 9; ++i) {
    int d = text[i] - '0';
    int mismatches = 0, lit = 0;
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 20; ++x) {
        uint16_t want = digits.Row(y)[20 * d + x];
        uint16_t got = Pixel(120 + 20 * i + x, y);
        mismatches += want != got;
        lit += got != 0;
      }
    EXPECT_EQ(mismatches, 0) << "digit " << i;
    EXPECT_GT(lit, 0) << "digit " << i;
  }
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 140; ++x) ASSERT_EQ(Pixel(x, y), 0) << "nothing left of the playfield";
}

TEST_F(FrontEnd, GameOverReachesTheTitleAfterNineSeconds) {
  sceneState = 2;  // a stage frame's last step, run by hand
  previousScene = 2;
  lives = 0;
  continueDeclined = 1;
  gameOver = 0;
  zuSystem::InitWait(1);
  GameOverUpdate();
  ASSERT_EQ(gameOver, 1);
  int frames = 0;
  while (sceneState == 2 && frames < 2000) {
    backend_.Advance(16667);
    GameOverUpdate();
    ++frames;
  }
  EXPECT_EQ(sceneState, 1);
  EXPECT_NEAR(frames, 540, 2);  // 9 s at 60 frames a second
}

TEST_F(FrontEnd, ContinuePromptCallsBackOnlyTheFirstNarrowShots) {
  for (auto& shot : narrowShots) {
    shot.active = 1;
    shot.x = 300;
    shot.y = 200;
  }
  lives = 0;
  continuePrompt = 0;
  ContinuePromptRaise();
  EXPECT_EQ(narrowShots[0].active, 0);
  EXPECT_EQ(narrowShots[38].active, 0);
  EXPECT_EQ(narrowShots[38].x, -500);
  EXPECT_EQ(narrowShots[38].y, 500);
  EXPECT_EQ(narrowShots[39].active, 1);  // the rest fly on after a continue
  EXPECT_EQ(narrowShots[77].active, 1);
  EXPECT_EQ(continuePrompt, 1);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(playerAlive, 0);
  lives = 0;
  ContinuePromptRaise();  // raised once only
  EXPECT_EQ(continuePrompt, 1);
}

TEST_F(FrontEnd, EscapeSavesTheHighScoreAndQuits) {
  Pass();
  Key(plat::EventType::KeyDown, 27);
  bool running = true;
  for (int i = 0; i < 5 && running; ++i) running = Pass();
  EXPECT_FALSE(running);
  std::FILE* f = std::fopen("SCORE/score.dat", "rb");
  ASSERT_NE(f, nullptr);
  char buf[300] = {};
  size_t n = std::fread(buf, 1, sizeof buf, f);
  std::fclose(f);
  EXPECT_EQ(n, 255u);
  EXPECT_STREQ(buf, "500");
}

}  // namespace
