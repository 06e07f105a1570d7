#include "frame/DailyCounters.h"
#include "menus/rewards/DailyReward.h"
#include "tests/menus/MenuTest.h"

namespace wardrun {
namespace {

class NewDay : public MenuTest {
 protected:
  static constexpr double kDay = 24 * 3600;
  static constexpr const char* kDayKeys[] = {"CurrentDay", "ResetDailyChallenge",
                                             "ChangeDailyChallenge", "ChangeDailyReward"};

  // Leaves the marks of a day's play, launches `days` later and says whether that began a new
  // day. Every mark and the daily reward must agree on it.
  bool launchBringsNewDay(double days) {
    Running_View = kGeneral;
    store().setBool("Item7", true);
    incAchievment(kQuickServices, 4);
    incLevelPlayedCount();
    claimChallenge(1);

    relaunch(days * kDay);
    pressPlay();
    const bool rewarded = waitUntil([] { return shown<DailyReward>() != nullptr; }, 3);
    Running_View = kGeneral;
    EXPECT_EQ(store().getBool("Item7"), !rewarded);
    EXPECT_EQ(getIsAchievmentCompleted(kQuickServices), rewarded ? 0 : 4);
    EXPECT_EQ(getLevelPlayedCount(), rewarded ? 0 : 1);
    EXPECT_EQ(isChallengeClaimed(1), !rewarded);
    return rewarded;
  }
};

TEST_F(NewDay, IsAnotherDateEvenOnTheSameDayOfTheMonth) {
  EXPECT_FALSE(launchBringsNewDay(0));
  EXPECT_TRUE(launchBringsNewDay(31));
  EXPECT_FALSE(launchBringsNewDay(0.4));
  EXPECT_TRUE(launchBringsNewDay(1));
}

// A save from before the whole dates holds only the days of the month.
TEST_F(NewDay, ASaveWithoutDatesGoesByTheDayOnceAndByTheDateThen) {
  for (const char* key : kDayKeys) store().setInt(dateKey(key), 0);
  EXPECT_FALSE(launchBringsNewDay(31));
  EXPECT_TRUE(launchBringsNewDay(30));

  for (const char* key : kDayKeys) store().setInt(dateKey(key), 0);
  EXPECT_TRUE(launchBringsNewDay(2));
}

}  // namespace
}  // namespace wardrun
