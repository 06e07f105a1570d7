/*
 * Checks stored progress by simulated launches under a wall clock that the tests set. A launch
 * resets the globals and prepares progress from the store, so whatever a later check still finds
 * must have been saved. Much of the state is kept for each hospital, and Running_View chooses
 * whose is read or written, so it is set before such calls.
 */
#include "frame/Progress.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/WallClock.h"
#include "frame/DailyCounters.h"
#include "frame/Launch.h"

namespace wardrun {
namespace {

class ProgressTest : public testing::Test {
 protected:
  // The clock and the seed are fixed before the first launch, so that each test starts on the same
  // day with the same draws.
  ProgressTest() {
    constexpr std::time_t kNoonInMarch = 1'772'366'400;
    setWallClock(kNoonInMarch);
    seedRandom(1);
    launch();
  }
  ~ProgressTest() override {
    setWallClock(std::nullopt);
    resetGlobals();
  }

  // Moves the clock before preparing progress, so that the launch sees the new day. With 0 it is a
  // restart on the same day.
  static void launch(int daysLater = 0) {
    advanceWallClock(daysLater * 24 * 3600);
    resetGlobals();
    prepareProgress();
  }

  Store saved;
};

TEST_F(ProgressTest, OnlyTheFirstLaunchHandsOutTheStartingBalances) {
  EXPECT_EQ(saved.getInt("GameCoin"), 500);
  EXPECT_EQ(saved.getInt("GameDiamond"), 50);
  EXPECT_EQ(saved.getInt("GameTools"), 100);

  // 500 - 560 leaves -60. A debt is kept as it is, and the launch on the next day does not top it
  // up to 500 again.
  INCCoin(-560);
  saved.setInt("WhichLanguageSelected", 4);
  launch(1);
  EXPECT_EQ(getCoin(), -60);
  EXPECT_EQ(LanguageID, 4);
}

TEST_F(ProgressTest, TheDailyRewardStaysDueUntilItHasBeenShown) {
  EXPECT_TRUE(isFirstInstall);
  launch();
  EXPECT_TRUE(isFirstInstall);
  launch(1);
  // False stands for a reward that is due. The new day brings it about, and further launches leave
  // it so until turnDay() has recorded the day.
  EXPECT_FALSE(isFirstInstall);
  launch();
  EXPECT_FALSE(isFirstInstall);

  turnDay(kDailyRewardDayKey);
  launch();
  EXPECT_TRUE(isFirstInstall);
}

TEST_F(ProgressTest, OnlyANewDayClearsVideosCountersAndClaims) {
  // The first round restarts on the same day and finds each count at 1. The second adds to those
  // counts and then starts a day later, which has to bring them to 0.
  for (const int daysLater : {0, 1}) {
    Running_View = kDentist;
    saved.setBool("Item30", true);
    incAchievment(kQuickServices, 1);
    incAchievment(kPatientsOfOneType, 8, 1);
    incLevelPlayedCount();
    claimChallenge(2);

    launch(daysLater);
    Running_View = kDentist;
    const bool kept = daysLater == 0;
    EXPECT_EQ(saved.getBool("Item30"), kept);
    EXPECT_EQ(saved.getInt("Archiement_2_Count_2"), kept);
    EXPECT_EQ(saved.getInt("Archiement_3_8_Count_2"), kept);
    EXPECT_EQ(saved.getInt("LevelPlayedCount_2"), kept);
    EXPECT_EQ(saved.getBool("FirstTimeComplet_2_2"), kept);
  }
}

TEST_F(ProgressTest, EachHospitalDrawsThreeDifferentChallengesThatCanBeWon) {
  std::set<int> seen[kHospitalCount + 1];
  for (int day = 0; day < 100; ++day) {
    launch(1);
    // The global itself is the loop variable, because dailyChallenge() draws for the hospital it
    // names. A set of three numbers keeps its size only if they all differ.
    for (Running_View = 1; Running_View <= kHospitalCount; ++Running_View) {
      const std::set<int> today = {dailyChallenge(0), dailyChallenge(1), dailyChallenge(2)};
      EXPECT_EQ(today.size(), 3u);
      seen[Running_View].insert(today.begin(), today.end());
    }
  }
  EXPECT_EQ(seen[kGeneral].size(), 7u);
  EXPECT_EQ(seen[kDentist].size(), 7u);
  // Kind 4 must never come up here, while the other two hospitals show all seven kinds within the
  // 100 days.
  EXPECT_EQ(seen[kSurgery], (std::set<int>{0, 1, 2, 3, 5, 6}));
}

TEST_F(ProgressTest, CountersKeepToTheirFirstWinsAndTheirBestPatientType) {
  for (int win = 1; win <= 12; ++win) {
    incLevelPlayedCount();
    incAchievment(kStarsInFiveLevels, 3);
    incAchievment(kStarsInTenLevels, 3);
    // The second argument is the patient type: type 4 gets 8 and type 1 gets 4. The result is the
    // best type's 8, not the sum of 12. The star counters stop after 5 and 10 wins, at 15 and 30.
    incAchievment(kPatientsOfOneType, win <= 8 ? 4 : 1, 1);
    incAchievment(7, 1);
  }
  EXPECT_EQ(getIsAchievmentCompleted(kStarsInFiveLevels), 15);
  EXPECT_EQ(getIsAchievmentCompleted(kStarsInTenLevels), 30);
  EXPECT_EQ(getIsAchievmentCompleted(kPatientsOfOneType), 8);
  EXPECT_EQ(getIsAchievmentCompleted(7), 0);
}

TEST_F(ProgressTest, AWinCountsOnlyNewStarsAndPaysForANewLevelOnce) {
  struct Win {
    int level, stars, total, reach, diamonds, effect;
  };
  // Level 5 with 1 star pays a diamond, 50 to 51. Replayed with 3 stars it adds only the 2 new
  // ones, and with 2 it adds none. Level 3 lies below the reach of 5, so its stars count but no
  // diamond is paid. Level 7 raises the reach and pays again. The effect and the store keys count
  // levels from 0.
  const Win wins[] = {
      {5, 1, 1, 5, 51, 4}, {5, 3, 3, 5, 51, 4}, {5, 2, 3, 5, 51, kNoStarEffect},
      {3, 2, 5, 5, 51, 2}, {7, 1, 6, 7, 52, 6},
  };
  Running_View = kDentist;
  for (const Win& win : wins) {
    setWhichLevelStarEffect(kNoStarEffect);
    WhichLevel = win.level;
    LevelUp(win.stars);
    EXPECT_EQ(getShopStar(kDentist), win.total);
    EXPECT_EQ(getLevelReach(), win.reach);
    EXPECT_EQ(getDiamond(), win.diamonds);
    EXPECT_EQ(getWhichLevelStarEffect(), win.effect);
  }
  EXPECT_EQ(saved.getInt("HowManyStarGetInLevelOfShop_2_4"), 3);
  EXPECT_EQ(saved.getInt("LevelDiamonOfShop_2_4"), 1);
  EXPECT_EQ(saved.getInt("LevelDiamonOfShop_2_2"), 0);
  EXPECT_EQ(saved.getInt("LevelDiamonOfShop_2_6"), 1);

  Running_View = kGeneral;
  EXPECT_EQ(getShopStar(kGeneral), 0);
  EXPECT_EQ(getLevelReach(), 0);
}

TEST_F(ProgressTest, TheFasterDoctorPicksToolsInHalfTheTime) {
  EXPECT_FLOAT_EQ(getToolPickSpeedOfDoctor(), 0.3f);
  setPowerUpGoingToUse(kFasterDoctor);
  EXPECT_FLOAT_EQ(getToolPickSpeedOfDoctor(), 0.15f);
}

TEST_F(ProgressTest, AbsurdStoredValuesNeitherWrapNorLeaveTheirRange) {
  saved.setInt("GameCoin", INT_MAX);
  // Plain int arithmetic would typically wrap this sum to -2, and the difference below to 1, so
  // the sign alone tells.
  INCCoin(INT_MAX);
  EXPECT_GT(getCoin(), 0);
  saved.setInt("GameTools", INT_MIN);
  DECTools(INT_MAX);
  EXPECT_LT(getTools(), 0);

  // Text in place of a number counts as 0, so the one diamond won gives 1. The negative star count
  // is likewise no debt: 2 stars make a total of 2.
  saved.setString("GameDiamond", "many");
  saved.setInt("HowManyStarGetInLevelOfShop_1_0", INT_MIN);
  LevelUp(2);
  EXPECT_EQ(getShopStar(kGeneral), 2);
  EXPECT_EQ(getDiamond(), 1);

  saved.setInt("LevelReachOfShop_1", 999);
  saved.setInt("PowerUpGoingToUse", 8);
  saved.setInt("DailyChallenge_1_0", 99);
  EXPECT_EQ(getLevelReach(), kLevelCount);
  EXPECT_EQ(getPowerUpGoingToUse(), kNoPowerUp);
  EXPECT_LT(dailyChallenge(0), kChallengeKindCount);
}

}  // namespace
}  // namespace wardrun
