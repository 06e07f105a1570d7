/*
 * Presses the booster at chosen moments of a shift and checks what becomes of patients, stations,
 * the doctor's queue, goal counts and sound. A test opens a floor with its own patients, brings
 * them by taps to the state it needs, and calls boost(). Several then end in expectCleanEnd(),
 * which waits for everybody at the counter, takes the payments and sees the level out.
 */
#include <algorithm>

#include "frame/Navigation.h"
#include "hospital/FailPopup.h"
#include "hospital/SuccessPopup.h"
#include "tests/hospital/FloorFixture.h"

namespace wardrun {
namespace {

using namespace general;

const std::vector<int> kFever{kBed, kFeverCheck, kFeverBag};
const std::vector<int> kShot{kPinkChair, kInjection};

class BoosterTest : public FloorFixture {
 protected:
  void openWith(std::vector<std::vector<int>> patients, int hospital = kGeneral) {
    open({.hospital = hospital, .patients = std::move(patients), .powerUp = kAutoComplete});
  }
  void boost() { tapOn(floor().booster().button()); }

  // Everybody reaches the counter and pays, and leaves nothing taken behind.
  void expectCleanEnd(bool won = true) {
    // all_of also holds for an empty list, so somebody must be on the floor when this is called.
    until([&] {
      return std::ranges::all_of(floor().patients().all(), [&](const Character* patient) {
        return floor().cashier().isWaiting(*patient) && patient->isVisible();
      });
    });
    for (const Station* station : floor().stations().all()) {
      EXPECT_FALSE(station->isTaken() || station->isChairBusy() || station->isDoctorCalled());
      EXPECT_EQ(station->opacity(), kOpaque);
    }
    takePayments();
    EXPECT_TRUE(won ? waitFor<SuccessPopup>() != nullptr : waitFor<FailPopup>() != nullptr);
    EXPECT_EQ(getCurLevel_ServedCustomer(), LevelTotalPatientCount);
    EXPECT_FALSE(floor().booster().isAvailable());
    EXPECT_TRUE(audio().loopingEffects().empty());
  }
};

TEST_F(BoosterTest, IsThereOnlyWithItsPowerUp) {
  open({.patients = {kShot}});
  tap(floor().plan().boosterButton.position);
  EXPECT_EQ(patient(0).activityList(), kShot);
}

// It pays for what it finishes, but nobody has done it.
TEST_F(BoosterTest, WhatItCompletesCountsForNoGoal) {
  openWith({kFever, {kDoctorCabin, kBed, kFeverCheck, kFeverBag}});
  // Set after openWith(), because enter() writes the goal from the shift and would replace it.
  LevelGoalSelected = kGoalRepeatActivity;
  GH.setActivityTarget(kFeverCheck, 2);
  seat(0, station(kBed));
  treat(station(kBed));
  // Called for its wait alone: the second patient must have come in before the booster is pressed.
  patient(1);
  boost();
  EXPECT_EQ(GH.getCurrentLevelDoneActivityCount(kFeverCheck), 0);
  EXPECT_EQ(GH.getCurrentLevelDoneActivityCount(kDiagnosis), 0);
  EXPECT_GT(patient(1).getEarnCoin(), 0);
  // The booster adds nothing towards the target of 2, so the level is lost although everybody is
  // served.
  expectCleanEnd(false);
}

TEST_F(BoosterTest, DropsTheDoctorsCallsButKeepsHerErrands) {
  openWith({kShot, kShot});
  seat(0, station(kPinkChair, 0));
  seat(1, station(kPinkChair, 1));
  tapOn(station(kPinkChair, 0));
  wait(0.25);
  tapOn(station(kPinkChair, 1));
  tapOn(floor().tools().tool(0));
  tapOn(floor().cashier().computer());
  boost();
  // Four taps called the doctor: two on chairs, one on tool 0 and one on the computer. The chairs'
  // calls are dropped, which leaves two jobs.
  EXPECT_EQ(floor().doctorQueue().jobs().size(), 2U);
  EXPECT_FALSE(waitUntil([] { return shownText("No Tool"); }, 5));
  untilDoctorIsFree();
  EXPECT_TRUE(floor().storage().isHaveTool(0));
  EXPECT_FALSE(floor().cashier().isInUse());
}

TEST_F(BoosterTest, FreesTheDestinationsOfThoseWhoAreWalking) {
  openWith({kShot, kShot, kShot});
  untilSettled(patient(1));
  patient(2);
  // send() returns without waiting for the walk, so one tick later patient 1 is still on the way
  // to the chair when the booster is pressed.
  send(1, station(kPinkChair, 2));
  tick();
  boost();
  expectCleanEnd();
}

TEST_F(BoosterTest, LeavesAloneThoseBoundForTheCounterOrTheExit) {
  openWith({kShot, kFever});
  until([&] { return patient(0).getCharacterPercentage() < 30; }, 60);
  seat(1, station(kBed));
  treat(station(kBed));
  fetch(1);
  // Patient 0 is never treated, and its percentage runs down while patient 1 is made ready. The
  // tap on the bed is held back until patient 0 is about to give up, so that the treatment is
  // under way as it leaves.
  until([&] { return patient(0).getCharacterPercentage() < 0.5; });
  tapOn(station(kBed));
  until([&] { return floor().patients().isLeaving(patient(0)); });
  boost();
  EXPECT_EQ(patient(0).destination()->stationKind, kExit);

  openWith({kFever});
  seat(0, station(kBed));
  treat(station(kBed));
  treat(station(kBed));
  // The two treatments of kFever are done by now. treat() waits for the doctor but not for the
  // patient's walk, so the booster finds the patient already bound for the counter.
  boost();
  EXPECT_EQ(patient(0).destination()->stationKind, kCashCounter);
  expectCleanEnd();
}

TEST_F(BoosterTest, CancelsATreatmentAndAVisit) {
  openWith({{dentist::kXrayChair, dentist::kXray}, {dentist::kRoomVisit}}, kDentist);
  seat(0, station(dentist::kXrayChair));
  fetch(12);
  send(1, station(dentist::kDoorRoom));
  tapOn(station(dentist::kXrayChair));
  // Both must hold at once: a treatment in progress at the chair, and the other patient out of
  // sight on the visit.
  until([&] { return floor().treatments().current() && !patient(1).isVisible(); });
  boost();
  EXPECT_TRUE(floor().doctorQueue().isDoctorFree());
  EXPECT_FALSE(shownPicture("DH_Xrayimage.png") || shownPicture("DoorActivityProgressBack.png"));
  expectCleanEnd();
  EXPECT_EQ(DH.getCurrentLevelDoneActivityCount(dentist::kXray), 0);
  EXPECT_EQ(DH.getCurrentLevelDoneActivityCount(dentist::kRoomVisit), 0);
}

TEST_F(BoosterTest, HoldsArrivalsAndSkipsAPatientWhoIsGone) {
  openWith({kShot, kShot});
  wait(3);
  boost();
  patient(0).removeFromParent();
  wait(1);
  // The second patient is still held back one second after the press, and has come in after two.
  EXPECT_EQ(floor().patients().generatedCount(), 1);
  wait(1);
  EXPECT_EQ(floor().patients().generatedCount(), 2);
}

TEST_F(BoosterTest, ItsSoundStopsForAPauseAndWithTheFloor) {
  openWith({kShot});
  boost();
  tap(floor().pauseButton());
  EXPECT_TRUE(audio().loopingEffects().empty());
  floor().ResumeAllActivity();
  // Exactly one loop comes back, so resuming neither loses the sound nor starts it twice.
  EXPECT_EQ(audio().loopingEffects().size(), 1U);
  goTo(SceneId::kTitle, kNoFade);
  wait(0.1);
  EXPECT_TRUE(audio().loopingEffects().empty());
}

}  // namespace
}  // namespace wardrun
