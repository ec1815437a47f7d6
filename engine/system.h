// zuSystem: the services that tie the engine to the process and its window:
// the error box, the once-only shutdown, the program folder, the cursor, the
// frame limiter and the wait slots.
#pragma once

#include <cstdint>
#include <string>

// Seconds since the previous frame; every motion is scaled by it.
extern float frameDelta;

namespace zuSystem {

// Words kept up to date by the window procedure and the shell.
extern int active;
extern int fullScreen;
extern int closeState;  // 0 running, 1 handling the close request, 2 shut down
extern int shutdownDone;
extern int errorFlag;
extern int cursorClipped;
extern int cursorShown;
extern int clipCursorWanted;
extern int messageBoxUp;
extern int altKeyMode;
extern int windowX, windowY;
extern int mutex;  // 1 while the single-instance lock is held
extern char basePath[256];
extern char commandLine[256];

// The error box. Returns 0, the failure result of every engine loader.
int Error(const char* where, const char* text, int code);
// The text the box shows: "<where> : <text>".
std::string ErrorText(const char* where, const char* text);
int HasError();
int QuitOnError();
int Shutdown();
int Init();
const char* GetExeDir(int useBasePath);

void ClipCursorRect(int left, int top, int right, int bottom);
void ClipCursorToWindow();
void UnclipCursor();
void ReleaseCursorClip();
int IsCursorClipped();
void SetCursorPosition(int x, int y);
void EnableIme(int on);
void SetActive(int flag);
void OnActivate(int flag);
void SetAltKeyMode(int mode);
int GetDesktopDepth();
int IsWindowed();

// ---- Frame timing and wait slots ----

// The limiter's state. Clocks count from program start in 64 bits, so no
// wrap or large uptime can make a frame or a wait slot misfire.
struct FrameLimiter {
  int useQpc = 0;
  int useTimeGetTime = 0;
  int waitEnabled = 0;
  int64_t counterFrequency = 0;
  int64_t ticksPerFrame = 0;
  int64_t lastTick = 0;
  int64_t nowTick = 0;
  int64_t framesPerSecond = 0;
  uint64_t lastMs = 0;
};
extern FrameLimiter limiter;

constexpr int kWaitSlots = 12;
// A disarmed slot's due time: later than any clock reading can ever be.
constexpr uint64_t kWaitDisarmed = UINT64_MAX;
extern uint64_t waitSlots[kWaitSlots];
extern uint64_t lastFrameTime;

// A frame that took longer than this is counted as this long: below ten
// frames per second the game slows down instead of jumping ahead.
constexpr float kMaxFrameDelta = 0.1f;

// The millisecond clock: milliseconds since program start.
uint64_t TimeMs();

int SetFrameRate(int framesPerSecond);
void SetFrameWait(int on);
int WaitFrame();
// Milliseconds until the limiter's next frame is due (0 when due now).
uint32_t MsUntilNextFrame();
void ResetFrameTime();
void UpdateFrameTime();
int SetWait(int slot, unsigned milliseconds);
int InitWait(int slot);
int IsWaitOver(int slot);
void Delay(unsigned milliseconds);

// Start-up that must follow the choice of platform: 2π, the frame-rate
// display's time base and the frame timer.
void StartUp();

}  // namespace zuSystem

// The frame timer: sets the limiter to 60 frames per second with waiting on.
class zuFrameTimer {
 public:
  zuFrameTimer();
  ~zuFrameTimer();
};

namespace zuDraw {
extern double twoPi;
extern uint64_t fpsSampleStart;
}  // namespace zuDraw
