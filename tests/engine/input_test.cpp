#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/system.h"
#include "platform/platform.h"
#include "tests/headless_fixture.h"

namespace {

class Input : public HeadlessTest {
 protected:
  void SetUp() override {
    plat::ClearKeys();
    zuDraw::transition = {};
    zuDraw::helpOn = 0;
    zuSystem::keyCapture = 0;
    frameDelta = 0.0f;
    zuSystem::InitJoysticks();  // no device yet
    reports_.clear();
  }
  void TearDown() override { zuDraw::transition = {}; }

  // A key event as the platform delivers it: the key table follows the
  // events taken from the queue.
  void Key(plat::EventType type, int vk) {
    plat::Event e;
    e.type = type;
    e.vk = vk;
    backend_.Queue(e);
    while (plat::PollEvent(e)) {
    }
  }
  void Stick(unsigned x, unsigned y, unsigned buttons = 0) {
    plat::JoyState s;
    s.x = x;
    s.y = y;
    s.buttons = buttons;
    backend_.SetJoystick(true, s);
  }
};

// Runs one key through a pattern of frames ('d' down, 'u' up, 'D' down with
// input blocked by a transition) and returns the state after each frame.
std::vector<int> EdgeStates(const std::string& frames, int vk) {
  std::vector<int> seen;
  zuKeyState state = 0;
  bool down = false;
  for (char f : frames) {
    bool wantDown = f != 'u';
    if (wantDown != down) plat::SetKeyDown(vk, wantDown);
    down = wantDown;
    zuDraw::transition.progress = f == 'D' ? 5 : 0;
    zuSystem::KeyState(vk, &state);
    seen.push_back(state);
  }
  plat::SetKeyDown(vk, false);
  return seen;
}

TEST_F(Input, KeyEdgeStatesAcrossFrames) {
  struct Case {
    const char* frames;
    std::vector<int> states;
  } cases[] = {
      {"uddduu", {0, 1, 3, 3, 2, 0}},  // press, hold, release, rest
      {"ddudd", {1, 3, 2, 3, 3}},      // released and pressed again: 2 then straight to 3
      {"dDDdd", {1, 0, 0, 1, 3}},      // a transition forces up; still held after it: pressed again
      {"DDduu", {0, 0, 1, 2, 0}},      // pressed during a transition reads 0 until it ends
  };
  for (const auto& c : cases) EXPECT_EQ(EdgeStates(c.frames, 'Z'), c.states) << c.frames;
}

TEST_F(Input, HelpAndCaptureBlockEdgeStatesLikeATransition) {
  for (int blocker = 0; blocker < 2; ++blocker) {
    zuKeyState state = 3;
    plat::SetKeyDown('X', true);
    (blocker == 0 ? zuDraw::helpOn : zuSystem::keyCapture) = 1;
    zuSystem::KeyState('X', &state);
    EXPECT_EQ(state, 0) << blocker;
    zuDraw::helpOn = 0;
    zuSystem::keyCapture = 0;
    zuSystem::KeyState('X', &state);
    EXPECT_EQ(state, 1) << blocker;
  }
}

TEST_F(Input, KeyStateFollowsTheEventsTakenSoFar) {
  zuKeyState left = 0, shift = 0;
  Key(plat::EventType::KeyDown, plat::VK_LEFT);
  Key(plat::EventType::KeyDown, plat::VK_RSHIFT);
  zuSystem::KeyState(plat::VK_LEFT, &left);
  zuSystem::KeyState(plat::VK_SHIFT, &shift);  // either Shift reads as Shift
  EXPECT_EQ(left, 1);
  EXPECT_EQ(shift, 1);
  Key(plat::EventType::KeyUp, plat::VK_LEFT);
  zuSystem::KeyState(plat::VK_LEFT, &left);
  EXPECT_EQ(left, 2);
  // An event still waiting in the queue has not reached the key table.
  plat::Event e;
  e.type = plat::EventType::KeyDown;
  e.vk = plat::VK_LEFT;
  backend_.Queue(e);
  zuSystem::KeyState(plat::VK_LEFT, &left);
  EXPECT_EQ(left, 0);
}

TEST_F(Input, AxisThresholdsAroundACentreOf32767) {
  Stick(32767, 32767);
  zuSystem::CalibrateJoysticks();
  int cx, cy;
  zuSystem::GetJoyCentre(0, &cx, &cy);
  EXPECT_EQ(cx, 32767);
  EXPECT_EQ(cy, 32767);
  struct Case {
    unsigned position;
    int axis;
  } cases[] = {{0, -1}, {16383, -1}, {16384, 0}, {32767, 0}, {49149, 0}, {49150, 1}, {65535, 1}};
  for (const auto& c : cases) {
    Stick(c.position, c.position);
    int x = 9, y = 9;
    zuSystem::JoyAxes(0, &x, &y);
    EXPECT_EQ(x, c.axis) << c.position;
    EXPECT_EQ(y, c.axis) << c.position;
  }
}

TEST_F(Input, DirectionReadsLikeANumericKeypad) {
  Stick(32767, 32767);
  zuSystem::CalibrateJoysticks();
  const unsigned lo = 0, mid = 32767, hi = 65535;
  struct Case {
    unsigned x, y;
    int direction;
  } cases[] = {{lo, lo, 7},  {mid, lo, 8}, {hi, lo, 9},  {lo, mid, 4}, {mid, mid, 5},
               {hi, mid, 6}, {lo, hi, 1},  {mid, hi, 2}, {hi, hi, 3}};
  for (const auto& c : cases) {
    Stick(c.x, c.y);
    EXPECT_EQ(zuSystem::JoyDirection(0), c.direction) << c.x << "," << c.y;
  }
}

TEST_F(Input, NoDeviceReadsNothingAndKeepsButtonStates) {
  Stick(32767, 32767, 0x3);
  zuSystem::CalibrateJoysticks();
  zuSystem::JoyButtonEdge(0, 1);
  EXPECT_EQ(zuSystem::joysticks[0].buttonState[0], 1);
  backend_.SetJoystick(false, plat::JoyState());
  int x = 7, y = 7;
  zuSystem::JoyAxes(0, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(zuSystem::JoyButton(0, 1), 0);
  EXPECT_EQ(zuSystem::JoyDirection(0), 5);
  EXPECT_EQ(zuSystem::JoyButtonEdge(0, 1), 0);
  zuKeyState s[4] = {9, 9, 9, 9};
  zuSystem::JoyButtonEdges(0, &s[0], &s[1], &s[2], &s[3]);
  for (int v : s) EXPECT_EQ(v, 0);
  EXPECT_EQ(zuSystem::joysticks[0].buttonState[0], 1);  // left as it was
  // Device 1 is never connected.
  Stick(65535, 65535, 1);
  EXPECT_EQ(zuSystem::JoyButton(1, 1), 0);
  EXPECT_EQ(zuSystem::JoyDirection(1), 5);
}

TEST_F(Input, ButtonsAndTheirEdges) {
  Stick(32767, 32767, 0x5);  // buttons 1 and 3
  zuSystem::CalibrateJoysticks();
  int b[4];
  zuSystem::JoyButtons(0, &b[0], &b[1], &b[2], &b[3]);
  EXPECT_EQ(std::vector<int>(b, b + 4), (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(zuSystem::JoyButton(0, 3), 1);
  EXPECT_EQ(zuSystem::JoyButton(0, 2), 0);
  zuKeyState s[4] = {};
  std::vector<std::vector<int>> seen;
  for (unsigned buttons : {0x5u, 0x5u, 0x4u, 0x0u}) {
    Stick(32767, 32767, buttons);
    zuSystem::JoyButtonEdges(0, &s[0], &s[1], &s[2], &s[3]);
    seen.push_back({s[0], s[1], s[2], s[3]});
  }
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 0, 1, 0}, {3, 0, 3, 0}, {2, 0, 3, 0}, {0, 0, 2, 0}}));
  // A transition forces the buttons up like the keys.
  Stick(32767, 32767, 0x1);
  zuDraw::transition.progress = 3;
  EXPECT_EQ(zuSystem::JoyButtonEdge(0, 1), 0);
}

TEST_F(Input, EachReadAsksForWhatItReturns) {
  Stick(32767, 32767);
  zuSystem::CalibrateJoysticks();
  int x, y;
  zuSystem::JoyAxes(0, &x, &y);
  EXPECT_EQ(x, 0);
  Stick(65535, 32767, 1);
  EXPECT_EQ(zuSystem::JoyButton(0, 1), 1);
  EXPECT_EQ(zuSystem::joyInfo.flags, zuSystem::kJoyReturnButtons);
  zuSystem::JoyAxes(0, &x, &y);  // after a button read in the same frame: fresh axes
  EXPECT_EQ(x, 1);
  EXPECT_EQ(zuSystem::joyInfo.size, 52u);
}

// A device that did not answer at start-up has centre (0, 0), against which
// every position reads full right and down. It must not steer the ship.
TEST_F(Input, LatePluggedDeviceIsCalibratedWhenItAppearsAndNeverDrifts) {
  backend_.SetJoystick(false, plat::JoyState());
  zuSystem::InitJoysticks();
  int cx = 1, cy = 1;
  zuSystem::GetJoyCentre(0, &cx, &cy);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
  EXPECT_EQ(zuSystem::joyCentreRead[0], 0);

  Stick(33000, 32000);  // plugged in, stick at rest
  int x = 9, y = 9;
  zuSystem::JoyAxes(0, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  zuSystem::GetJoyCentre(0, &cx, &cy);
  EXPECT_EQ(cx, 33000);
  EXPECT_EQ(cy, 32000);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0], "joystick 0 calibrated 33000 32000");

  Stick(65535, 32000);  // and now steered right
  zuSystem::JoyAxes(0, &x, &y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 0);
  // Unplugged and plugged again: the centre stays as first read.
  backend_.SetJoystick(false, plat::JoyState());
  zuSystem::JoyAxes(0, &x, &y);
  Stick(30000, 30000);
  zuSystem::JoyAxes(0, &x, &y);
  zuSystem::GetJoyCentre(0, &cx, &cy);
  EXPECT_EQ(cx, 33000);
  EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(Input, LatePluggedDeviceFirstSeenThroughAButtonReadIsCalibratedToo) {
  Stick(32767, 32767, 0x2);
  EXPECT_EQ(zuSystem::JoyButton(0, 2), 1);
  EXPECT_EQ(zuSystem::joyCentreRead[0], 1);
  int x, y;
  zuSystem::JoyAxes(0, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(Input, AxisRampsGrowClampAndFallBack) {
  Stick(32767, 32767);
  zuSystem::InitJoysticks();
  int x, y;
  Stick(65535, 0);
  zuSystem::JoyAxesRamp(0, &x, &y);  // rates are 0 after start-up: nothing moves
  EXPECT_EQ(x, 0);
  zuSystem::SetJoyRampRates(0, 100.0f, 50.0f);
  frameDelta = 0.25f;
  std::vector<std::pair<int, int>> seen;
  for (int i = 0; i < 5; ++i) {
    zuSystem::JoyAxesRamp(0, &x, &y);
    seen.push_back({x, y});
  }
  Stick(32767, 32767);
  for (int i = 0; i < 5; ++i) {
    zuSystem::JoyAxesRamp(0, &x, &y);
    seen.push_back({x, y});
  }
  std::vector<std::pair<int, int>> expected = {{25, -25}, {50, -50}, {75, -75}, {100, -100}, {100, -100},
                                               {75, -75}, {50, -50}, {25, -25}, {0, 0},      {0, 0}};
  EXPECT_EQ(seen, expected);
}

TEST_F(Input, ButtonRampsGrowWhileHeldAndDropWhenReleased) {
  Stick(32767, 32767, 0x1);
  zuSystem::InitJoysticks();
  zuSystem::SetJoyRampRates(0, 0.0f, 40.0f);
  frameDelta = 1.0f;
  EXPECT_EQ(zuSystem::JoyButtonRamp(0, 1), 40);
  EXPECT_EQ(zuSystem::JoyButtonRamp(0, 1), 80);
  EXPECT_EQ(zuSystem::JoyButtonRamp(0, 1), 100);
  int r[4];
  zuSystem::JoyButtonRamps(0, &r[0], &r[1], &r[2], &r[3]);
  EXPECT_EQ(std::vector<int>(r, r + 4), (std::vector<int>{100, 0, 0, 0}));
  // No answer: the four-button form reports zeros and keeps the ramp; the
  // one-button form reads the button as up and drops it.
  backend_.SetJoystick(false, plat::JoyState());
  zuSystem::JoyButtonRamps(0, &r[0], &r[1], &r[2], &r[3]);
  EXPECT_EQ(r[0], 0);
  EXPECT_EQ(zuSystem::joysticks[0].buttonRamp[0], 100.0f);
  EXPECT_EQ(zuSystem::JoyButtonRamp(0, 1), 0);
  EXPECT_EQ(zuSystem::joysticks[0].buttonRamp[0], 0.0f);
  // Reset clears the ramps and keeps the rates.
  Stick(32767, 32767, 0x1);
  zuSystem::JoyButtonRamp(0, 1);
  zuSystem::ResetJoyRamps();
  EXPECT_EQ(zuSystem::joysticks[0].buttonRamp[0], 0.0f);
  EXPECT_EQ(zuSystem::joysticks[0].buttonRampRate, 40.0f);
}

TEST_F(Input, MatchListEndsAtItsZero) {
  zuSystem::matchState = 0;
  zuSystem::matchKey = 'B';
  zuSystem::mouseButtonLast = 0;
  lastKey = 0;
  zuSystem::mouseButtonHeld = 0;
  const int list[] = {'A', 0, 'B'};
  EXPECT_EQ(zuSystem::MatchKeyList(list), 0);  // 'B' lies past the end
  EXPECT_EQ(zuSystem::MatchKeys('A', 'B', 0), 'B');
}

}  // namespace
