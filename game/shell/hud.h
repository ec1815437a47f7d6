// The heads-up row, the scoring rule, the continue prompt and the game over.
#pragma once

extern float gameOverZoom;
extern float gameOverTimer;
extern int continueDeclined;
extern int gameOverCountdown;

// A row of digit pictures cut from a sheet: digit d at left + pitch·d.
struct DigitFont {
  const int* picture;
  int left, pitch, top, bottom, width;
  int step;  // screen distance between digits
};
// The large digits of IMAGE/SUJI09.BMP: 20 × 25 cells, drawn 20 apart.
extern const DigitFont kLargeDigits;

// Formats `value` with `format` and draws the first `width` characters:
// a value with more digits shows its leading ones.
void DrawNumber(const DigitFont& f, const char* format, int value, int width, int x, int y);

void HudDraw();
void ScoreAdd(int points);
void ContinuePromptRaise();
void GameOverUpdate();
void GameOverCaptionDraw();
