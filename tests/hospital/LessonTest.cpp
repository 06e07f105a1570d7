/*
 * Runs the lesson on a live floor and checks that it can be followed, misused and brought to an
 * end. follow waits for an instruction, compares the ring's place with the expected point and taps
 * there, so a test reads as the instructions in their order. While the lesson lasts, patience, the
 * level's clock and the arrival of further patients stand still. Its end shows in their moving
 * again or in isHintAvailable turning false.
 */
#include "engine/Random.h"
#include "hospital/floor/WalkThroughHint.h"
#include "tests/hospital/FloorFixture.h"
#include "tools/play/MiniGameSolver.h"

namespace wardrun {
namespace {

using namespace general;

const std::vector<int> kFever{kBed, kFeverCheck, kFeverBag};
constexpr char kCheckOut[] = "Take the coins & check out the patient";

class LessonTest : public FloorFixture {
 protected:
  void expectHint(std::string_view text, Vec2 hole) {
    until([&] { return floor().lesson().pending() && shownText(text); });
    const Sprite* ring = shownPicture("Hint_CircleBoundary.png");
    // A failed ASSERT leaves only this helper, so follow still taps afterwards and the test goes
    // on.
    ASSERT_TRUE(ring) << text;
    EXPECT_EQ(ring->position(), hole) << text;
  }
  void follow(std::string_view text, Vec2 hole) {
    expectHint(text, hole);
    tap(hole);
  }
};

TEST_F(LessonTest, WalksThroughAFeverWhileTheRestOfTheLevelWaits) {
  open({.patients = {kFever, kFever}, .level = 1, .lesson = true, .seconds = 59});
  follow("Tap on the patient", {285, 128});
  follow("Tap on the bed", {323, 469});
  // Between two instructions the hint is out of sight on this floor; the next follow waits for it
  // to return.
  EXPECT_FALSE(shown<WalkThroughHint>());
  follow("Take this tool", {600, 36});
  follow("Come back to the patient", {323, 469});
  follow("Take this tool", {681, 36});
  follow("Come back to the patient", {323, 469});
  expectHint(kCheckOut, {1040, 151});
  // Longer than the 59 seconds of the level, yet patience, clock and arrivals must not have moved.
  wait(100);
  EXPECT_EQ(patient(0).getCharacterPercentage(), 100);
  EXPECT_EQ(floor().patients().generatedCount(), 1);
  EXPECT_TRUE(shownText("59"));

  tap({1040, 151});
  untilSettled(patient(1));
  EXPECT_TRUE(isHintDone(kFeverCheck));
  EXPECT_FALSE(floor().childByTag(WalkThroughHint::kTag));
  wait(1);
  EXPECT_FALSE(shownText("59"));
  EXPECT_LT(patient(1).getCharacterPercentage(), 100);
}

TEST_F(LessonTest, TakesNoTapBeforeItsFirstInstruction) {
  // enter returns before the first instruction, so the three taps come too early. With
  // kAutoComplete there is a booster to use up, which would show that a tap had got through.
  enter({.patients = {kFever}, .powerUp = kAutoComplete, .lesson = true});
  tap(floor().tools().tool(0));
  tap(floor().cashier().computer());
  tap(floor().booster().button());
  expectHint("Tap on the patient", {285, 128});
  EXPECT_TRUE(floor().storage().items().empty());
  EXPECT_TRUE(floor().booster().isAvailable());
}

TEST_F(LessonTest, ATapInTheHoleThatMissesItsTargetChangesNothing) {
  open({.patients = {kFever}, .lesson = true});
  follow("Tap on the patient", {285, 128});
  // Inside the hole but above the bed, as the next line confirms. Were the bed hit here, the tap
  // would be a proper one and prove nothing.
  const Vec2 aboveTheBed{323, 469 + 95};
  ASSERT_FALSE(station(kBed).isHit(aboveTheBed));
  tap(aboveTheBed);
  tap({323, 390 - 30});  // on the other bed, outside the hole
  EXPECT_TRUE(shownText("Tap on the bed"));
  EXPECT_FALSE(patient(0).isWalking());
}

TEST_F(LessonTest, TakesATapOnThePatientsHeadHighInATallHole) {
  open({.patients = {kFever}, .lesson = true});
  const Vec2 hole{285, 128};
  expectHint("Tap on the patient", hole);
  // Beyond the hole's half width above its centre, yet inside the hole as drawn.
  const Vec2 head = hole + Vec2{0, 50};
  ASSERT_TRUE(patient(0).isTapped(head));
  tap(head);
  expectHint("Tap on the bed", {323, 469});
}

TEST_F(LessonTest, TakesOneFetchAStepAndGoesOnWhenTheToolHasLanded) {
  open({.hospital = kSurgery,
        .patients = {{surgery::kPurpleChair, surgery::kBandAid}},
        .lesson = true});
  follow("Tap on the patient", {365, 165});
  follow("Tap on the chair", {355, 331});
  follow("Take this tool", {557, 40});
  // The tool has not landed yet, so a second tap on the same place must not fetch another: the
  // storage ends up with one item.
  wait(0.3);
  EXPECT_TRUE(shown<WalkThroughHint>());  // this floor's never hides
  tap({557, 40});
  expectHint("Come back to the patient", {355, 331});
  ASSERT_EQ(floor().storage().items().size(), 1U);
  EXPECT_TRUE(floor().storage().isHaveTool(0));
}

TEST_F(LessonTest, AsksAgainWhenTheComputerWasPressedTooEarly) {
  open({.hospital = kDentist, .patients = {{dentist::kRoomVisit}}, .lesson = true});
  follow("Tap on the patient", {836, 125});
  follow("Tap on the cabin", {935, 380});
  // Tapped as soon as the words show, before the patient is ready to pay. The doctor serves
  // nobody, and once the cashier is free again the same instruction must return.
  follow(kCheckOut, {100, 195});
  until([&] { return !floor().cashier().isInUse(); });
  ASSERT_EQ(floor().topPanel().servedCount(), 0);
  follow(kCheckOut, {100, 195});
  until([] { return !isHintAvailable; });
}

TEST_F(LessonTest, EndsAtAStepThatItHasNoWordsFor) {
  open({.patients = {{kBed, kDiagnosis}}, .lesson = true});
  follow("Tap on the patient", {285, 128});
  follow("Tap on the bed", {323, 469});
  // With no instruction for this step the lesson ends instead of waiting, and patience starts to
  // drain.
  wait(5);
  EXPECT_FALSE(isHintAvailable);
  EXPECT_LT(patient(0).getCharacterPercentage(), 100);
}

TEST_F(LessonTest, NoAmountOfDrummingLocksIt) {
  // A fixed seed gives the same sequence of offsets in each run.
  RandomStream random(1);
  for (const int hospital : {kGeneral, kDentist, kSurgery}) {
    const HospitalTable& table = hospitalData(hospital).table();
    for (const ActivityRow& activity : table.activities) {
      enter({.hospital = hospital,
             .patients = {generateFinalActivitySteps(table, {activity.id})},
             .lesson = true});
      // One beat: solveMiniGame gets its turn, then a tap lands up to 60 units from the ring in
      // each direction, or around the first tool while no ring is shown. It returns true once the
      // lesson is over; a lesson jammed by a stray tap would run into the limit of 60.
      const auto drum = [&] {
        solveMiniGame(*this);
        const Sprite* ring = shownPicture("Hint_CircleBoundary.png");
        const Vec2 aim = ring ? ring->position() : floor().tools().tool(0).screenBox().centre();
        tap(aim + Vec2{random.between(-60, 60), random.between(-60, 60)});
        return !isHintAvailable;
      };
      EXPECT_TRUE(waitUntil(drum, 60)) << hospital << ' ' << activity.id;
    }
  }
}

}  // namespace
}  // namespace wardrun
