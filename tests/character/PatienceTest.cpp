/*
 * Checks how a patient's patience drains, is raised and is paused, and what coins, tips and
 * bonuses follow from it. Patience runs on the time that wait lets pass, while the bonuses for
 * quick service go by the wall clock, which a test moves by hand. The rules for moods and payment
 * are first tested as plain functions, then through a patient on the fixture's floor. The last
 * case looks up the bubble picture for the stations and activities of each hospital.
 */
#include <set>

#include "character/PatientRules.h"
#include "character/StepPictures.h"
#include "frame/DailyCounters.h"
#include "tests/character/CharacterTest.h"

namespace wardrun {
namespace {

using enum CharacterType;
using Bonuses = std::vector<RecordingFloor::Bonus>;

// A patient without steps has 40 seconds.
using Patience = CharacterTest;

TEST(PatientRules, MoodCoinsAndTipsGoByBands) {
  // Pay falls with patience: 7 coins become 3 and then 2. Two coins stop at 1, while a tip of 3
  // goes down to 0.
  const struct {
    float patience;
    Mood mood;
    int coinsOf7, coinsOf2, tipOf3;
  } cases[] = {{50.1, Mood::kNormal, 7, 2, 3},
               {49.9, Mood::kSad, 3, 1, 1},
               {30.1, Mood::kSad, 3, 1, 1},
               {30, Mood::kAngry, 3, 1, 1},
               {20, Mood::kAngry, 2, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.patience);
    EXPECT_EQ(moodAt(c.patience, Mood::kNormal), c.mood);
    EXPECT_EQ(coinsEarned(7, c.patience), c.coinsOf7);
    EXPECT_EQ(coinsEarned(2, c.patience), c.coinsOf2);
    EXPECT_EQ(tipEarned(3, c.patience), c.tipOf3);
  }
  // Exactly 50 is the border: the mood stays what it was, but the coins are already cut.
  EXPECT_EQ(moodAt(50, Mood::kAngry), Mood::kAngry);
  EXPECT_EQ(coinsEarned(7, 50), 3);
}

TEST_F(Patience, MoreTypesComeAtHigherLevels) {
  for (const auto& [level, types] : {std::pair{4, 3}, {5, 5}, {15, 5}, {16, 6}}) {
    WhichLevel = level;
    std::set<int> seen;
    // 200 draws make it very unlikely that a type is missed. The set is sorted, so its last
    // element is the highest type drawn.
    for (int draw = 0; draw < 200; ++draw) seen.insert(static_cast<int>(getRandomCharacter()));
    EXPECT_EQ(std::ssize(seen), types);
    EXPECT_EQ(*seen.rbegin(), types);
  }
}

TEST_F(Patience, GrowsWithTheActivitiesAhead) {
  for (const HospitalData& hospital : {GH, DH, LH}) {
    hospital.setActivityPatience(52, 1);
    hospital.setActivityPatience(53, 2);
    hospital.setActivityPatience(66, 4);
  }
  // On top of the 40 seconds, 53 adds 2 in each hospital. Step 66 adds its own 4 in kSurgery,
  // nothing in kDentist, and in kGeneral 1, as much as was set for 52.
  for (const auto& [hospital, seconds] :
       {std::pair{kGeneral, 43}, {kDentist, 42}, {kSurgery, 46}}) {
    Running_View = hospital;
    EXPECT_EQ(getCharacterPatience(std::vector{4, 53, 9, 66}), seconds);
  }
}

TEST_F(Patience, DrainsThroughTheMoodsAndARaiseKeepsTheTimeLeft) {
  Character& patient = enter(kGirl2);
  // 22 of 40 seconds use up 55 percent, which leaves 45 and 18 seconds.
  wait(22);
  EXPECT_NEAR(patient.getCharacterPercentage(), 45, 0.1);
  EXPECT_TRUE(showing(patient, "Front_Face_Sad") && showing(patient, "FillRed"));

  patient.Inc_CharProgress_By(10);
  tick();
  EXPECT_NEAR(patient.getCharacterPercentage(), 55, 0.1);
  EXPECT_TRUE(showing(patient, "Front_Face.png") && showing(patient, "Fill.png"));
  // The raised 55 percent still has to last just the 18 seconds that were left, so 9 seconds halve
  // it to 27.5.
  wait(9);
  EXPECT_NEAR(patient.getCharacterPercentage(), 27.5, 0.2);
  EXPECT_TRUE(showing(patient, "Front_Face_Angry"));
  EXPECT_TRUE(showing(patient, "PopupTop.png")->isBusy());
}

TEST_F(Patience, ARaiseDrainsInTheTimeThatWasLeft) {
  for (const float raise : {10, 100}) {
    Character& patient = enter(kBoy1);
    wait(30);
    const float before = patient.getCharacterPercentage();
    // After 30 seconds 25 percent is left, so this is 30 * 25 / 75 = 10 seconds. The raise of 100
    // leads to 125, which is not capped: half the time later 62.5 is left.
    const double secondsLeft = 30 * before / (kFullPatience - before);
    patient.Inc_CharProgress_By(raise);
    wait(secondsLeft / 2);
    EXPECT_NEAR(patient.getCharacterPercentage(), (before + raise) / 2, 0.3);
    wait(secondsLeft / 2 + 0.05);
    EXPECT_LE(patient.getCharacterPercentage(), 0);
  }
}

TEST_F(Patience, APauseCostsNothingNotEvenARaiseOfTheSameTick) {
  Character& patient = enter(kBoy1);
  wait(20);
  patient.Inc_CharProgress_By(10);
  patient.pauseProgress();
  wait(30);
  // A raise of nothing sets the drain going again. The earlier raise made 50 into 60, and 4
  // seconds at 2.5 percent each bring it back to 50; had the pause swallowed the raise, it would
  // be 40.
  patient.Inc_CharProgress_By(0);
  wait(4);
  EXPECT_NEAR(patient.getCharacterPercentage(), 50, 0.2);
}

TEST_F(Patience, StaysFullDuringALesson) {
  isHintAvailable = true;
  Character& patient = enter(kBoy1);
  wait(5);
  // A raise during a lesson must not lift patience above 100 either.
  patient.Inc_CharProgress_By(10);
  wait(5);
  EXPECT_EQ(patient.getCharacterPercentage(), 100);
}

TEST_F(Patience, AnActivityIsChargedAtThePatienceBeforeItsRaise) {
  GH.setActivityPatience(51, 0);
  Character& patient = enter(kBoy1, {51});
  wait(22);
  // Shows 55 percent, yet the coins and tip below are still worked out at the 45 from before. No
  // tick passes in between.
  patient.Inc_CharProgress_By(10);
  patient.IncEarnCoinBy();
  patient.IncTipBy();
  EXPECT_EQ(patient.getEarnCoin(), 3);
  EXPECT_EQ(patient.getTotalTip(), 0);
  EXPECT_EQ(patient.GetCountForCombo(), 1);
}

TEST_F(Patience, TheBoosterPaysAFeverOnceWhereverItHasGotTo) {
  const struct {
    std::vector<int> steps;
    int coins, tip;
  } cases[] = {{{3, 51, 66, 4, 53}, 12, 1}, {{66, 4, 53}, 12, 1}, {{66, 9}, 15, 2}};
  for (const auto& [steps, coins, tip] : cases) {
    Character& patient = enter(kBoy1, steps);
    patient.IncAllEarnCoinBy();
    patient.IncAllTipBy();
    EXPECT_EQ(patient.getEarnCoin(), coins);
    EXPECT_EQ(patient.getTotalTip(), tip);
    // Steps paid all at once don't count towards a combo, unlike the single one in the test above.
    EXPECT_EQ(patient.GetCountForCombo(), 0);
  }
}

TEST_F(Patience, PromptServiceEarnsBonuses) {
  Character& patient = enter(kBoy1, {general::kBed, general::kNoseSurgery});  // 15 coins
  patient.CharacterWalkEnd(general::kBed, 1);
  const Vec2 byTheBed = patient.position() + Vec2{50, 50};
  advanceWallClock(10);
  patient.checkQuickAction();  // too late, but the clock starts again
  advanceWallClock(9);
  patient.checkQuickAction();
  advanceWallClock(9);
  patient.giveAppriciationCoin();
  patient.setCharacterAT(general::kPinkChair);
  patient.giveAppriciationCoin();
  // checkQuickAction gave the 3 coins and giveAppriciationCoin the two single ones. The last comes
  // after the move to kPinkChair, so it has another place and word.
  EXPECT_EQ(floor_.bonuses, (Bonuses{{3, byTheBed, CharacterFloor::kQuickWord},
                                     {1, byTheBed, CharacterFloor::kQuickWord},
                                     {1, at(kDoor) + Vec2{0, 150}, CharacterFloor::kAnyWord}}));
  EXPECT_EQ(getIsAchievmentCompleted(kQuickServices), 1);
}

TEST_F(Patience, ACheapStepEarnsNoBonusYetCountsAsQuick) {
  GH.setActivityCoin(51, 4);
  Character& patient = enter(kBoy1, {51});
  patient.checkQuickAction();
  advanceWallClock(6);
  patient.giveAppriciationCoin();  // leaves the clock running
  advanceWallClock(6);
  patient.checkQuickAction();
  EXPECT_EQ(floor_.bonuses, Bonuses());
  // The first check counts, coming at once. The second is 12 seconds later and too late; had
  // giveAppriciationCoin restarted the clock, it would be 6 seconds and count as well.
  EXPECT_EQ(getIsAchievmentCompleted(kQuickServices), 1);
}

TEST_F(Patience, NoneOfItConcernsStaff) {
  Character& doctor = enter(kDoctor, {general::kNoseSurgery});
  doctor.Inc_CharProgress_By(10);
  doctor.pauseProgress();
  doctor.IncEarnCoinBy();
  doctor.IncAllEarnCoinBy();
  doctor.IncAllTipBy();
  doctor.checkQuickAction();
  doctor.giveAppriciationCoin();
  doctor.showHeadLayer();
  // The calls that leave no trace here, such as showHeadLayer, need only run through for someone
  // without patience.
  EXPECT_EQ(doctor.getEarnCoin() + doctor.getTotalTip(), 0);
  EXPECT_EQ(floor_.bonuses, Bonuses());
}

// The fixture fails on a picture that does not exist.
TEST_F(Patience, EveryStepHasAPictureAndAFullUpgradeARicherOne) {
  for (int hospital : {kGeneral, kDentist, kSurgery}) {
    // Has to come first, as currentHospital and the pictures depend on it.
    Running_View = hospital;
    const HospitalData& data = currentHospital();
    for (const StationRow& station : data.table().stations) {
      if (station.kind == kWaitingChair) continue;
      for (int level : {2, 3}) {
        data.setLevel(station.type, 0, level);
        const Build<Sprite> picture = sprite(getPopupImage(station.kind).name);
        EXPECT_TRUE(picture->picture().starts_with("TH_"));
        EXPECT_TRUE(picture->picture().ends_with(level == 3 ? "_2.png" : "_1.png"));
      }
    }
    for (const ActivityRow& activity : data.table().activities) {
      if (hospital == kGeneral && activity.id == general::kDiagnosis) continue;  // the cabin's
      const StepPicture picture = getPopupImage(activity.id);
      EXPECT_TRUE(picture.scale) << activity.id;
      EXPECT_GT(sprite(picture.name)->size().width, 0);
    }
  }
}

}  // namespace
}  // namespace wardrun
