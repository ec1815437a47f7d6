// The heads-up row, the scoring rule, the continue prompt and the game over.
#pragma once

extern float gameOverZoom;
extern float gameOverTimer;
extern int continueDeclined;
extern int gameOverCountdown;

void HudDraw();
void ScoreAdd(int points);
void ContinuePromptRaise();
void GameOverUpdate();
void GameOverCaptionDraw();
