/*
 * Turns joystick 0 and the keyboard and mouse into game input: each joystick service asks the
 * platform for one record in joyInfo, reads only what it asked for, and derives digital axes,
 * keypad directions, button edges or ramps from it. A device's centre comes from
 * CalibrateJoysticks or, failing that, from its first answered read. Keys and buttons step through
 * up, pressed, held and released in AdvanceKeyState, and are held at up while a transition, the
 * help or key capture is on. MatchKeyList latches one code from a list and reports it once, on
 * release.
 */
#include "engine/input.h"

#include <string>

#include "engine/draw.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "platform/platform.h"

// 0 means no key is down: MatchKeyList takes it as the keyboard released and EndKeyCapture clears
// it.
uint32_t lastKey = 0;

namespace zuSystem {

zuJoystick joysticks[kJoystickCount];
zuJoyInfo joyInfo;
JoyCentre joyCentre[kJoystickCount];
// 1 once joyCentre holds a read centre; while 0, ReadJoystick calibrates the device from its next
// answered read.
int32_t joyCentreRead[kJoystickCount];

int32_t keyCapture = 0;
uint32_t capturedKey = 0;
uint32_t matchKey = 0;
// 0 means no mouse button is down, which MatchKeyList takes as the buttons released.
int32_t mouseButtonHeld = 0;
int32_t mouseButtonLast = 0;
// 0 waits for every key and button to be up, 1 is armed, 2 has latched matchCode.
int32_t matchState = 0;
int32_t matchCode = 0;
uint32_t countedKey = 0;
int32_t keyCount = 0;

namespace {

constexpr uint32_t kJoyRecordSize = sizeof(zuJoyInfo);
// The value only has to be non-zero: every caller compares results with 0.
constexpr unsigned kJoyNoAnswer = 167;  // any non-zero result means "did not answer"
constexpr uint32_t kAxisFlags = kJoyReturnX | kJoyReturnY | kJoyUseDeadZone;

bool ValidDevice(int device) { return device >= 0 && device < kJoystickCount; }

// The platform's joystick read: fills what the record's flags ask for and
// returns 0 when the device answered. Only joystick 0 is connected to the
// platform; device 1 never answers.
unsigned JoyGetPosEx(int device, zuJoyInfo& info) {
  plat::JoyState s;
  // Any device but 0 never answers; fields whose flag is not set keep the values of earlier reads.
  if (device != 0 || !plat::HasBackend() || !plat::backend().JoystickRead(s)) return kJoyNoAnswer;
  if (info.flags & kJoyReturnX) info.xPos = s.x;
  if (info.flags & kJoyReturnY) info.yPos = s.y;
  if (info.flags & kJoyReturnButtons) info.buttons = s.buttons;
  return 0;
}

// One read for a service: size and flags first, then the device. A device
// seen for the first time after calibration found nothing is calibrated
// from this read before anything is made of its position.
unsigned ReadJoystick(int device, uint32_t flags) {
  if (!ValidDevice(device)) return kJoyNoAnswer;
  joyInfo.size = kJoyRecordSize;
  joyInfo.flags = flags;
  unsigned result = JoyGetPosEx(device, joyInfo);
  if (result == 0 && !joyCentreRead[device]) {
    // A record of its own, so joyInfo keeps this read's flags and values for the caller.
    zuJoyInfo all{};
    all.size = kJoyRecordSize;
    all.flags = kJoyReturnAll | kJoyUseDeadZone;
    if (JoyGetPosEx(device, all) == 0) {
      joyCentre[device] = {static_cast<int32_t>(all.xPos), static_cast<int32_t>(all.yPos)};
      joyCentreRead[device] = 1;
      plat::backend().Report("joystick " + std::to_string(device) + " calibrated " + std::to_string(all.xPos) + " " +
                             std::to_string(all.yPos));
    }
  }
  return result;
}

// The digital reading of one axis against its centre c: -1 at or below
// c/2, +1 at or above c + c/2, else 0.
int Digital(uint32_t position, int32_t centre) {
  // With centre 32768, half is 16384: 16384 or less gives -1, 49152 or more gives +1. The 64-bit
  // sum keeps centre + half from overflowing.
  int64_t p = position, half = centre / 2;
  if (p <= half) return -1;
  if (p >= static_cast<int64_t>(centre) + half) return 1;
  return 0;
}

// The digital axes of the last read.
void DigitalAxes(int device, int* x, int* y) {
  *x = Digital(joyInfo.xPos, joyCentre[device].x);
  *y = Digital(joyInfo.yPos, joyCentre[device].y);
}

// Buttons count from 1, so button 1 is bit 0; callers check the range first.
int ButtonBit(uint32_t buttons, int button) { return (buttons >> (button - 1)) & 1; }

}  // namespace

int InputBlocked() { return zuDraw::transition.progress != 0 || zuDraw::helpOn || keyCapture; }

// A held key goes up, pressed, held, held; once let go, released, then up. While input is blocked
// the state is forced to up, so a key still down afterwards starts again at pressed.
void AdvanceKeyState(int down, zuKeyState* state) {
  if (down)
    *state = *state == kKeyUp ? kKeyPressed : kKeyHeld;
  else
    *state = (*state == kKeyPressed || *state == kKeyHeld) ? kKeyReleased : kKeyUp;
  if (InputBlocked()) *state = kKeyUp;
}

// ---- Keyboard ----

void KeyState(int virtualKey, zuKeyState* state) { AdvanceKeyState(plat::KeyIsDown(virtualKey), state); }

void BeginKeyCapture() { keyCapture = 1; }

void EndKeyCapture() {
  keyCapture = 0;
  lastKey = 0;
}

int MatchKeyList(const int* codes) {
  // Arms only once nothing is held, so a key or button already down when the list is first checked
  // cannot match.
  if (matchState == 0 && lastKey == 0 && mouseButtonHeld == 0) matchState = 1;
  if (matchState == 1) {
    for (const int* c = codes; *c != 0; ++c) {
      if (static_cast<uint32_t>(*c) == matchKey || *c == mouseButtonLast) {
        matchCode = *c;
        matchState = 2;
        break;
      }
    }
  }
  if (matchState != 2) return 0;
  // Codes 1 and 2 are mouse buttons and are matched against mouseButtonLast; any other code
  // against matchKey.
  const bool button = matchCode == 1 || matchCode == 2;
  // Another key or button pressed since the latch drops it; the release of
  // everything still reports the latched code once.
  if (button ? mouseButtonLast != matchCode : matchKey != static_cast<uint32_t>(matchCode)) matchState = 0;
  const bool released = button ? mouseButtonHeld == 0 : lastKey == 0;
  if (!released) return 0;
  // Cleared so the same press is not reported again on the next call.
  matchState = 0;
  matchKey = 0;
  mouseButtonLast = 0;
  return matchCode;
}

void StartKeyCount(int virtualKey) {
  countedKey = static_cast<uint32_t>(virtualKey);
  keyCount = 0;
}

int GetKeyCount() { return keyCount; }

// ---- Joysticks ----

void InitJoysticks() {
  // The platform notices devices coming and going by itself; there is no
  // configuration to re-read first.
  CalibrateJoysticks();
  // Every button state and ramp goes back to its default after the centres are read.
  for (zuJoystick& j : joysticks) j = zuJoystick();
}

void CalibrateJoysticks() {
  for (int device = 0; device < kJoystickCount; ++device) {
    joyInfo.size = kJoyRecordSize;
    joyInfo.flags = kJoyReturnAll | kJoyUseDeadZone;
    if (JoyGetPosEx(device, joyInfo) == 0) {
      joyCentre[device] = {static_cast<int32_t>(joyInfo.xPos), static_cast<int32_t>(joyInfo.yPos)};
      joyCentreRead[device] = 1;
    } else {
      // A device that does not answer gets no centre yet; ReadJoystick calibrates it on its first
      // answer.
      joyCentre[device] = {0, 0};
      joyCentreRead[device] = 0;
    }
  }
}

int JoyButton(int device, int button) {
  if (ReadJoystick(device, kJoyReturnButtons) != 0) return 0;
  // The read comes before the range check, so even a bad button number can calibrate the device.
  if (button < 1 || button > 32) return 0;
  return ButtonBit(joyInfo.buttons, button);
}

void JoyAxes(int device, int* x, int* y) {
  *x = 0;
  *y = 0;
  if (ReadJoystick(device, kAxisFlags) != 0) return;
  DigitalAxes(device, x, y);
}

zuKeyState JoyButtonEdge(int device, int button) {
  if (ReadJoystick(device, kJoyReturnButtons) != 0) return kKeyUp;
  // Only four buttons keep edge state, in buttonState[0 … 3].
  if (button < 1 || button > 4) return kKeyUp;
  zuKeyState& state = joysticks[device].buttonState[button - 1];
  AdvanceKeyState(ButtonBit(joyInfo.buttons, button), &state);
  return state;
}

void JoyButtons(int device, int* b1, int* b2, int* b3, int* b4) {
  int* out[4] = {b1, b2, b3, b4};
  const bool answered = ReadJoystick(device, kJoyReturnButtons) == 0;
  for (int i = 0; i < 4; ++i) *out[i] = answered ? ButtonBit(joyInfo.buttons, i + 1) : 0;
}

void JoyButtonEdges(int device, zuKeyState* s1, zuKeyState* s2, zuKeyState* s3, zuKeyState* s4) {
  zuKeyState* out[4] = {s1, s2, s3, s4};
  if (ReadJoystick(device, kJoyReturnButtons) != 0) {
    for (zuKeyState* s : out) *s = kKeyUp;
    return;
  }
  for (int i = 0; i < 4; ++i) {
    zuKeyState& state = joysticks[device].buttonState[i];
    AdvanceKeyState(ButtonBit(joyInfo.buttons, i + 1), &state);
    *out[i] = state;
  }
}

namespace {
float RaiseButtonRamp(float ramp, float rate) {
  ramp += frameDelta * rate;
  return ramp > 100.0f ? 100.0f : ramp;
}
}  // namespace

int JoyButtonRamp(int device, int button) {
  if (!ValidDevice(device) || button < 1 || button > 4) return 0;
  zuJoystick& j = joysticks[device];
  float& ramp = j.buttonRamp[button - 1];
  ramp = JoyButton(device, button) ? RaiseButtonRamp(ramp, j.buttonRampRate) : 0.0f;
  return TruncToInt(ramp);
}

void JoyButtonRamps(int device, int* r1, int* r2, int* r3, int* r4) {
  int* out[4] = {r1, r2, r3, r4};
  if (ReadJoystick(device, kJoyReturnButtons) != 0) {
    for (int* r : out) *r = 0;
    return;
  }
  zuJoystick& j = joysticks[device];
  for (int i = 0; i < 4; ++i) {
    float& ramp = j.buttonRamp[i];
    ramp = ButtonBit(joyInfo.buttons, i + 1) ? RaiseButtonRamp(ramp, j.buttonRampRate) : 0.0f;
    *out[i] = TruncToInt(ramp);
  }
}

namespace {
// One axis ramp: grows toward the held direction, falls back to 0 when the
// axis is centred.
float StepAxisRamp(float ramp, int direction, float rate) {
  // At rate 100 and frameDelta 0.02 the step is 2: a held axis moves the ramp 2 toward ±100 per
  // call, and a centred one moves it 2 back toward 0 without passing it.
  const float step = rate * frameDelta;
  if (direction != 0) {
    ramp += static_cast<float>(direction) * step;
    if (ramp > 100.0f) ramp = 100.0f;
    if (ramp < -100.0f) ramp = -100.0f;
  } else if (ramp > 0.0f) {
    ramp -= step;
    if (ramp < 0.0f) ramp = 0.0f;
  } else if (ramp < 0.0f) {
    ramp += step;
    if (ramp > 0.0f) ramp = 0.0f;
  }
  return ramp;
}
}  // namespace

void JoyAxesRamp(int device, int* x, int* y) {
  *x = 0;
  *y = 0;
  if (ReadJoystick(device, kAxisFlags) != 0) return;
  int dx, dy;
  DigitalAxes(device, &dx, &dy);
  zuJoystick& j = joysticks[device];
  j.rampX = StepAxisRamp(j.rampX, dx, j.axisRampRate);
  j.rampY = StepAxisRamp(j.rampY, dy, j.axisRampRate);
  *x = TruncToInt(j.rampX);
  *y = TruncToInt(j.rampY);
}

int JoyDirection(int device) {
  // 5 is the centre on the keypad, also given when the device does not answer.
  if (ReadJoystick(device, kAxisFlags) != 0) return 5;
  int x, y;
  DigitalAxes(device, &x, &y);
  // As on a numeric keypad: 7 8 9 above, 4 5 6 level, 1 2 3 below.
  static const int kPad[3][3] = {{7, 4, 1}, {8, 5, 2}, {9, 6, 3}};
  // Indexed by x then y, each shifted from -1 … 1 to 0 … 2: x -1 and y -1 give 7, x 1 and y 1 give
  // 3.
  return kPad[x + 1][y + 1];
}

void JoyPosition(int device, int* x, int* y) {
  *x = 0;
  *y = 0;
  // The raw positions, not set against the centre.
  if (ReadJoystick(device, kAxisFlags) != 0) return;
  *x = static_cast<int>(joyInfo.xPos);
  *y = static_cast<int>(joyInfo.yPos);
}

void GetJoyCentre(int device, int* x, int* y) {
  *x = 0;
  *y = 0;
  if (!ValidDevice(device)) return;
  *x = joyCentre[device].x;
  *y = joyCentre[device].y;
}

void SetJoyRampRates(int device, float axisRampRate, float buttonRampRate) {
  if (!ValidDevice(device)) return;
  joysticks[device].axisRampRate = axisRampRate;
  joysticks[device].buttonRampRate = buttonRampRate;
}

// Only the ramp values are cleared; the rates set by SetJoyRampRates stay.
void ResetJoyRamps() {
  for (zuJoystick& j : joysticks) {
    j.rampX = j.rampY = 0.0f;
    for (float& r : j.buttonRamp) r = 0.0f;
  }
}

}  // namespace zuSystem
