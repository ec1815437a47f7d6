/*
 * Draws the score row from digit sheets, keeps score and hiScore at or below kHiScoreMax, and runs
 * the end of a game. ContinuePromptRaise stops the ship once lives run out. GameOverUpdate then
 * drives the game over on wait slot 1, and GameOverCaptionDraw grows the caption while gameOver is
 * set.
 */
#include "game/shell/hud.h"

#include <cstdio>

#include "engine/draw.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/scenes.h"
#include "game/shell/score_file.h"
#include "game/shell/state.h"

float gameOverZoom = 0.0f;
float gameOverTimer = 0.0f;

const DigitFont kLargeDigits{&imgSUJI09, 0, 20, 0, 25, 20, 20};

namespace {

const DigitFont kSmallDigits{&imgMYMY, 8, 7, 70, 80, 7, 10};

}  // namespace

void DrawNumber(const DigitFont& f, const char* format, int value, int width, int x, int y) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  for (int i = 0; i < width && text[i]; ++i) {
    int d = text[i] - '0';
    if (d < 0 || d > 9) continue;
    // For small digit 7, left = 8 + 7·7 = 57, so the cut is (57,70)-(64,80), drawn 10·i right of
    // x. A non-digit such as '-' draws nothing but still takes its slot.
    int left = f.left + f.pitch * d;
    zuDraw::DrawObject(x + f.step * i, y, *f.picture, left, f.top, left + f.width, f.bottom);
  }
}

void HudDraw() {
  const int dx = layout->offsetX;
  DrawNumber(kLargeDigits, "%09d", score, 9, 120 + dx, 0);
  DrawNumber(kSmallDigits, "%09d", hiScore, 9, 300 + dx, 6);
  if (lives >= 0) DrawNumber(kSmallDigits, "%03d", lives, 3, 420 + dx, 6);
  if (bombStock >= 0) DrawNumber(kSmallDigits, "%02d", bombStock, 2, 480 + dx, 6);
  zuDraw::DrawObject(395 + dx, 6, imgMYMY, 200, 70, 224, 80);
  zuDraw::DrawObject(455 + dx, 6, imgMYMY, 170, 70, 194, 80);
}

void ScoreAdd(int points) {
  if ((gameMode == 1 || gameMode == 2) && (hardMode == 0 || hardMode == 1)) {
    // The sum is taken in long long so a large add cannot overflow int before the clamp; other
    // modes score nothing.
    long long next = static_cast<long long>(score) + points;
    score = next > kHiScoreMax ? kHiScoreMax : static_cast<int>(next);
  }
  if (score > kHiScoreMax) score = kHiScoreMax;
  if (score > hiScore) hiScore = score;
}

void ContinuePromptRaise() {
  if (lives > 0 || continuePrompt != 0) return;
  zuDraw::DrawObject(220, 190, imgCONTINU1, 0, 0, 200, 100);
  continuePrompt = 1;
  paused = 1;
  playerAlive = 0;
  playerVX = playerVY = 0.0f;
  // Only the first 39 narrow shots are called back; the rest fly on.
  for (int i = 0; i < 39; ++i) {
    narrowShots[i].active = 0;
    narrowShots[i].x = -500;
    narrowShots[i].y = 500;
  }
}

void GameOverUpdate() {
  // When the wait ends, a game already over, or a continue not declined, goes to the title.
  // Otherwise the countdown runs, rearming the wait until it reaches 0.
  if (zuSystem::IsWaitOver(1)) {
    if (gameOver || continueDeclined != 1) {
      SceneSetDirect(kSceneTitle);
    } else if (--gameOverCountdown == 0) {
      gameOver = 1;
      zuSound::StopMidi();
      zuSystem::SetWait(1, 3000);
    } else {
      zuSystem::SetWait(1, 1000);
    }
  }
  if (gameOver == 0 && continueDeclined == 1 && lives <= 0) {
    gameOverTimer += frameDelta;
    gameOver = 1;
    gameOverZoom = 0.0f;
    zuSound::StopMidi();
    zuSystem::SetWait(1, 9000);
  }
  if (gameOverTimer >= 30.0f) {
    gameOverTimer = 0.0f;
    SceneSetDirect(kSceneTitle);
  }
}

void GameOverCaptionDraw() {
  if (!gameOver) return;
  int h = TruncToInt(gameOverZoom);
  // The caption grows 30 px a second from zero height, kept centred on row 240.
  zuDraw::DrawObjectStretched(170, (480 - h) / 2, imgMYMY, 81, 70, 136, 80, 300, h);
  gameOverZoom += 30.0f * frameDelta;
}
