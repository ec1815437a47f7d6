// zuDraw: the screen, sprite objects, blits, transitions and the present.
// (The screen and its services are filled in step by step; this holds what
// the main loop and the scene machine already rely on.)
#pragma once

#include <cstdint>
#include <vector>

namespace zuDraw {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct zuTransition {
  int type = 0;
  int progress = 0;   // 0: no transition
  int direction = 0;  // -1 counts down, +1 counts up (fade-out), 0 idle
  int length = 0;
};

extern int screenWidth, screenHeight;
extern Rect clip;
extern Rect savedClip;
extern int clipWipeState;
extern zuTransition transition;
extern int waitVBlank;
extern std::vector<uint16_t> backBuffer;

int Present();
void SetVSync(int on);
int CaptureScreen(int object, int left, int top, int right, int bottom);
void StartFadeIn();
void StartFadeOut();
void FlipToGDISurface();
void Release();
void ReleaseFonts();

}  // namespace zuDraw
