// zuSystem input: key edge states, the joysticks, key capture, the
// press-and-release matcher and the key-release counter.
//
// Everything here is polled once per frame by its caller. Keys are read from
// the platform's key table (plat::KeyIsDown), which holds the keyboard as of
// the last event the main loop took, never from the device directly.
#pragma once

#include <cstdint>

// The last key pressed, 0 once released. The window procedure keeps it and
// the scenes read it; it lives here because key capture and the matcher
// read and clear it too, and the engine must not depend on the game.
extern uint32_t lastKey;

// The edge state of one key or button, kept by its caller.
enum zuKeyStateValue : int32_t {
  kKeyUp = 0,        // up
  kKeyPressed = 1,   // went down this frame
  kKeyReleased = 2,  // went up this frame
  kKeyHeld = 3,      // down for more than one frame
};
using zuKeyState = int32_t;

struct zuJoystick {
  float rampX = 0, rampY = 0;  // -100..100
  float axisRampRate = 0;      // ramp units per second
  float buttonRamp[4] = {};    // 0..100
  float buttonRampRate = 0;
  zuKeyState buttonState[4] = {};
};

// The record every joystick read fills: the size and flags are set by each
// call before it reads, so one call's flags never leak into the next.
struct zuJoyInfo {
  uint32_t size, flags;
  uint32_t xPos, yPos, zPos, rPos, uPos, vPos;
  uint32_t buttons, buttonNumber, pov, reserved1, reserved2;
};
static_assert(sizeof(zuJoyInfo) == 52, "the joystick record is 52 bytes");

namespace zuSystem {

// What a read asks for.
constexpr uint32_t kJoyReturnX = 0x1, kJoyReturnY = 0x2, kJoyReturnButtons = 0x80, kJoyReturnAll = 0xFF,
                   kJoyUseDeadZone = 0x800;

constexpr int kJoystickCount = 2;
extern zuJoystick joysticks[kJoystickCount];
extern zuJoyInfo joyInfo;
struct JoyCentre {
  int32_t x, y;
};
extern JoyCentre joyCentre[kJoystickCount];
// 1 once a device's centre has really been read. A device that did not
// answer at calibration keeps centre (0, 0), against which every position
// would read as full right and full down; it counts as absent until it
// answers, and is calibrated from that first answer.
extern int32_t joyCentreRead[kJoystickCount];

extern int32_t keyCapture;
extern uint32_t capturedKey;
extern uint32_t matchKey;
extern int32_t mouseButtonHeld;  // 1 left, 2 right, 0 none
extern int32_t mouseButtonLast;  // the button pressed last, 1 or 2; 0 once matched
extern int32_t matchState;       // 0 idle, 1 armed, 2 latched
extern int32_t matchCode;
extern uint32_t countedKey;
extern int32_t keyCount;

// 1 while input is blocked: a transition runs, help is up, or keys are
// being captured. Every edge state then reads up.
int InputBlocked();
// Advances one edge state by a frame from whether its key or button is down.
void AdvanceKeyState(int down, zuKeyState* state);

// ---- Keyboard ----
void KeyState(int virtualKey, zuKeyState* state);
void BeginKeyCapture();
void EndKeyCapture();
// The matcher over a list of codes (virtual keys, or 1 and 2 for the left
// and right mouse buttons) ending with 0.
int MatchKeyList(const int* codes);
template <typename... Codes>
int MatchKeys(Codes... codes) {
  // The terminating 0 is added here too, so a list that forgets its own can
  // never be read past its end.
  const int list[] = {static_cast<int>(codes)..., 0};
  return MatchKeyList(list);
}
void StartKeyCount(int virtualKey);
int GetKeyCount();

// ---- Joysticks (device 0 or 1) ----
void InitJoysticks();
void CalibrateJoysticks();
int JoyButton(int device, int button);
void JoyAxes(int device, int* x, int* y);
zuKeyState JoyButtonEdge(int device, int button);
void JoyButtons(int device, int* b1, int* b2, int* b3, int* b4);
void JoyButtonEdges(int device, zuKeyState* s1, zuKeyState* s2, zuKeyState* s3, zuKeyState* s4);
int JoyButtonRamp(int device, int button);
void JoyButtonRamps(int device, int* r1, int* r2, int* r3, int* r4);
void JoyAxesRamp(int device, int* x, int* y);
int JoyDirection(int device);
void JoyPosition(int device, int* x, int* y);
void GetJoyCentre(int device, int* x, int* y);
void SetJoyRampRates(int device, float axisRampRate, float buttonRampRate);
void ResetJoyRamps();

}  // namespace zuSystem
