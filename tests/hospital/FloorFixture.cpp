/*
 * Sets up a floor from a Shift and turns a test's steps into taps followed by waits. The waits
 * poll the state of the floor and its characters, so a step takes as long as the game needs, up to
 * a limit. Larger steps are built from smaller ones: cure() seats and treats, and treat() fetches
 * a missing tool first.
 */
#include "tests/hospital/FloorFixture.h"

#include "frame/Navigation.h"
#include "hospital/floor/Floors.h"
#include "tools/play/autoplay/Player.h"

namespace wardrun {

void FloorFixture::enter(const Shift& shift) {
  Running_View = shift.hospital;
  WhichLevel = shift.level;
  setPowerUpGoingToUse(shift.powerUp);
  setupLevel();
  // The shift's values are written after setupLevel(), so that they stand whatever it sets, and
  // before the floor's scene is created.
  PatientActivity = shift.patients;
  LevelTotalPatientCount = static_cast<int>(shift.patients.size());
  LevelTotalSeconds = shift.seconds;
  LevelCoinTarget = 4;
  LevelGoalSelected = shift.goal;
  isHintAvailable = shift.lesson;
  goTo(createFloorScene(shift.hospital), kNoFade);
  floor_ = waitFor<Floor>();
}

void FloorFixture::open(const Shift& shift) {
  enter(shift);
  untilSettled(patient(0));
}

Character& FloorFixture::patient(int number) {
  // Numbers start at 0, so patient 0 needs a count of 1. The patient must still be on the floor,
  // as the child found by its tag is dereferenced.
  until([&] { return floor_->patients().generatedCount() > number; });
  return *static_cast<Character*>(floor_->childByTag(Patients::kFirstTag + number));
}

void FloorFixture::until(const std::function<bool()>& done, double seconds) {
  EXPECT_TRUE(waitUntil(done, seconds));
}

void FloorFixture::untilSettled(const Character& character) {
  until([&] { return !character.isWalking(); });
}

void FloorFixture::untilDoctorIsFree() {
  const DoctorQueue& queue = floor_->doctorQueue();
  until([&] { return queue.jobs().empty() && queue.isDoctorFree(); });
}

void FloorFixture::tapOn(const Node& target) {
  until([&] { return !target.isBusy(); });
  const std::optional<Vec2> point = tapPointFor(*floor_, target);
  ASSERT_TRUE(point) << className(target) << " takes no tap";
  tap(*point);
}

void FloorFixture::send(int number, Station& to) {
  untilSettled(patient(number));
  tapOn(patient(number));
  tapOn(to);
}

void FloorFixture::seat(int number, Station& at) {
  send(number, at);
  untilSettled(patient(number));
}

void FloorFixture::fetch(int tool) {
  tapOn(floor_->tools().tool(tool));
  // Watches only the last item in storage, so tools are to be fetched one at a time.
  until([&] { return floor_->storage().items().back().state == ToolStorage::kStored; });
}

void FloorFixture::treat(Station& at) {
  // Something must be due at the station, since the result is dereferenced unchecked.
  const int tool = floor_->treatments().dueAt(at)->tool;
  if (!floor_->storage().isHaveTool(tool)) fetch(tool);
  tapOn(at);
  untilDoctorIsFree();
}

void FloorFixture::takePayments() {
  tapOn(floor_->cashier().computer());
  untilDoctorIsFree();
}

void FloorFixture::cure(int number) {
  // For {kPinkChair, kInjection} the next process is the chair, and one treat() leaves nothing
  // due. A failure ends the loop too, as a treatment that does not succeed could stay due for
  // ever.
  Station& at = *floor_->stations().firstFree(patient(number).getNextProcess());
  seat(number, at);
  while (floor_->treatments().dueAt(at) && !HasFailure()) treat(at);
  untilSettled(patient(number));
}

}  // namespace wardrun
