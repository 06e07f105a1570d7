#include "hospital/floor/Room.h"

#include <algorithm>

#include "character/Character.h"
#include "engine/Actions.h"
#include "engine/ProgressTimer.h"
#include "hospital/floor/Floor.h"
#include "hospital/floor/Signs.h"

namespace wardrun {
namespace {

// Each cabin has a look of its own and a door that shows its level; a door is all there is to see.
int lookOf(const RoomPlan& plan, int index, int level) {
  return plan.style == RoomPlan::kCabin && level > 0 ? index + 1 : std::max(level, 1);
}

}  // namespace

Room::Room(Floor& floor, const StationGroup& group, int index, int level)
    : Station(numbered(group.picture, lookOf(floor.plan().rooms, index, level)), group, index,
              level),
      floor_(floor),
      plan_(floor.plan().rooms),
      level_(std::max(level, 1)) {}

void Room::furnish(Node& floor) {
  Station::furnish(floor);
  // Hidden until a visit, whose dial is then ready.
  Build<Sprite> dial = sprite("DoorActivityProgressBack.png").hidden().expected();
  progressBar_ = dial->add(progressRadial("DoorActivityProgressFill.png", 100).at(dial->centre()));
  if (plan_.style == RoomPlan::kCabin) {
    door_ = add(sprite(numbered(plan_.openDoor, level_)).at(centre() - Vec2{0, 10}).z(37).still());
    progressBack_ = door_->add(std::move(dial).at(door_->centre()).z(1));
  } else {
    add(sprite(numbered(plan_.backing, index())).at(centre() + Vec2{0, 10}).z(-1).still());
    progressBack_ = floor.add(std::move(dial).at(position() + Vec2{0, 150}).z(47));
    progressBar_->setScale(-1, 1);
  }
}

// A cabin's tick hangs on its door, a door's in the middle of it.
Sprite* Room::addRightMark(Node& floor, int z) {
  const Vec2 rise = plan_.style == RoomPlan::kCabin ? Vec2{0, 100} : centre();
  return floor.add(rightMark().at(position() + Vec2{0, rise.y}).z(z));
}

void Room::receive(Character& patient) {
  patient.checkQuickAction();
  // A door stays marked for the whole visit, and so lets taps through to what is behind it.
  if (plan_.style == RoomPlan::kCabin) setOpacity(kOpaque);
  setChairBusy(true);
  patient.showCharacterAngle(kBackAngle);
  patient.isCharReady = false;
  patient.hideHeadLayer();

  const float seconds = floor_.activitySeconds(kind());
  patient.run(sequence(delay(plan_.enterDelay), hide(), call([this] { setDoor(plan_.closedDoor); }),
                       after(plan_.dialDelay, [this, seconds] { startDial(seconds); }),
                       after(seconds, [this] { openDoor(); }), delay(plan_.leaveDelay), show(),
                       call([this, &patient] { release(patient); })));
}

void Room::evict(Character& patient) {
  if (isChairBusy()) {
    patient.stopAllActions();
    patient.setVisible(true);
    patient.showCharacterAngle(kFrontAngle);
  }
  emptyChair();
  progressBack_->setVisible(false);
  if (plan_.flaps) setDoor(plan_.closedDoor);
  floor_.run(after(0.3, [this] { openDoor(); }));
}

void Room::setDoor(std::string_view pattern) {
  door_->setPicture(numbered(pattern, level_));
}

void Room::startDial(float seconds) {
  progressBack_->setVisible(true);
  progressBar_->stopAllActions();
  progressBar_->setPercentage(ProgressTimer::kFull);
  progressBar_->run(progressTo(seconds, 0));
}

void Room::openDoor() {
  progressBack_->setVisible(false);
  setDoor(plan_.openDoor);
}

void Room::release(Character& patient) {
  floor_.run(after(plan_.hintDelay, [this] { floor_.lesson().advance(); }));
  patient.showCharacterAngle(kFrontAngle);
  floor_.treatments().conclude(*this, patient);
  if (plan_.style == RoomPlan::kDoor) emptyChair();
}

}  // namespace wardrun
