// The whole game on the headless platform, with the stand-in assets beside
// the test binary, driven pass by pass as moksela-headless drives it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/system.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/program.h"
#include "game/shell/state.h"
#include "platform/headless/headless.h"

class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(const Layout& l = layout640) : backend_(BinaryDir(), 1000000000) {
    plat::SetBackend(&backend_);
    backend_.SetReporter([this](const std::string& what) { events_.push_back(what); });
    layout = &l;
    char tmpl[] = "/tmp/moksela-game-XXXXXX";
    workdir_ = ::mkdtemp(tmpl) ? tmpl : "/tmp";
    if (!::getcwd(oldDir_, sizeof oldDir_)) oldDir_[0] = 0;
    if (::chdir(workdir_.c_str()) != 0) ADD_FAILURE() << "cannot enter " << workdir_;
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
    if (oldDir_[0] && ::chdir(oldDir_) != 0) ADD_FAILURE() << "cannot return to " << oldDir_;
    std::system(("rm -rf '" + workdir_ + "'").c_str());
  }

  static std::string BinaryDir() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string p(buf, n > 0 ? static_cast<size_t>(n) : 0);
    return p.substr(0, p.rfind('/') + 1);
  }

  // One pass of the main loop with exactly one frame due, as the runner does.
  // False once the program has quit.
  bool Pass() {
    const auto& lim = zuSystem::limiter;
    uint64_t due = static_cast<uint64_t>(lim.lastTick + lim.ticksPerFrame);
    if (backend_.NowMicros() < due) backend_.Advance(due - backend_.NowMicros());
    if (!PumpMessages()) return false;
    if (zuSystem::active) MainLoopPass();
    return true;
  }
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
  std::string workdir_;
  char oldDir_[PATH_MAX];
  bool started_ = false;
};
