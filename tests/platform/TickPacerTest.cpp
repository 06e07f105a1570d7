/*
 * Feeds the pacer invented times, so its count of due ticks can be checked without waiting.
 */
#include "platform/TickPacer.h"

#include <gtest/gtest.h>

namespace wardrun {
namespace {

using namespace std::chrono_literals;

const TickPacer::Clock::time_point kStart{1h};

TEST(TickPacer, GivesSixtyTicksASecondOnAnyDisplay) {
  for (const int framesASecond : {15, 30, 50, 60, 75, 144, 1000}) {
    TickPacer pacer(kStart);
    int ticks = 0;
    for (int frame = 0; frame <= 100 * framesASecond; ++frame) {
      const auto now = kStart + frame * std::chrono::nanoseconds(1s) / framesASecond;
      ticks += pacer.takeDueTicks(now);
      ASSERT_GT(pacer.nextTick(), now);
    }
    // 100 s make 6000 ticks, and one more is due at the very start.
    EXPECT_EQ(ticks, 6001) << framesASecond;
  }
}

TEST(TickPacer, ForgetsMostOfALongStall) {
  TickPacer pacer(kStart);
  // Ten minutes would owe 36000 ticks; what exceeds the limit is dropped, so one tick later just
  // one is due.
  EXPECT_EQ(pacer.takeDueTicks(kStart + 10min), TickPacer::kMaxCatchUp);
  EXPECT_EQ(pacer.takeDueTicks(kStart + 10min + TickPacer::kTick), 1);
}

}  // namespace
}  // namespace wardrun
