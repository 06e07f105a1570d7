/*
 * Runs the level setup and checks the globals it leaves behind: the patients' steps, the coin
 * target, the time, the hint and the goal. The fixture chooses the level through Running_View and
 * WhichLevel, so a power-up has to be set before setUp is called. Because the patients are drawn,
 * most checks compare the draw with limits or with sums taken from the draw itself. The last two
 * tests need no level and feed the step generator and the quota filter directly.
 */
#include "hospital/LevelSetup.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "frame/HospitalData.h"
#include "hospital/LevelTexts.h"
#include "hospital/PatientDraw.h"
#include "tests/support/GameTest.h"

namespace wardrun {
namespace {

using testing::ElementsAre;
using Steps = std::vector<int>;

class LevelSetup : public GameTest {
 protected:
  static void setUp(int hospital, int level) {
    Running_View = hospital;
    WhichLevel = level;
    setupLevel();
  }

  // Reduces a patient's steps to the activities behind them. In the general hospital the fever bag
  // is dropped and the doctor's cabin counts as a diagnosis. The last filter then removes every id
  // below kFirstActivity, so the replacement has to come before it.
  static Steps activitiesIn(Steps steps) {
    if (Running_View == kGeneral) {
      std::erase(steps, general::kFeverBag);
      std::ranges::replace(steps, int{general::kDoctorCabin}, int{general::kDiagnosis});
    }
    std::erase_if(steps, [](int step) { return step < kFirstActivity; });
    return steps;
  }

  static void expectSoundDraw(const LevelFigures& figures) {
    ASSERT_EQ(std::ssize(PatientActivity), figures.patients);
    Steps all;
    for (const Steps& steps : PatientActivity) {
      const Steps needs = activitiesIn(steps);
      EXPECT_LE(std::ssize(needs), figures.maxPerPatient);
      // A set drops duplicates, so equal sizes mean that no patient needs the same activity twice.
      EXPECT_EQ(std::set(needs.begin(), needs.end()).size(), needs.size());
      all.insert(all.end(), needs.begin(), needs.end());
    }
    EXPECT_EQ(std::ssize(all), figures.activities);

    const HospitalData& hospital = currentHospital();
    // The target activity must occur exactly as often as the goal asks, and the loop below lets no
    // other activity occur more often than that.
    EXPECT_EQ(std::ranges::count(all, hospital.getActivityTargetName()),
              hospital.getActivityTargetCount());
    for (const int activity : all) {
      EXPECT_LE(hospital.getActivityUnlockLevel(activity), WhichLevel);
      EXPECT_LE(std::ranges::count(all, activity), hospital.getActivityTargetCount());
    }
  }
};

TEST_F(LevelSetup, EveryLevelDrawsItsTotalFromWhatIsUnlockedAndHasAGoalToShow) {
  for (const int hospital : {kGeneral, kDentist, kSurgery}) {
    for (int level = 1; level <= kLevelCount; ++level) {
      for (const PowerUpId powerUp : {kNoPowerUp, kMorePatients}) {
        SCOPED_TRACE(testing::Message() << hospital << '-' << level << " with " << powerUp);
        setPowerUpGoingToUse(powerUp);
        setUp(hospital, level);
        expectSoundDraw(levelFigures(hospital, level, powerUp));
        EXPECT_THAT(LevelTotalSeconds, testing::AllOf(testing::Ge(45), testing::Lt(1800)));
        EXPECT_FALSE(goalTexts().goal.empty());
      }
    }
  }
}

TEST_F(LevelSetup, SumsPricesAndPatienceIntoTheTargetAndTheTime) {
  setUp(kGeneral, 1);
  EXPECT_EQ(LevelCoinTarget, 26);
  // Three patients at 19 seconds each give 57 seconds.
  EXPECT_EQ(LevelTotalSeconds, 3 * 19);

  // Must precede setUp, which works out the patient count: seven patients at 24 seconds each give
  // 168 seconds.
  setPowerUpGoingToUse(kMorePatients);
  setUp(kDentist, 2);
  EXPECT_EQ(LevelTotalPatientCount, 7);
  EXPECT_EQ(LevelCoinTarget, 40);
  EXPECT_EQ(LevelTotalSeconds, 7 * 24);

  setUp(kSurgery, 21);
  // The draw decides which activities come, so the expected time is summed from the patients just
  // drawn. The fixed part taken off is 10 * 12 + 60 = 180 seconds.
  int patience = 0;
  for (const Steps& steps : PatientActivity) {
    for (const int activity : activitiesIn(steps)) patience += LH.getActivityPatience(activity);
  }
  EXPECT_EQ(LevelTotalSeconds, patience - 10 * (6 + 6) - 60);
}

TEST_F(LevelSetup, TheFirstPatientTeachesANewActivityUntilItHasBeenTaught) {
  setUp(kGeneral, 11);
  EXPECT_TRUE(isHintAvailable);
  EXPECT_EQ(SelectedHintActivity, general::kHeadInjury);
  EXPECT_THAT(PatientActivity[0], ElementsAre(3, 61));
  for (std::size_t next = 1; next < PatientActivity.size(); ++next) {
    // Beyond the taught patient, no two neighbours may start with the same activity.
    EXPECT_NE(activitiesIn(PatientActivity[next])[0], activitiesIn(PatientActivity[next - 1])[0]);
  }

  // The key ends in the id of the activity that the first patient was given above, 61. Once it is
  // set, the same level offers no hint.
  store().setBool("IsHintDoneForActivity_1_61", true);
  setUp(kGeneral, 11);
  EXPECT_FALSE(isHintAvailable);
}

TEST_F(LevelSetup, LeavesTimeForEveryArrivalWhereTheGoalNeedsThemAll) {
  setUp(kGeneral, 6);
  // Raises only the stations that already have a level; those at 0 stay as they are. The time must
  // still cover one entry interval per patient.
  for (const StationRow& station : kGeneralTable.stations) {
    if (GH.getLevel(station.type, 0) > 0) GH.setLevel(station.type, 0, kMaxStationLevel);
  }
  // The draw can differ from one setup to the next, so a single pass would prove little.
  for (int draw = 0; draw < 20; ++draw) {
    setUp(kGeneral, 6);
    EXPECT_GE(LevelTotalSeconds, GH.getCustomerEntryInterval() * LevelTotalPatientCount);
  }
}

TEST_F(LevelSetup, GoalsNameEveryActivityAndAskForEnoughCoins) {
  LevelGoalSelected = kGoalEarnCoins;
  LevelCoinTarget = 43;
  // Half of the coin target is asked for, rounded up: 43 / 2 = 21.5 becomes 22.
  EXPECT_EQ(goalTexts().goal, "Earn 22 Coins");

  LevelGoalSelected = kGoalFinishInTime;
  LevelTotalSeconds = 285;
  // 285 seconds are 4 * 60 + 45.
  EXPECT_EQ(goalTexts().goal, "Finish Within The Time Limit 04:45");

  LevelGoalSelected = kGoalRepeatActivity;
  // The global itself is the loop variable, so that currentHospital() follows it. It ends up past
  // kSurgery and has to be set again before the next use.
  for (Running_View = kGeneral; Running_View <= kSurgery; ++Running_View) {
    for (const ActivityRow& row : currentHospital().table().activities) {
      currentHospital().setActivityTarget(row.id, 3);
      EXPECT_THAT(goalTexts().goal, testing::MatchesRegex("Perform [A-Z].* 3 times"));
    }
  }
  Running_View = kDentist;
  EXPECT_EQ(goalTexts().failure, "Sorry!! you can't perform Treatment 3 times.Try Again...");
}

// A station's number stands before the activities done there. Dentist activities 51 and 52 share
// one 3, while 65 between them makes the patient return, so 3 is written again before 52.
TEST(PatientSteps, ShareAStationOnlyWhileThePatientStaysOnIt) {
  const struct {
    const HospitalTable& hospital;
    Steps activities;
    Steps steps;
  } cases[] = {
      {kDentistTable, {51, 52}, {3, 51, 52}},
      {kGeneralTable, {53, 60}, {4, 53, 5, 60}},
      {kGeneralTable, {51, 61}, {3, 51, 66, 3, 61}},
      {kGeneralTable, {53, 52, 54}, {4, 53, 9, 4, 54}},
      {kDentistTable, {51, 65, 52}, {3, 51, 65, 3, 52}},
      {kSurgeryTable, {55, 59, 66, 65}, {5, 55, 59, 5, 66, 65}},
  };
  for (const auto& [hospital, activities, steps] : cases) {
    EXPECT_EQ(generateFinalActivitySteps(hospital, activities), steps);
  }
}

TEST(QuotaFilter, AdmitsOneMoreThanEachQuotaAndThenOffersOtherSizes) {
  const auto sizesFor = [](int wanted) {
    // The filter counts what it has admitted, so each run needs a new one.
    QuotaFilter filter({.two = 1, .three = 2, .four = 1});
    Steps sizes(8);
    std::ranges::generate(sizes, [&] { return filter.filterActivity(wanted); });
    return sizes;
  };
  // Four has a quota of 1 and is admitted twice. Then 2 comes twice and 3 three times, each one
  // above its quota, and after that only 1 is left.
  EXPECT_THAT(sizesFor(4), ElementsAre(4, 4, 2, 2, 3, 3, 3, 1));
  EXPECT_THAT(sizesFor(3), ElementsAre(3, 3, 3, 2, 2, 4, 1, 1));
  EXPECT_THAT(sizesFor(2), ElementsAre(2, 2, 3, 4, 1, 1, 1, 1));
}

}  // namespace
}  // namespace wardrun
