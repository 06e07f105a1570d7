/*
 * Plays short levels on a running floor and checks the rules of play: opening, treatments,
 * patience, payments, goals, pauses and power-ups. A test describes its level in a braced list,
 * passes it to enter or open, and then acts through taps and helpers such as seat, treat and cure.
 * enter returns while the board still says Close, so the tests of the opening and of the badges
 * use it with waits of their own. Much depends on timing, so the order of taps and waits is part
 * of what is checked.
 */
#include <fmt/core.h>

#include <set>

#include "character/PatientRules.h"
#include "engine/ProgressTimer.h"
#include "frame/DailyCounters.h"
#include "hospital/FailPopup.h"
#include "hospital/LevelTexts.h"
#include "hospital/PauseScreen.h"
#include "hospital/SuccessPopup.h"
#include "tests/hospital/FloorFixture.h"
#include "tools/play/LevelCommand.h"
#include "tools/play/autoplay/Autoplay.h"
#include "tools/play/autoplay/Observer.h"

namespace wardrun {
namespace {

using namespace general;

// A patient's steps: the kind of station first, then what is done there.
const std::vector<int> kFever{kBed, kFeverCheck, kFeverBag};
const std::vector<int> kShot{kPinkChair, kInjection};
const std::vector<int> kPressure{kPinkChair, kBloodPressure};
constexpr int kSyringe = 2;

// The levels at which anything opens, in the order in which a player comes to them.
std::vector<int> unlockLevels(const HospitalTable& table) {
  // The set sorts the levels and drops repeats, so a level that opens several things comes up
  // once.
  std::set<int> levels(table.storageUnlockAt.begin(), table.storageUnlockAt.end());
  for (const StationRow& station : table.stations) {
    // Only the first `instances` entries belong to stations in use.
    levels.insert(station.unlockAt.begin(), station.unlockAt.begin() + station.instances);
  }
  for (const ActivityRow& activity : table.activities) levels.insert(activity.unlockAt);
  levels.erase(StationRow::kNever);
  return {levels.begin(), levels.end()};
}

class FloorTest : public FloorFixture {
 protected:
  // What the first patient brings in, bonuses left aside.
  int takings(PowerUpId powerUp) {
    open({.patients = {kPressure}, .powerUp = powerUp});
    cure(0);
    // Coins that arrive within 3 seconds of the cure go into `before`, and so stay out of the
    // takings.
    wait(3);
    const int before = floor().topPanel().coinCount();
    takePayments();
    wait(3);
    return floor().topPanel().coinCount() - before;
  }
};

TEST_F(FloorTest, OpensAfterTheBoardHasTurnedAndShowsWhatIsNewOnlyUntilThen) {
  enter({.patients = {kShot}, .level = 2});
  wait(2);
  EXPECT_TRUE(shownText("Close"));
  EXPECT_EQ(shownPictures("CommonItemUnlockNewPopup.png").size(), 2U);  // a chair and its tool
  // The board still reads Close at 2 seconds, reads Open at 5.1 with nobody in yet, and has let
  // the first patient in by 5.5.
  wait(3.1);
  EXPECT_TRUE(shownText("Open"));
  EXPECT_EQ(floor().patients().generatedCount(), 0);
  wait(0.4);
  EXPECT_EQ(floor().patients().generatedCount(), 1);
  EXPECT_FALSE(shownText("NEW"));

  // The same level a second time: what was new has been seen, so no badge comes back.
  enter({.patients = {kShot}, .level = 2});
  wait(2);
  EXPECT_FALSE(shownText("NEW"));
}

TEST_F(FloorTest, BadgesStayOnTheScreenAndOffEachOther) {
  enter({.hospital = kSurgery, .patients = {{3}}, .level = 1});
  wait(2);
  std::vector<Rect> boxes;
  for (const Node* badge : shownPictures("CommonItemUnlockNewPopup.png")) {
    const Rect box = badge->screenBox();
    EXPECT_LE(box.top(), kWindowSize.height + 1);
    const Rect body{box.x + 3, box.y, box.width - 6, box.height};  // without its clear margin
    // Only the new badge is narrowed and the earlier ones keep their full boxes, so neighbours may
    // overlap by no more than one clear margin of 3. A box from 100 to 140 counts as 103 to 137.
    for (const Rect& other : boxes) EXPECT_FALSE(other.intersects(body));
    boxes.push_back(box);
  }
  EXPECT_EQ(boxes.size(), 6U);  // three chairs, a tool and two slots
}

TEST_F(FloorTest, EveryBadgeStandsOnTheScreenClearOfTheTopPanelAndOfTheOthers) {
  for (const int hospital : {kGeneral, kDentist, kSurgery}) {
    for (const int level : unlockLevels(hospitalData(hospital).table())) {
      SCOPED_TRACE(fmt::format("hospital {}, level {}", hospital, level));
      enter({.hospital = hospital, .patients = {{3}}, .level = level});
      wait(2);
      const Rect panel = shownPicture("PA_TopPanel_BG.png")->screenBox();
      std::vector<Rect> bodies;
      for (const Node* badge : shownPictures("CommonItemUnlockNewPopup.png")) {
        const Rect box = badge->screenBox();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= kWindowSize.width &&
                    box.top() <= kWindowSize.height)
            << box.x << ", " << box.y << ", " << box.right() << ", " << box.top();
        EXPECT_FALSE(box.intersects(panel)) << box.x << ", " << box.top();
        // The picture has a clear margin of 3 at either side.
        const Rect body{box.x + 3, box.y, box.width - 6, box.height};
        for (const Rect& other : bodies) EXPECT_FALSE(other.intersects(body)) << body.x;
        bodies.push_back(body);
      }
    }
  }
}

TEST_F(FloorTest, TheWallClockKeepsTime) {
  enter({.patients = {kShot}});
  Sprite* seconds = shownPicture("DoorActivitySeckato.png");
  Sprite* minutes = shownPicture("DoorActivityMinutekato.png");
  ASSERT_TRUE(seconds && minutes);
  // Only the change is compared, so it does not matter where the hands start. In 10 seconds the
  // second hand turns 10 * 360 / 60 = 60 degrees and the minute hand 10 * 360 / 3600 = 1.
  const float secondsAt = seconds->rotation();
  const float minutesAt = minutes->rotation();
  wait(10);
  // A turn a minute, and a turn an hour.
  EXPECT_NEAR(seconds->rotation() - secondsAt, 60, 0.5);
  EXPECT_NEAR(minutes->rotation() - minutesAt, 1, 0.05);
}

TEST_F(FloorTest, AFeverTakesTwoStepsButIsPaidAndCountedOnce) {
  open({.patients = {kFever}});
  seat(0, station(kBed));
  // The first treatment earns nothing and leaves the patient not ready. The second pays for both,
  // and the pair is counted once, under kFeverCheck.
  treat(station(kBed));
  EXPECT_EQ(patient(0).getEarnCoin(), 0);
  EXPECT_FALSE(patient(0).isCharReady);
  treat(station(kBed));
  EXPECT_EQ(patient(0).getEarnCoin(), 7);
  EXPECT_EQ(GH.getCurrentLevelDoneActivityCount(kFeverCheck), 1);
  EXPECT_EQ(GH.getGlobalCompleteActivityCount(kFeverCheck), 1);
  EXPECT_TRUE(station(kBed).isFree());
  untilSettled(patient(0));
  takePayments();
  EXPECT_TRUE(waitFor<SuccessPopup>());
}

TEST_F(FloorTest, RefusesTheWrongStationAFullStorageAndATreatmentWithoutItsTool) {
  open({.patients = {kShot}, .level = 2});
  send(0, station(kBed));
  EXPECT_TRUE(shownPicture("Wrongcross.png"));
  tapOn(station(kPinkChair));
  untilSettled(patient(0));

  // Two tools fill the storage at this level, so the syringe is refused and the doctor comes to
  // the chair without it.
  fetch(0);
  fetch(1);
  tapOn(floor().tools().tool(kSyringe));
  EXPECT_TRUE(shownPicture("Wrongcross.png"));
  tapOn(station(kPinkChair));
  until([] { return shownText("No Tool"); });

  const int coins = floor().topPanel().coinCount();
  // Throwing a tool away makes room for the syringe. It costs a coin, and the treatment brings
  // none before the counter, hence one coin less at the end.
  tapOn(floor().storage().slotBack(0));
  treat(station(kPinkChair));
  EXPECT_EQ(patient(0).getNextProcess(), kNoStep);
  EXPECT_EQ(floor().topPanel().coinCount(), coins - 1);
}

TEST_F(FloorTest, AMiniGameKeepsTheDoctorUntilItReportsEvenIfItsTimeRanOut) {
  const std::pair<int, std::vector<int>> cases[] = {
      {kGeneral, {kBed, kEarCheck}},
      {kDentist, {dentist::kPinkChair, dentist::kCrackPuzzle}},
      {kSurgery, {surgery::kBed, surgery::kKneeSurgery}}};
  for (const auto& [hospital, steps] : cases) {
    open({.hospital = hospital, .patients = {steps}, .powerUp = kNoToolsNeeded});
    seat(0, station(steps[0], 1));
    tapOn(station(steps[0], 1));
    until([&] { return floor().treatments().miniGame(); });
    EXPECT_EQ(SelectedCharacter, patient(0).getWhichCharacter());
    // The test makes no move in the mini-game. After 14 seconds the doctor is still held; within 8
    // more the game has to end by itself, with the patient at the counter and the activity counted
    // once.
    wait(14);
    EXPECT_FALSE(floor().doctor().isCharReady);
    until([&] { return floor().cashier().isWaiting(patient(0)); }, 8);
    EXPECT_EQ(hospitalData(hospital).getCurrentLevelDoneActivityCount(steps[1]), 1);
  }
}

TEST_F(FloorTest, DoingNothingLoses) {
  for (const int hospital : {kGeneral, kDentist, kSurgery}) {
    open(
        {.hospital = hospital, .patients = {{3, 51}, {3, 51}, {3, 51}}, .level = 1, .seconds = 60});
    EXPECT_TRUE(waitFor<FailPopup>(200));
    EXPECT_EQ(getGoalFailMSG(), "Sorry!! You failed to earn 1 star.");
    // In surgery all three patients may have come by the end; in the other two hospitals at least
    // one of them never does.
    EXPECT_LT(floor().patients().generatedCount(), hospital == kSurgery ? 4 : 3);
  }
}

TEST_F(FloorTest, LosingAPatientFailsItsGoalASecondLaterAndOnlyOnce) {
  open({.patients = {kShot, kShot, kShot}, .goal = kGoalLoseNoPatient});
  until([&] { return floor().patients().isLeaving(patient(0)); }, 60);
  // The popup is due a second after the patient turns to leave: absent at 0.9, there at 1.1. The
  // other patients can give up during the 30 seconds that follow, and must not bring a second one.
  wait(0.9);
  EXPECT_FALSE(shown<FailPopup>());
  wait(0.2);
  EXPECT_TRUE(shown<FailPopup>());
  wait(30);
  EXPECT_EQ(allShown<FailPopup>().size(), 1U);
}

TEST_F(FloorTest, ThrowingAToolAwayFailsItsGoalAtOnceAndStopsTheDoctor) {
  open({.patients = {kShot}, .goal = kGoalKeepTools});
  seat(0, station(kPinkChair));
  fetch(0);
  fetch(kSyringe);
  tapOn(station(kPinkChair));
  // Lets the doctor set out, so that the throw comes in the middle of the errand. Slot 0 holds
  // tool 0 and not the syringe, so it is the lost goal, not a missing tool, that keeps the
  // injection from being given.
  wait(0.25);
  tapOn(floor().storage().slotBack(0));
  EXPECT_TRUE(shown<FailPopup>());
  wait(10);
  EXPECT_EQ(patient(0).getNextProcess(), kInjection);
}

TEST_F(FloorTest, GoalsAreJudgedAtTheEnd) {
  const struct {
    int hospital;
    std::vector<int> steps;
    Goal goal;
    bool won;
  } cases[] = {
      {kGeneral, kShot, kGoalLoseNoPatient, false},
      {kSurgery, {surgery::kPurpleChair, surgery::kBandAid}, kGoalLoseNoPatient, true},
      {kGeneral, kShot, kGoalRepeatActivity, false},
      {kGeneral, kShot, kGoalFinishInTime, false},
  };
  // The first two cases share a goal and lose no patient, yet only the second wins: keeping the
  // patients is not enough alone.
  for (const auto& [hospital, steps, goal, won] : cases) {
    // The time runs out before the second patient comes.
    open({.hospital = hospital, .patients = {steps, steps}, .goal = goal, .seconds = 1});
    // One cure against a target of two leaves kGoalRepeatActivity short.
    hospitalData(hospital).setActivityTarget(steps[1], 2);
    cure(0);
    takePayments();
    until([&] { return floor().referee().isOver(); });
    EXPECT_EQ(shown<SuccessPopup>() != nullptr, won) << hospital << ' ' << goal;
  }
}

TEST_F(FloorTest, InTimeMeansTheFloorIsEmptyBeforeTheClockRunsOut) {
  // Both rounds earn a star, so the clock makes the difference: the same cure and payment fit into
  // 600 seconds but not into 5.
  for (const int seconds : {600, 5}) {
    open({.patients = {kShot}, .goal = kGoalFinishInTime, .seconds = seconds});
    setGoalFailMSG(goalTexts().failure);
    cure(0);
    takePayments();
    until([&] { return floor().referee().isOver(); });
    EXPECT_GE(getCurLevel_GetStar(), 1);
    if (seconds == 600) {
      EXPECT_TRUE(shown<SuccessPopup>());
    } else {
      EXPECT_TRUE(shown<FailPopup>());
      EXPECT_EQ(getGoalFailMSG(),
                "Sorry!! You failed complete the level within time limit. Try Again...");
    }
  }
}

TEST_F(FloorTest, APatientWaitsForADoctorWhoHasBeenCalled) {
  open({.patients = {kShot}});
  seat(0, station(kPinkChair));
  fetch(kSyringe);
  // This patient loses 100 in 54 seconds, so 0.2 lasts about a tenth of a second, too short for
  // the doctor to arrive and finish. The cure succeeds only because the call holds the patient.
  until([&] { return patient(0).getCharacterPercentage() < 0.2; }, 60);
  treat(station(kPinkChair));
  EXPECT_GT(patient(0).getEarnCoin(), 0);
}

TEST_F(FloorTest, APauseStopsEverythingAndCostsNoPatience) {
  open({.patients = {{kDoctorCabin, kPinkChair, kInjection}, kShot}});
  untilSettled(patient(1));
  seat(0, station(kDoctorCabin));
  wait(1);
  const auto* dial = static_cast<ProgressTimer*>(shownPicture("DoorActivityProgressFill.png"));
  // Read afresh at each call: the patience of the patient outside, and the dial of the visit in
  // the cabin.
  const auto state = [&] {
    return std::pair(patient(1).getCharacterPercentage(), dial->percentage());
  };
  const auto before = state();
  tap(floor().pauseButton());
  wait(120);
  EXPECT_EQ(state(), before);
  EXPECT_TRUE(audio().isMusicPaused());

  tapPicture("PauseBtn_4.png");
  until([] { return !shown<PauseScreen>(); });
  wait(1);
  // After one second of play patience has lost 100 / 54, about 1.85, and the dial 25, a pace at
  // which a full dial empties in 4 seconds.
  EXPECT_NEAR(state().first, before.first - 100.0 / 54, 0.1);
  EXPECT_NEAR(state().second, before.second - 25, 1);
}

// A raise of patience drains in the time that was left, so one at the last moment buys little,
// and a pause ends it: the bar goes on at its patient's own pace.
TEST_F(FloorTest, ARaisedBarDrainsFasterUntilAPause) {
  open({.patients = {kFever}});
  seat(0, station(kBed));
  const float perSecond = kFullPatience / getCharacterPatience(kFever);
  const auto drop = [&](double seconds) {
    const float before = patient(0).getCharacterPercentage();
    wait(seconds);
    return before - patient(0).getCharacterPercentage();
  };
  until([&] { return patient(0).getCharacterPercentage() < 50; }, 60);
  treat(station(kBed));
  wait(0.5);
  // The raised bar has to empty in the time that was left before. At 50, a raise of 10 would leave
  // 60 to lose in the time meant for 50, or 1.2 times the usual pace.
  EXPECT_GT(drop(2), 2 * perSecond * 1.1);
  tap(floor().pauseButton());
  wait(2);
  tapPicture("PauseBtn_4.png");
  until([] { return !shown<PauseScreen>(); });
  EXPECT_NEAR(drop(2), 2 * perSecond, 0.1);

  open({.patients = {kShot}});
  seat(0, station(kPinkChair));
  fetch(kSyringe);
  until([&] { return patient(0).getCharacterPercentage() < 12; }, 60);
  tapOn(station(kPinkChair));
  float left = 0;
  // The list empties when the injection is done. `left` is written after that check, so it keeps
  // the last reading from before the raise.
  until([&] {
    if (patient(0).activityList().empty()) return true;
    left = patient(0).getCharacterPercentage();
    return false;
  });
  ASSERT_GT(left, 0.5);
  ASSERT_LT(left, 8);
  // The time left is worked out from the bar before its raise. With `left` at 4 the bar jumps to
  // 14, and must stand at 7 when half of that time is over.
  const double secondsLeft = left * getCharacterPatience(kShot) / kFullPatience;
  wait(secondsLeft / 2);
  EXPECT_NEAR(patient(0).getCharacterPercentage(), (left + 10) / 2, 0.5);
  // It has reached the counter by now, and walks out of it unpaid.
  wait(secondsLeft / 2 + 0.1);
  // The patient may already be gone from the floor by now, so an empty list passes too.
  const std::vector<Character*> stayed = floor().patients().all();
  EXPECT_TRUE(stayed.empty() || floor().patients().isLeaving(*stayed[0]));
}

// Out of a room when its visit is over, a patient gives up as anywhere else, and the level ends;
// one whose patience runs out in the middle of a visit sees it through.
TEST_F(FloorTest, NobodyStaysInARoomForEver) {
  // `room` is the kind of station to visit. It is given apart from the steps because in two of the
  // hospitals the first step is not the kind of the door.
  const struct {
    int hospital;
    std::vector<int> steps;
    int room;
  } cases[] = {
      {kGeneral, {kDoctorCabin, kPinkChair, kInjection}, kDoctorCabin},
      {kDentist, {dentist::kRoomVisit, dentist::kXrayChair, dentist::kXray}, dentist::kDoorRoom},
      {kSurgery,
       {surgery::kOperation, surgery::kPurpleChair, surgery::kBandAid},
       surgery::kOperatingRoom},
  };
  for (const auto& [hospital, steps, room] : cases) {
    for (const bool late : {false, true}) {
      open({.hospital = hospital, .patients = {steps}});
      // With less than 3 left before it goes in, the patient runs out of patience during the
      // visit, and must stay in the room until that is over.
      if (late) until([&] { return patient(0).getCharacterPercentage() < 3; }, 120);
      seat(0, station(room));
      if (late) {
        until([&] { return patient(0).getCharacterPercentage() <= 0; });
        EXPECT_TRUE(station(room).isChairBusy()) << hospital;
        EXPECT_FALSE(floor().patients().isLeaving(patient(0)));
      }
      // One of the three steps is gone, which marks the end of the visit.
      until([&] { return patient(0).activityList().size() == 2; });
      until([&] { return floor().patients().isLeaving(patient(0)); }, 120);
      EXPECT_TRUE(station(room).isFree());
      EXPECT_TRUE(waitFor<FailPopup>(30)) << hospital;
    }
  }
}

TEST_F(FloorTest, APatientInARoomCannotBeSentToTheOther) {
  open({.hospital = kDentist, .patients = {{dentist::kRoomVisit}}});
  seat(0, station(dentist::kDoorRoom, 0));
  wait(1);
  // The tap on the second door comes while the first still has the patient. It must neither move
  // the patient nor spoil the visit, which is then counted once.
  tapOn(station(dentist::kDoorRoom, 1));
  EXPECT_TRUE(station(dentist::kDoorRoom, 1).isFree());
  until([&] { return floor().cashier().isWaiting(patient(0)); });
  EXPECT_TRUE(patient(0).isVisible());
  EXPECT_EQ(DH.getCurrentLevelDoneActivityCount(dentist::kRoomVisit), 1);
}

TEST_F(FloorTest, TheTeethMachineKeepsARecordAndATickThatNobodyTouches) {
  open({.hospital = kDentist, .patients = {{dentist::kXrayChair, dentist::kXray}}});
  const Machine* machine = floor().scenery().machine();
  ASSERT_TRUE(machine);
  EXPECT_EQ(machine->picture(), "DH_TeethMachine.png");
  EXPECT_TRUE(machine->showsOnScreen());
  EXPECT_EQ(machine->rightMark().position(), machine->position() + Vec2(0, 30));
  cure(0);  // beside it, with the tool that hangs under it
  // Read after a treatment beside the machine, which must leave the record without a customer and
  // the tick hidden.
  const CHAIRDETAILS& record = machine->details();
  EXPECT_EQ(record.kind, dentist::kTeethMachine);
  EXPECT_EQ(record.index, 0);
  EXPECT_EQ(record.customerTag, Node::kNoTag);
  EXPECT_FALSE(record.busy);
  EXPECT_FALSE(machine->rightMark().isVisible());
}

TEST_F(FloorTest, APatientWhoLeavesADoorDoesNotFreeItUnderTheNext) {
  using namespace surgery;
  open({.hospital = kSurgery, .patients = {{kOperation, kPurpleChair, kBandAid}, {kOperation}}});
  Station& door = station(kOperatingRoom);
  seat(0, door);
  until([&] { return door.isFree(); });
  // The second patient takes the room before the first has been sent on to the chair. When the
  // first then goes, the door must not drop its customer, who is by now someone else.
  seat(1, door);
  send(0, station(kPurpleChair));
  EXPECT_EQ(door.customer(), &patient(1));
}

TEST_F(FloorTest, AToolLandsInItsOwnSlotThoughTheSlotsMovedUpDuringItsFlight) {
  open({.patients = {kShot}});
  fetch(0);
  tapOn(floor().tools().tool(kSyringe));
  // The syringe is on its way as the second item. Throwing away the first moves it up to index 0,
  // and tool 4 then takes index 1. A landing that went by the old index would mark tool 4 as held
  // and leave the syringe out.
  until([&] { return floor().storage().items()[1].state == ToolStorage::kFetched; });
  tapOn(floor().storage().slotBack(0));
  tapOn(floor().tools().tool(4));
  wait(0.9);
  EXPECT_TRUE(floor().storage().isHaveTool(kSyringe));
  EXPECT_FALSE(floor().storage().isHaveTool(4));
}

TEST_F(FloorTest, OnePressTakesEveryPaymentAndCountsACombo) {
  const std::vector<int> steps{surgery::kPurpleChair, surgery::kBandAid};
  open({.hospital = kSurgery, .patients = {steps, steps}});
  cure(0);
  cure(1);
  takePayments();
  EXPECT_EQ(floor().topPanel().servedCount(), 2);
  EXPECT_EQ(LH.getGlobalCashComboCount(), 1);
  EXPECT_EQ(getIsAchievmentCompleted(kCashOutCombos), 1);
  EXPECT_GE(getIsAchievmentCompleted(kPatientsOfOneType), 1);
}

TEST_F(FloorTest, APatientWhoHasGivenUpAtTheCounterDoesNotPay) {
  open({.patients = {kShot}});
  cure(0);
  tapOn(floor().cashier().computer());
  until([&] { return !floor().doctor().isCharReady; });
  // The doctor is already busy with the payment but has not completed it, so a patient who leaves
  // now must not be counted as served.
  wait(0.95);
  floor().patients().sendToExit(patient(0));
  untilDoctorIsFree();
  EXPECT_EQ(floor().topPanel().servedCount(), 0);
}

TEST_F(FloorTest, PowerUpsForMorePatientsAndMoreTime) {
  openLevelIntro(*this, kGeneral, 1, kMorePatients);
  EXPECT_EQ(autoplay(*this)->served, 5);

  enter({.patients = {kShot}, .powerUp = kExtraTime, .seconds = 97});
  // 97 seconds become 116, shown as 1:56 in two separate texts.
  EXPECT_TRUE(shownText("01:") && shownText("56"));
}

TEST_F(FloorTest, PowerUpsForTheDoctor) {
  open({.patients = {kShot}, .powerUp = kNoToolsNeeded});
  seat(0, station(kPinkChair));
  tapOn(station(kPinkChair));
  untilDoctorIsFree();
  EXPECT_EQ(patient(0).getNextProcess(), kNoStep);

  for (const auto& [powerUp, seconds] :
       {std::pair(kNoPowerUp, 0.3), std::pair(kFasterDoctor, 0.15)}) {
    open({.patients = {kShot}, .powerUp = powerUp});
    tapOn(floor().tools().tool(0));
    until([&] { return !floor().doctor().isCharReady; });
    // Timed from when the doctor stops being ready until he is ready again, for one fetch. The
    // faster doctor needs half as long.
    const double start = gameSeconds();
    untilDoctorIsFree();
    EXPECT_NEAR(gameSeconds() - start, seconds, 0.04);
  }
}

TEST_F(FloorTest, PowerUpsForTheTakings) {
  // A payment of 9 and a tip of 1. Each power-up doubles its own part and leaves the other alone.
  EXPECT_EQ(takings(kNoPowerUp), 9 + 1);
  EXPECT_EQ(takings(kDoubleTips), 9 + 2);
  EXPECT_EQ(takings(kDoublePayments), 18 + 1);
}

}  // namespace
}  // namespace wardrun
