#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/shell/program.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "game/shell/window_proc.h"
#include "tests/headless_fixture.h"
#include "tools/headless/harness.h"
#include "tools/headless/runner.h"

namespace {

using plat::EventType;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class WindowProcTest : public HeadlessTest {
 protected:
  void SetUp() override {
    plat::Event e;
    while (plat::PollEvent(e)) {  // nothing left over from an earlier test
    }
    ShellStateReset();
    plat::ClearKeys();
    zuSystem::SetFrameRate(60);
    zuSystem::SetFrameWait(1);
    zuDraw::transition = {};
    zuDraw::helpOn = 0;
    zuSystem::keyCapture = 0;
    zuSystem::altKeyMode = 0;
    zuSystem::matchState = 0;
    paused = continuePrompt = 0;
    backend_.OpenWindow("test", 640, 480);
    ASSERT_TRUE(PumpMessages());  // the new window's activation
    ASSERT_EQ(zuSystem::active, 1);
    reports_.clear();
  }

  // Delivers one event through the platform queue, as the main loop does.
  // False once the loop would end.
  bool Send(EventType type, int vk = 0, int repeat = 0) {
    plat::Event e;
    e.type = type;
    e.vk = vk;
    e.repeat = repeat;
    backend_.Queue(e);
    return PumpMessages();
  }
  bool Mouse(EventType type, int x = 0, int y = 0) {
    plat::Event e;
    e.type = type;
    e.x = x;
    e.y = y;
    backend_.Queue(e);
    return PumpMessages();
  }
  void Press(int vk) {
    Send(EventType::KeyDown, vk);
    Send(EventType::KeyUp, vk);
  }
};

TEST_F(WindowProcTest, LastKeyFollowsPressesAndItsOwnRelease) {
  struct Step {
    EventType type;
    int vk;
    uint32_t lastKey;
  };
  const std::vector<std::vector<Step>> cases = {
      {{EventType::KeyDown, 'A', 'A'}, {EventType::KeyUp, 'B', 'A'}, {EventType::KeyUp, 'A', 0}},
      {{EventType::KeyDown, 'A', 'A'},
       {EventType::KeyDown, 'B', 'B'},
       {EventType::KeyUp, 'A', 'B'},
       {EventType::KeyUp, 'B', 0}},
  };
  for (size_t c = 0; c < cases.size(); ++c) {
    for (const Step& s : cases[c]) {
      Send(s.type, s.vk);
      EXPECT_EQ(lastKey, s.lastKey) << "case " << c;
    }
  }
  Send(EventType::KeyDown, plat::VK_RETURN);
  EXPECT_EQ(zuSystem::matchKey, 13u);
}

TEST_F(WindowProcTest, PauseTogglesUnlessTheContinuePromptIsUp) {
  struct Case {
    int prompt, before, after;
  } cases[] = {{0, 0, 1}, {0, 1, 0}, {1, 1, 1}, {1, 0, 0}};
  for (const auto& c : cases) {
    continuePrompt = c.prompt;
    paused = c.before;
    Press('S');
    EXPECT_EQ(paused, c.after) << c.prompt << " " << c.before;
  }
  // Each auto-repeat of a held key is another press.
  continuePrompt = 0;
  paused = 0;
  Send(EventType::KeyDown, 'S');
  Send(EventType::KeyDown, 'S', 1);
  Send(EventType::KeyDown, 'S', 1);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(lastKey, uint32_t('S'));
}

TEST_F(WindowProcTest, TitleKeyReturnsDirectlyWithoutAReset) {
  SceneSetDirect(5);
  previousScene = 5;
  backgroundOff = 1;
  mouseControl = 1;
  keyControl = 0;
  blendEffects = 0;
  noDeathOption = 1;
  shipKind = 1;
  score = 1234;
  reports_.clear();
  Press('T');
  EXPECT_EQ(sceneState, 1);
  EXPECT_EQ(previousScene, 0);
  EXPECT_EQ(zuDraw::transition.progress, 0);
  EXPECT_EQ(backgroundOff, 0);
  EXPECT_EQ(mouseControl, 0);
  EXPECT_EQ(keyControl, 1);
  EXPECT_EQ(blendEffects, 1);
  EXPECT_EQ(noDeathOption, 0);
  EXPECT_EQ(shipKind, 0);
  EXPECT_EQ(score, 1234);
  EXPECT_NE(std::find(reports_.begin(), reports_.end(), "scene 5 -> 1 direct"), reports_.end());
}

TEST_F(WindowProcTest, ReplayKeyRestartsStageOneDirectlyInReplayMode) {
  SceneSetDirect(5);  // the middle of stage 3
  previousScene = 5;
  level = 3;
  mouseControl = 1;
  keyControl = 0;
  replayPlayback = 0;
  zuSystem::SetWait(1, 9000);  // a game-over wait in progress
  Press('R');
  EXPECT_EQ(sceneState, 2);
  EXPECT_EQ(previousScene, 0);
  EXPECT_EQ(zuDraw::transition.progress, 0);
  EXPECT_EQ(replayPlayback, 1);
  EXPECT_EQ(keyControl, 1);
  EXPECT_EQ(mouseControl, 0);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(zuSystem::waitSlots[1], zuSystem::kWaitDisarmed);
}

TEST_F(WindowProcTest, HelpOverlayTakesTheKeysButCommandsStillAct) {
  zuDraw::helpOn = 1;
  Send(EventType::KeyDown, plat::VK_UP);
  EXPECT_EQ(zuDraw::helpKey, plat::VK_UP);
  EXPECT_EQ(lastKey, 0u);
  Send(EventType::KeyDown, 'S');
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(zuDraw::helpKey, 'S');
  Send(EventType::KeyUp, 'S');
  EXPECT_EQ(zuDraw::helpKey, 0);
  zuDraw::helpOn = 0;
}

TEST_F(WindowProcTest, KeyCaptureTakesKeysAndButtonsFromTheGame) {
  zuSystem::keyCapture = 1;
  Send(EventType::KeyDown, plat::VK_ESCAPE);
  EXPECT_EQ(zuSystem::capturedKey, 27u);
  EXPECT_EQ(zuSystem::shutdownDone, 0);  // no command while capturing
  EXPECT_EQ(lastKey, 0u);
  Mouse(EventType::LButtonDown);
  Mouse(EventType::LButtonDblClk);
  EXPECT_EQ(mouseLeft, 0);
  EXPECT_EQ(mouseDoubleClick, 0);
  Send(EventType::KeyUp, plat::VK_ESCAPE);
  EXPECT_EQ(zuSystem::capturedKey, 0u);
  zuSystem::EndKeyCapture();
  EXPECT_EQ(zuSystem::keyCapture, 0);
}

TEST_F(WindowProcTest, SystemKeysFollowTheAltKeyMode) {
  struct Case {
    int mode, vk;
    uint32_t lastKey;
  } cases[] = {
      {0, plat::VK_MENU, 0}, {0, plat::VK_F1 + 3, 0}, {2, plat::VK_MENU, 0}, {2, 'X', 'X'}, {1, plat::VK_MENU, 18},
  };
  for (const auto& c : cases) {
    zuSystem::altKeyMode = c.mode;
    lastKey = 0;
    EXPECT_TRUE(Send(EventType::SysKeyDown, c.vk));
    EXPECT_EQ(lastKey, c.lastKey) << c.mode << " " << c.vk;
  }
  EXPECT_EQ(zuSystem::shutdownDone, 0);  // Alt+F4 closes nothing
  EXPECT_TRUE(backend_.WindowOpen());
}

TEST_F(WindowProcTest, MouseWords) {
  Mouse(EventType::MouseMove, 100, 200);
  EXPECT_EQ(mouseX, 100u);
  EXPECT_EQ(mouseY, 200u);
  Mouse(EventType::MouseMove, -1, -2);  // left of and above the picture
  EXPECT_EQ(mouseX, 65535u);
  EXPECT_EQ(mouseY, 65534u);

  Mouse(EventType::LButtonDown);
  EXPECT_EQ(mouseLeft, 1);
  Mouse(EventType::RButtonDown);
  EXPECT_EQ(mouseRight, 1);
  EXPECT_EQ(zuSystem::mouseButtonHeld, 2);
  EXPECT_EQ(zuSystem::mouseButtonLast, 2);
  Mouse(EventType::LButtonUp);  // the right button is still the one held
  EXPECT_EQ(mouseLeft, 0);
  EXPECT_EQ(zuSystem::mouseButtonHeld, 2);
  Mouse(EventType::RButtonUp);
  EXPECT_EQ(mouseRight, 0);
  EXPECT_EQ(zuSystem::mouseButtonHeld, 0);

  // The second press of a double-click comes instead of a press.
  Mouse(EventType::LButtonDblClk);
  EXPECT_EQ(mouseDoubleClick, 1);
  EXPECT_EQ(mouseLeft, 0);
}

int doubleClicksSeen = 0;
void CountDoubleClicks() { doubleClicksSeen += mouseDoubleClick; }

TEST_F(WindowProcTest, DoubleClickReachesExactlyOneSceneFrame) {
  SceneFunction saved = sceneTable[1];
  sceneTable[1] = CountDoubleClicks;
  SceneSetDirect(1);
  doubleClicksSeen = 0;
  headless::AdvanceToNextFrame(backend_);
  MainLoopPass();
  Mouse(EventType::LButtonDblClk);
  backend_.Advance(100);
  EXPECT_FALSE(MainLoopPass());  // no frame due: the click waits
  EXPECT_EQ(mouseDoubleClick, 1);
  for (int i = 0; i < 3; ++i) {
    headless::AdvanceToNextFrame(backend_);
    EXPECT_TRUE(MainLoopPass());
  }
  EXPECT_EQ(doubleClicksSeen, 1);
  sceneTable[1] = saved;
}

TEST_F(WindowProcTest, MatcherFiresOnceOnReleaseOfTheLastKeyOrButtonPressed) {
  auto match = [] { return zuSystem::MatchKeys(plat::VK_SPACE, 1, 0); };
  EXPECT_EQ(match(), 0);  // arms
  Send(EventType::KeyDown, plat::VK_SPACE);
  EXPECT_EQ(match(), 0);
  EXPECT_EQ(match(), 0);
  Send(EventType::KeyUp, plat::VK_SPACE);
  EXPECT_EQ(match(), plat::VK_SPACE);
  EXPECT_EQ(match(), 0);
  Mouse(EventType::LButtonDown);
  Mouse(EventType::LButtonUp);
  EXPECT_EQ(match(), 1);
  EXPECT_EQ(match(), 0);
  // A key not in the list never fires.
  Press('Q');
  EXPECT_EQ(match(), 0);
}

TEST_F(WindowProcTest, KeyCounterCountsReleasesOfItsKey) {
  zuSystem::StartKeyCount(plat::VK_SPACE);
  for (int i = 0; i < 3; ++i) Press(plat::VK_SPACE);
  Press('A');
  EXPECT_EQ(zuSystem::GetKeyCount(), 3);
  zuSystem::StartKeyCount('A');
  EXPECT_EQ(zuSystem::GetKeyCount(), 0);
}

TEST_F(WindowProcTest, ActivationStopsAndRestartsPasses) {
  zuSystem::cursorShown = 0;
  Send(EventType::Activate);  // active 0
  EXPECT_EQ(zuSystem::active, 0);
  EXPECT_EQ(zuSystem::cursorShown, 1);
  backend_.Advance(5000000);
  frameDelta = 0.5f;
  plat::Event e;
  e.type = EventType::Activate;
  e.active = 1;
  backend_.Queue(e);
  PumpMessages();
  EXPECT_EQ(zuSystem::active, 1);
  EXPECT_EQ(frameDelta, 0.0f);  // the time away does not count
  EXPECT_EQ(zuSystem::lastFrameTime, zuSystem::TimeMs());
}

TEST_F(WindowProcTest, EndOfAPieceStartsItAgainOnlyWhenItReallyStopped) {
  // A program folder that holds the piece, so that the sequencer opens it.
  headless::TempFolder folder("wndproc", true);
  ASSERT_TRUE(folder.Ok());
  ASSERT_EQ(::mkdir("MIDI", 0755), 0);
  std::ofstream("MIDI/LUVA1.MID") << "MThd";
  plat::HeadlessBackend sequencer(folder.Dir(), 0);
  std::vector<std::string> calls;
  sequencer.SetReporter([&calls](const std::string& what) { calls.push_back(what); });
  plat::SetBackend(&sequencer);
  auto played = [&calls] { return std::count(calls.begin(), calls.end(), "midi play"); };

  zuSound::InitMidi();
  zuSound::PlayMidi("MIDI/LUVA1.MID", 1);
  ASSERT_EQ(played(), 1);
  sequencer.FinishMidi();
  PumpMessages();
  EXPECT_EQ(played(), 2);  // looped
  EXPECT_EQ(zuSound::midiOpen, 1);

  // A notice that arrives while the piece plays again (it was restarted in
  // between) starts nothing.
  plat::Event late;
  late.type = EventType::MidiDone;
  sequencer.Queue(late);
  PumpMessages();
  EXPECT_EQ(played(), 2);

  // T stops the music; a notice after that is ignored.
  GameKeyDown('T');
  EXPECT_EQ(zuSound::midiOpen, 0);
  sequencer.FinishMidi();
  PumpMessages();
  EXPECT_EQ(played(), 2);
  plat::SetBackend(&backend_);
}

TEST_F(WindowProcTest, EscapeShutsDownOnceAndTheCloseThatFollowsOnlyEndsTheLoop) {
  headless::TempFolder folder("wndproc", true);
  ASSERT_TRUE(folder.Ok());
  hiScore = 4321;
  plat::Event esc;
  esc.type = EventType::KeyDown;
  esc.vk = plat::VK_ESCAPE;
  WindowProc(esc);
  EXPECT_EQ(zuSystem::shutdownDone, 1);
  EXPECT_EQ(zuSystem::closeState, 2);
  EXPECT_EQ(ReadFile("SCORE/score.dat").substr(0, 5), std::string("4321\0", 5));
  std::remove("SCORE/score.dat");
  hiScore = 9999;

  // The shutdown posted one close request; it destroys the window and the
  // quit message ends the loop, without a second shutdown or save.
  EXPECT_FALSE(PumpMessages());
  EXPECT_FALSE(backend_.WindowOpen());
  EXPECT_TRUE(ReadFile("SCORE/score.dat").empty());
  plat::Event e;
  EXPECT_FALSE(plat::PollEvent(e));
}

TEST_F(WindowProcTest, ClosingTheWindowSavesTheHighScoreAndEnds) {
  headless::TempFolder folder("wndproc", true);
  ASSERT_TRUE(folder.Ok());
  hiScore = 777;
  EXPECT_FALSE(Send(EventType::Close));
  EXPECT_EQ(zuSystem::shutdownDone, 1);
  EXPECT_EQ(zuSystem::closeState, 2);
  EXPECT_FALSE(backend_.WindowOpen());
  EXPECT_EQ(ReadFile("SCORE/score.dat").substr(0, 4), std::string("777\0", 4));
  plat::Event e;
  EXPECT_FALSE(plat::PollEvent(e));  // the shutdown asked for no second close
}

// The whole game from a script: Escape ends the run early (exit status 1)
// and leaves the high-score file in the working folder.
TEST(HeadlessRun, EscapeEndsTheRunEarly) {
  headless::TempFolder folder("wndproc", true);
  ASSERT_TRUE(folder.Ok());
  {
    std::ofstream script(folder.Dir() + "esc.txt");
    script << "5 press 27\n";
  }
  headless::Options o;
  o.frames = 100;
  o.script = folder.Dir() + "esc.txt";
  o.workdir = folder.Path().string();
  o.print = {"sceneState", "zuSystem::closeState"};
  EXPECT_EQ(headless::Run(o), 1);
  EXPECT_EQ(zuSystem::closeState, 2);
  EXPECT_EQ(ReadFile(folder.Dir() + "SCORE/score.dat").size(), 255u);

  // Without the Escape the same run completes.
  o.script.clear();
  o.frames = 10;
  EXPECT_EQ(headless::Run(o), 0);
}

// A player who starts the game and leaves from the title, before any game has
// read the file, still holds the start-up high score: the stored record must
// survive, however the program is left.
TEST(HeadlessRun, LeavingFromTheTitleKeepsTheStoredRecord) {
  const char* const ways[] = {"5 press 27\n", "5 close\n"};  // Escape; the window closed
  for (const char* way : ways) {
    headless::TempFolder folder("wndproc", true);  // the run enters it too; this leaves it
    ASSERT_TRUE(folder.Ok());
    ASSERT_EQ(::mkdir((folder.Dir() + "SCORE").c_str(), 0755), 0);
    std::string record = "546150" + std::string(249, '\0');
    {
      std::ofstream(folder.Dir() + "SCORE/score.dat", std::ios::binary) << record;
      std::ofstream(folder.Dir() + "leave.txt") << way;
    }
    headless::Options o;
    o.frames = 60;
    o.script = folder.Dir() + "leave.txt";
    o.workdir = folder.Path().string();
    o.print = {"sceneState", "hiScore"};
    EXPECT_EQ(headless::Run(o), 1) << way;
    EXPECT_EQ(sceneState, 1) << way;
    EXPECT_EQ(hiScore, 500) << way;  // the title never read the file
    EXPECT_EQ(ReadFile(folder.Dir() + "SCORE/score.dat"), record) << way;
  }
}

}  // namespace
