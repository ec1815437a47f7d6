// The ending: the ship flies on over falling streaks while a timeline on the
// stage clock shows a picture, the ranking board and the credits, then hands
// back to the title.
#include <cstdint>

#include "engine/draw.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/player/player.h"
#include "game/shell/assets.h"
#include "game/shell/background.h"
#include "game/shell/ending.h"
#include "game/shell/hud.h"
#include "game/shell/layout.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "platform/platform.h"

#ifndef MOKSELA_BUILD_YEAR
#error "the build passes the year of the build as MOKSELA_BUILD_YEAR"
#endif

int32_t rankingRows[kRankingRows];

namespace {

constexpr uint32_t kSpace = plat::VK_SPACE;
// The timeline runs at this many units a second.
constexpr float kTimelineSpeed = 18.0f;
constexpr int kStageFrameWrap = 100999999;
constexpr int32_t kFixedRanking[kRankingRows] = {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000};

// Windows on the timeline, closed at both ends; past its end the title
// follows.
constexpr float kTimelineEnd = 1400.0f;
constexpr float kPictureFrom = 0.0f, kPictureTo = 300.0f;
constexpr float kBoardFrom = 301.0f, kBoardTo = 800.0f;
constexpr float kCreditsFrom = 1101.0f, kCreditsTo = kTimelineEnd;
constexpr float kShipFrom = 0.0f, kShipTo = kTimelineEnd;

const char* const kCredits[3] = {"Mok Sela", "Thank you for playing", MOKSELA_BUILD_YEAR};

bool Within(float s, float from, float to) { return s >= from && s <= to; }

// The larger screen centres the board vertically as well.
int BoardOffsetY() { return (layout->screenHeight - 480) / 2; }

void BackToTitle(bool newGame) {
  zuSound::StopMidi();
  StageReset();
  StageResetBosses();
  if (newGame) NewGameReset();
  SceneChange(zuDraw::kTransitionJitterLines, 60, kSceneTitle);
}

}  // namespace

void RankingDraw() {
  for (int r = 0; r < kRankingRows; ++r) rankingRows[r] = kFixedRanking[r];
  // The record takes the first row it reaches; nothing below moves down.
  for (int r = 0; r < kRankingRows; ++r)
    if (hiScore >= rankingRows[r] || score >= rankingRows[r]) {
      rankingRows[r] = hiScore;
      break;
    }

  const int dx = layout->offsetX, dy = BoardOffsetY();
  zuDraw::DrawObject(120 + dx, 40 + dy, imgRANKING1, 0, 0, 400, 100);
  for (int r = 0; r < kRankingRows; ++r) {
    const int y = 165 + dy + 40 * r;
    DrawNumber(kLargeDigits, "%d", r + 1, 1, 150 + dx, y);
    DrawNumber(kLargeDigits, "%09d", rankingRows[r], 9, 230 + dx, y);
  }
}

void EndingScene() {
  if (sceneEntered) scrollPos = 0.0f;

  if (++stageFrame == 1) zuSound::PlayMidi("MIDI/LUVA6.MID", 1);
  if (stageFrame >= kStageFrameWrap) stageFrame = 0;

  zuDraw::ClearScreen();
  scrollPos += kTimelineSpeed * frameDelta;
  StreaksUpdate(80, 80);

  const float s = scrollPos;
  const int dx = layout->offsetX;
  if (Within(s, kPictureFrom, kPictureTo)) zuDraw::DrawObject(170 + dx, 100, imgMYGOODN, 0, 0, 300, 100);
  if (Within(s, kBoardFrom, kBoardTo)) RankingDraw();
  if (Within(s, kCreditsFrom, kCreditsTo))
    for (int i = 0; i < 3; ++i) zuDraw::PrintText(200 + dx, 220 + 20 * i, kCredits[i]);
  if (Within(s, kShipFrom, kShipTo)) {
    PlayerShotDraw();
    PlayerDraw();
  }
  HudDraw();

  zuDraw::SetVSync(1);
  zuDraw::Present();
  plat::backend().Sleep(10);

  // The ship flies and fires on; every enemy and boss is parked, so the hit
  // pass finds nothing to hit.
  PlayerMove();
  if (barrageActive == 1) BarrageUpdate();
  PlayerWeaponsUpdate();

  if (s > kTimelineEnd) BackToTitle(false);
  if (lastKey == kSpace) BackToTitle(true);
}
