// The whole game on the headless platform, with the stand-in assets beside
// the test binary, driven pass by pass as moksela-headless drives it.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/system.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/program.h"
#include "game/shell/state.h"
#include "platform/headless/headless.h"
#include "tools/headless/harness.h"

class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(const Layout& l = layout640) : backend_(headless::BinaryDir(), 1000000000) {
    plat::SetBackend(&backend_);
    backend_.SetReporter([this](const std::string& what) { events_.push_back(what); });
    layout = &l;
    if (!workdir_.Ok()) ADD_FAILURE() << "no working folder";
    shipObject = 0;
    zuSystem::errorFlag = 0;
    zuSystem::SetFrameRate(60);
    zuSystem::SetFrameWait(1);
    started_ = ProgramStart("");
  }
  ~GameTest() override {
    zuSystem::Shutdown();
    PumpMessages();
    layout = &layout640;
    plat::SetBackend(nullptr);
  }

  // One pass of the main loop with exactly one frame due, as the runner does.
  // False once the program has quit.
  bool Pass() { return headless::RunPass(backend_); }
  void Passes(int n) {
    for (int i = 0; i < n; ++i) Pass();
  }
  // A key pressed and released three passes later.
  void Press(int vk) {
    Key(plat::EventType::KeyDown, vk);
    Passes(3);
    Key(plat::EventType::KeyUp, vk);
    Pass();
  }
  void Key(plat::EventType type, int vk) {
    plat::Event e;
    e.type = type;
    e.vk = vk;
    backend_.Queue(e);
  }
  uint16_t Pixel(int x, int y) const { return zuDraw::backBuffer->Row(y)[x]; }

  plat::HeadlessBackend backend_;
  std::vector<std::string> events_;
  // The current folder for the test's length, where the score file goes.
  headless::TempFolder workdir_{"game", true};
  bool started_ = false;
};
