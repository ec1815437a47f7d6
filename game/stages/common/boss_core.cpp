/*
 * Runs each boss from its description, with all state kept in the BossRecord and the arrays the
 * description points to. BossMove adds 10 × frameDelta to moveTimer, runs every script window that
 * holds the new time, then loops the timer. BossDraw draws the body, the damage fires and the
 * locked markers, then calls BossDefeat every frame. BossDefeat does nothing while hp is above
 * zero; after that it drives explosions and sound, and past a defeat time of 70 it resets and
 * changes scene.
 */
#include "game/stages/common/boss_core.h"

#include "engine/draw.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "platform/random.h"

namespace {

constexpr int kFireCell = 80;
constexpr int kBigCell = 160;
constexpr int kBigFrames = 4;
constexpr int kSmallCell = 60;
constexpr int kSmallFrames = 10;
constexpr int kMarkerSize = 60;
// The intro picture is gone once its top is this far above the screen.
constexpr float kIntroGone = -480.0f;

bool Holds(const BossWindow& w, float t) {
  // lo counts only when loOpen is false: with lo 162, t = 162 holds, but not when loOpen is set;
  // hi always counts.
  const bool aboveLo = w.loOpen ? t > w.lo : t >= w.lo;
  return aboveLo && t <= w.hi;
}

float PlayfieldX(float x) { return x + static_cast<float>(layout->offsetX); }

void DrawIntro(const BossDesc& d) {
  zuDraw::DrawObject(TruncToInt(d.intro->x), TruncToInt(d.intro->y), *d.introPicture, 0, 0, d.introWidth,
                     d.introHeight);
}

void RunWindow(const BossDesc& d, const BossWindow& w) {
  BossRecord& b = *d.boss;
  switch (w.step) {
    case BossStep::IntroShow:
      // The picture is drawn before it is placed, so each frame shows where the previous frame
      // left it.
      DrawIntro(d);
      d.intro->x = PlayfieldX(w.a);
      d.intro->y = static_cast<float>(layout->screenHeight);
      d.intro->speed = w.b;
      break;
    case BossStep::IntroRise:
      DrawIntro(d);
      d.intro->x = PlayfieldX(w.a);
      d.intro->y -= d.intro->speed * frameDelta;
      if (d.intro->y < kIntroGone) {
        d.intro->speed = 0.0f;
        d.intro->x = kParkX;
        d.intro->y = kParkY;
      }
      break;
    case BossStep::Place:
      b.x = PlayfieldX(w.a);
      b.y = w.b;
      break;
    case BossStep::Glide:
      b.y += w.b * frameDelta;
      b.x += w.a * frameDelta;
      break;
  }
}

// One set of defeat explosions: each is drawn where the previous frame put
// it, steps its cell and jumps to a new random place around the body.
void Explode(BossExplosion* e, int count, int picture, int cell, int frames, const BossRecord& b, int left, int w,
             int h) {
  for (int i = 0; i < count; ++i) {
    // The source cell is the frame times the cell width, e.g. big frame 2 reads x 320 to 480 of
    // the strip.
    zuDraw::DrawObject(TruncToInt(e[i].x), TruncToInt(e[i].y), picture, cell * e[i].frame, 0, cell * e[i].frame + cell,
                       cell);
    // Frames run 0 to frames - 1, so the big explosions cycle 0..3.
    if (++e[i].frame > frames - 1) e[i].frame = 0;
    // The offset runs from left to left + w - 1: with left -100 and bigW 300, x falls between b.x
    // - 100 and b.x + 199.
    const int rx = plat::Rand() % w;
    e[i].x = b.x + static_cast<float>(rx + left);
    const int ry = plat::Rand() % h;
    e[i].y = b.y + static_cast<float>(ry);
  }
}

}  // namespace

void BossMove(const BossDesc& d) {
  BossRecord& b = *d.boss;
  b.moveTimer += 10.0f * frameDelta;
  const float t = b.moveTimer;
  for (int i = 0; i < d.scriptCount; ++i)
    if (Holds(d.script[i], t)) RunWindow(d, d.script[i]);
  // The loop test comes after the windows, so a window that holds at loopAt still runs in the
  // frame the timer reaches it.
  if (t >= d.loopAt) b.moveTimer = d.loopTo;
}

void BossDraw(const BossDesc& d) {
  BossRecord& b = *d.boss;
  const int x = TruncToInt(b.x);
  const int y = TruncToInt(b.y);
  zuDraw::DrawObject(x, y, *d.body, 0, 0, d.bodyWidth, d.bodyHeight);
  // A hit leaves no mark on the body: the flag only says it was seen.
  if (b.hitFlag > 0) {
    b.hitFlag = 0;
    b.hitShown = 1;
  }

  const int cell = kFireCell * b.fireFrame;
  for (int i = 0; i < d.fireCount; ++i) {
    const BossFire& f = d.fires[i];
    if (b.hp > 0.0f && b.hp <= f.hpLimit)
      zuDraw::DrawObject(x + f.dx, y + f.dy + f.step * b.fireFrame, *f.picture, cell, 0, cell + kFireCell, kFireCell);
  }
  // fireFrame steps 0..9; when counted, fireCycle steps 0..4 once per wrap.
  if (++b.fireFrame > 9) {
    b.fireFrame = 0;
    if (d.countsFireCycle && ++b.fireCycle > 4) b.fireCycle = 0;
  }

  for (int i = 0; i < d.markerCount; ++i) {
    // For each i, marker A is drawn before marker B.
    for (const LockMarker* markers : {d.markersA, d.markersB}) {
      if (markers != nullptr && markers[i].locked != 0)
        zuDraw::DrawObject(markers[i].x, markers[i].y, imgROCK1, 0, 0, kMarkerSize, kMarkerSize);
    }
  }

  BossDefeat(d);
}

void BossDefeat(const BossDesc& d) {
  BossRecord& b = *d.boss;
  if (b.hp > 0.0f) return;
  Explode(d.big, kBossBigExplosions, imgBBAK1B, kBigCell, kBigFrames, b, -100, d.bigW, d.bigH);
  Explode(d.small, kBossSmallExplosions, imgZBAK1B, kSmallCell, kSmallFrames, b, -40, d.smallW, d.smallH);
  zuSound::Play(sndBOM, -1);
  b.defeatTimer += 10.0f * frameDelta;
  // StopMidi is called on every frame while the timer stays between 50 and 60.
  if (b.defeatTimer > 50.0f && b.defeatTimer < 60.0f) zuSound::StopMidi();
  if (b.defeatTimer > 70.0f) {
    StageReset();
    StageResetBosses();
    SceneChange(d.transitionType, d.transitionFrames, d.nextScene);
  }
}
