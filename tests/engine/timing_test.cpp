/*
 * Drives the frame limiter and the wait slots with the headless clock. Limiter sets 60 frames a
 * second with waiting on. Its tests advance virtual ticks and poll WaitFrame, which returns 1 when
 * a frame is due and then updates frameDelta. WaitSlots starts from zuSystem::Init so slots begin
 * disarmed, then arms, polls and resets slots by number as AdvanceMs moves the clock.
 */
#include <gtest/gtest.h>

#include "engine/system.h"
#include "tests/headless_fixture.h"

namespace {

class Limiter : public HeadlessTest {
 protected:
  void SetUp() override {
    zuSystem::SetFrameRate(60);
    zuSystem::SetFrameWait(1);
  }
  // Integer division truncates, so the frame period is a whole number of ticks.
  const int64_t tpf = plat::HeadlessBackend::kFrequency / 60;  // 16666 µs
};

TEST_F(Limiter, DueExactlyAtOneFrameOfTicks) {
  backend_.Advance(tpf - 1);
  EXPECT_EQ(zuSystem::WaitFrame(), 0);
  backend_.Advance(1);
  EXPECT_EQ(zuSystem::WaitFrame(), 1);
  // The next period starts from this frame's own tick.
  backend_.Advance(1000);
  EXPECT_EQ(zuSystem::WaitFrame(), 0);
}

TEST_F(Limiter, DueFramesPerVirtualSecond) {
  int due = 0;
  for (int us = 0; us < 1000000; us += 100) {
    backend_.Advance(100);
    due += zuSystem::WaitFrame();
  }
  // 16.7 ms frames polled every 0.1 ms: a frame comes due at most 0.1 ms late.
  EXPECT_GE(due, 59);
  // At most 60: one million ticks divided by 16666 is 60.002, so no more than 60 whole periods fit
  // in the virtual second.
  EXPECT_LE(due, 60);
}

TEST_F(Limiter, FrameDeltaFromMillisecondClockAndKeptBetweenFrames) {
  // Frames 16.7 ms apart read the millisecond clock: 16 or 17 ms each.
  std::vector<int> deltasMs;
  for (int i = 0; i < 6; ++i) {
    // Advancing tpf + 1 ticks makes every poll due. Deltas that sum to exactly 100 ms show each
    // delta is a difference of the millisecond clock, so remainders carry over to the next frame;
    // 6 × 16667 µs is 100.002 ms.
    backend_.Advance(tpf + 1);
    ASSERT_EQ(zuSystem::WaitFrame(), 1);
    deltasMs.push_back(static_cast<int>(frameDelta * 1000.0f + 0.5f));
  }
  for (int d : deltasMs) EXPECT_TRUE(d == 16 || d == 17) << d;
  int sum = 0;
  for (int d : deltasMs) sum += d;
  EXPECT_EQ(sum, 100);  // 6 × 16.667 ms, none lost to rounding
  float kept = frameDelta;
  backend_.Advance(1000);
  EXPECT_EQ(zuSystem::WaitFrame(), 0);
  // A poll that is not due leaves frameDelta unchanged.
  EXPECT_EQ(frameDelta, kept);
}

TEST_F(Limiter, LongFrameIsClamped) {
  backend_.Advance(30ull * 1000000);  // 30 s in the background
  ASSERT_EQ(zuSystem::WaitFrame(), 1);
  EXPECT_FLOAT_EQ(frameDelta, 0.1f);
  // Setting lastFrameTime to now and calling UpdateFrameTime directly shows the 0.1 s clamp also
  // applies outside WaitFrame.
  zuSystem::lastFrameTime = zuSystem::TimeMs();
  backend_.Advance(5ull * 1000000);
  zuSystem::UpdateFrameTime();
  EXPECT_FLOAT_EQ(frameDelta, 0.1f);
}

TEST_F(Limiter, RateZeroAndWaitOffMakeEveryPollDue) {
  zuSystem::SetFrameRate(0);
  EXPECT_EQ(zuSystem::WaitFrame(), 1);
  EXPECT_EQ(zuSystem::WaitFrame(), 1);
  zuSystem::SetFrameRate(60);
  zuSystem::SetFrameWait(0);
  EXPECT_EQ(zuSystem::WaitFrame(), 1);
  EXPECT_EQ(zuSystem::WaitFrame(), 1);
}

TEST_F(Limiter, SleepsRatherThanSpins) {
  backend_.Advance(5000);
  // 5000 ticks into a 16666-tick period leaves 11666 µs to sleep. Once the period has passed, the
  // wait is 0.
  EXPECT_EQ(zuSystem::MicrosUntilNextFrame(), 11666u);
  backend_.Advance(tpf);
  EXPECT_EQ(zuSystem::MicrosUntilNextFrame(), 0u);
}

class WaitSlots : public HeadlessTest {
 protected:
  void SetUp() override { zuSystem::Init(); }
};

TEST_F(WaitSlots, ArmedOverAndDisarmed) {
  EXPECT_EQ(zuSystem::IsWaitOver(1), 0);  // disarmed at start
  ASSERT_EQ(zuSystem::SetWait(1, 1000), 1);
  AdvanceMs(999);
  EXPECT_EQ(zuSystem::IsWaitOver(1), 0);
  AdvanceMs(1);
  EXPECT_EQ(zuSystem::IsWaitOver(1), 1);
  AdvanceMs(100000);
  EXPECT_EQ(zuSystem::IsWaitOver(1), 1);  // stays over
  ASSERT_EQ(zuSystem::InitWait(1), 1);
  EXPECT_EQ(zuSystem::IsWaitOver(1), 0);
}

TEST_F(WaitSlots, DisarmedNeverOverAfterLongUptime) {
  // Far beyond the 999999999 ms (11.6 days) and 2^32 ms (49.7 days) marks.
  AdvanceMs(60ull * 24 * 3600 * 1000);
  // A disarmed slot reads 0 however far the clock has run, and once armed it is over exactly 10 ms
  // later.
  EXPECT_EQ(zuSystem::IsWaitOver(3), 0);
  ASSERT_EQ(zuSystem::SetWait(3, 10), 1);
  EXPECT_EQ(zuSystem::IsWaitOver(3), 0);
  AdvanceMs(10);
  EXPECT_EQ(zuSystem::IsWaitOver(3), 1);
}

TEST_F(WaitSlots, SlotOutOfRangeIsRefusedWithItsErrorBox) {
  struct Case {
    int slot;
    bool arm;
    const char* where;
  } cases[] = {{0, true, "zuSystem::SetWait"},
               {11, true, "zuSystem::SetWait"},
               {-1, false, "zuSystem::InitWait"},
               {12, false, "zuSystem::InitWait"}};
  for (const auto& c : cases) {
    reports_.clear();
    zuSystem::errorFlag = 0;
    // SetWait refuses slots 0 and 11, and InitWait refuses -1 and 12. Each refusal returns 0, sets
    // errorFlag and records one report that names the function.
    int r = c.arm ? zuSystem::SetWait(c.slot, 5) : zuSystem::InitWait(c.slot);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(zuSystem::errorFlag, 1);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0], std::string("error ") + c.where + " : ウェイトNoが範囲外です");
  }
  // Four boxes, one for each refused call.
  EXPECT_EQ(backend_.MessageBoxes(), 4);
  EXPECT_EQ(zuSystem::IsWaitOver(11), 0);  // asking about slot 11 is allowed
}

}  // namespace
