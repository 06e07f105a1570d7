#include <utility>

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

// Its first launch goes as it went before the dates, also where the reward lags the other days.
TEST_F(NewDay, ASaveWithoutDatesFirstLaunchesByTheDaysAlone) {
  constexpr int kLaunchDay = 5;  // of March, four days after the install
  constexpr int kLaunchDate = 20260305;
  double untilLaunch = 4 * kDay;
  struct Case {
    int day;  // of the videos, the counters and the challenges
    int rewardDay;
    bool newDay;
    bool rewarded;
  };
  const Case cases[] = {
      {5, 0, false, true}, {5, 4, false, true}, {5, 5, false, false},
      {4, 4, true, true},  {4, 5, true, false}, {4, 0, true, true},
  };
  for (const Case& old : cases) {
    SCOPED_TRACE(testing::Message() << "days " << old.day << ", reward " << old.rewardDay);
    for (const char* key : kDayKeys) {
      store().setInt(key, old.day);
      store().setInt(dateKey(key), 0);
    }
    store().setInt("ChangeDailyReward", old.rewardDay);
    store().setBool("Item7", true);
    Running_View = kGeneral;
    resetAllAchievments();
    incAchievment(kQuickServices, 4);
    setBalance(Currency::kEnergy, 40);

    relaunch(std::exchange(untilLaunch, 0));
    pressPlay();
    EXPECT_EQ(waitUntil([] { return shown<DailyReward>() != nullptr; }, 3), old.rewarded);
    Running_View = kGeneral;
    EXPECT_EQ(store().getBool("Item7"), !old.newDay);
    EXPECT_EQ(getIsAchievmentCompleted(kQuickServices), old.newDay ? 0 : 4);
    EXPECT_EQ(balance(Currency::kEnergy), old.rewarded ? 100 : 40);
    for (const char* key : kDayKeys) {
      EXPECT_EQ(store().getInt(key), kLaunchDay) << key;
      EXPECT_EQ(store().getInt(dateKey(key)), kLaunchDate) << key;
    }
  }
  // From then on the same day of another month is another day.
  EXPECT_TRUE(launchBringsNewDay(31));
}

}  // namespace
}  // namespace wardrun
