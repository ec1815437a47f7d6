#include "engine/draw.h"

#include "platform/platform.h"

namespace zuDraw {

int screenWidth = 640, screenHeight = 480;
Rect clip{0, 0, 640, 480};
Rect savedClip{0, 0, 640, 480};
int clipWipeState = 0;
zuTransition transition;
int waitVBlank = 1;
std::vector<uint16_t> backBuffer;

int Present() {
  if (transition.progress != 0) {
    transition.progress += transition.direction;
    if ((transition.direction == -1 && transition.progress < 1) || (transition.direction == 1 && transition.progress > 10)) {
      transition.progress = 0;
      transition.direction = 0;
    }
  }
  if (!backBuffer.empty()) plat::backend().Present(backBuffer.data(), screenWidth, screenHeight, screenWidth);
  return 1;
}

void SetVSync(int on) { waitVBlank = on; }
int CaptureScreen(int, int, int, int, int) { return 1; }
void StartFadeIn() {
  transition.progress = 10;
  transition.direction = -1;
}
void StartFadeOut() {
  transition.progress = 1;
  transition.direction = 1;
}
void FlipToGDISurface() {}
void Release() { backBuffer.clear(); }
void ReleaseFonts() {}

}  // namespace zuDraw
