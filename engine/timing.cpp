/*
 * Runs two clocks. The frame limiter counts performance-counter ticks when the platform reports a
 * frequency, milliseconds otherwise, and decides when a frame is due; frameDelta is always
 * measured on the millisecond clock and capped at kMaxFrameDelta. SetFrameRate picks the tick
 * source and sets lastTick, so it must run before WaitFrame or MicrosUntilNextFrame; StartUp does
 * this through a static zuFrameTimer. Wait slots hold absolute due times in milliseconds, and
 * kWaitDisarmed never comes due.
 */
#include <cmath>

#include "engine/draw.h"
#include "engine/system.h"
#include "platform/platform.h"

float frameDelta = 0.0f;

namespace zuDraw {
double twoPi = 0.0;
uint64_t fpsSampleStart = 0;
}  // namespace zuDraw

namespace zuSystem {

FrameLimiter limiter;
uint64_t waitSlots[kWaitSlots] = {kWaitDisarmed, kWaitDisarmed, kWaitDisarmed, kWaitDisarmed,
                                  kWaitDisarmed, kWaitDisarmed, kWaitDisarmed, kWaitDisarmed,
                                  kWaitDisarmed, kWaitDisarmed, kWaitDisarmed, kWaitDisarmed};
uint64_t lastFrameTime = 0;

namespace {
float ClampDelta(double seconds) {
  if (seconds > kMaxFrameDelta) return kMaxFrameDelta;
  return static_cast<float>(seconds);
}
}  // namespace

uint64_t TimeMs() { return plat::backend().Milliseconds(); }

int SetFrameRate(int fps) {
  limiter.framesPerSecond = fps;
  limiter.useTimeGetTime = 1;  // the millisecond clock here is always fine-grained
  int64_t frequency = static_cast<int64_t>(plat::backend().PerfFrequency());
  if (frequency > 0) {
    limiter.useQpc = 1;
    limiter.counterFrequency = frequency;
    // At 10,000,000 ticks a second and 60 fps a frame is 166,666 ticks; on the millisecond path it
    // is 1000 / 60 = 16 ms. An fps of 0 or less gives 0 ticks, so every WaitFrame call passes.
    limiter.ticksPerFrame = fps > 0 ? frequency / fps : 0;
    limiter.nowTick = static_cast<int64_t>(plat::backend().PerfCounter());
  } else {
    limiter.useQpc = 0;
    limiter.ticksPerFrame = fps > 0 ? 1000 / fps : 0;
    limiter.nowTick = static_cast<int64_t>(TimeMs());
  }
  limiter.lastTick = limiter.nowTick;
  limiter.lastMs = TimeMs();
  return 1;
}

void SetFrameWait(int on) {
  limiter.waitEnabled = on;
  // Vertical sync is turned on only when the limiter does not wait.
  zuDraw::SetVSync(on == 0);
}

static int64_t TickNow() {
  return limiter.useQpc ? static_cast<int64_t>(plat::backend().PerfCounter()) : static_cast<int64_t>(TimeMs());
}

int WaitFrame() {
  limiter.nowTick = TickNow();
  int64_t elapsed = limiter.nowTick - limiter.lastTick;
  // After the clock steps backwards, the frame start is moved to now; the negative elapsed is
  // still below ticksPerFrame, so with waiting on the frame is refused.
  if (elapsed < 0) limiter.lastTick = limiter.nowTick;
  // Returns 0 without touching frameDelta, so the caller polls until it gets 1.
  if (limiter.waitEnabled && elapsed < limiter.ticksPerFrame) return 0;
  limiter.lastTick = limiter.nowTick;
  uint64_t now = TimeMs();
  frameDelta = ClampDelta(static_cast<double>(now - limiter.lastMs) / 1000.0);
  limiter.lastMs = now;
  return 1;
}

uint32_t MicrosUntilNextFrame() {
  if (!limiter.waitEnabled) return 0;
  int64_t elapsed = TickNow() - limiter.lastTick;
  if (elapsed < 0 || elapsed >= limiter.ticksPerFrame) return 0;
  int64_t left = limiter.ticksPerFrame - elapsed;
  // 5 ms left gives 5000 µs.
  if (!limiter.useQpc) return static_cast<uint32_t>(left * 1000);  // ticks are milliseconds
  if (limiter.counterFrequency <= 0) return 0;
  // 50,000 ticks left at 10,000,000 a second gives 5000 µs.
  return static_cast<uint32_t>(left * 1000000 / limiter.counterFrequency);
}

void ResetFrameTime() {
  frameDelta = 0.0f;
  lastFrameTime = TimeMs();
}

void UpdateFrameTime() {
  uint64_t now = TimeMs();
  // Uses its own start time, lastFrameTime, which ResetFrameTime sets, independent of the
  // limiter's lastMs.
  frameDelta = ClampDelta(static_cast<double>(now - lastFrameTime) / 1000.0);
  lastFrameTime = now;
}

// SetWait and InitWait accept only slots 1 to 10, so slot 11, which Delay uses, and slot 0 cannot
// be set through them.
static bool SlotInRange(int slot) { return slot >= 1 && slot <= 10; }

int SetWait(int slot, unsigned milliseconds) {
  if (!SlotInRange(slot)) return Error("zuSystem::SetWait", "ウェイトNoが範囲外です", 0);
  // Armed at 5000 ms with 300 ms, the slot reads over from 5300 on.
  waitSlots[slot] = TimeMs() + milliseconds;
  return 1;
}

int InitWait(int slot) {
  if (!SlotInRange(slot)) return Error("zuSystem::InitWait", "ウェイトNoが範囲外です", 0);
  waitSlots[slot] = kWaitDisarmed;
  return 1;
}

int IsWaitOver(int slot) {
  // Any slot of the table may be asked (11 belongs to Delay); outside the
  // table there is nothing that could be over.
  if (slot < 0 || slot >= kWaitSlots) return 0;
  // A disarmed slot answers without reading the clock.
  if (waitSlots[slot] == kWaitDisarmed) return 0;
  return TimeMs() >= waitSlots[slot] ? 1 : 0;
}

void Delay(unsigned milliseconds) {
  waitSlots[11] = TimeMs() + milliseconds;
  while (!IsWaitOver(11)) plat::backend().Sleep(1);
  // The busy wait of 1 ms sleeps is not counted as frame time.
  ResetFrameTime();
}

void StartUp() {
  zuDraw::twoPi = 2.0 * M_PI;
  zuDraw::fpsSampleStart = TimeMs();
  // Built on the first StartUp only, so a later call does not reset the frame rate.
  static zuFrameTimer frameTimer;
}

}  // namespace zuSystem

// The platform's timers are already fine-grained, so there is no timer
// period to raise and restore.
zuFrameTimer::zuFrameTimer() {
  zuSystem::SetFrameRate(60);
  zuSystem::SetFrameWait(1);
}

zuFrameTimer::~zuFrameTimer() {}
