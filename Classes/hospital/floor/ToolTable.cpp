/*
 * Sets out the tools and runs the errand of fetching one. order reserves a storage slot and queues
 * the doctor's walk; pickUp, on arrival, claims that slot and lets a picture fly to it; landing
 * makes the tool usable and moves the lesson on.
 */
#include "hospital/floor/ToolTable.h"

#include "character/Character.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "frame/Progress.h"
#include "frame/Sounds.h"
#include "hospital/floor/Floor.h"
#include "hospital/floor/Signs.h"

namespace wardrun {

ToolTable::ToolTable(Floor& floor) : floor_(floor) {
  const ToolPlan& plan = floor.plan().tools;
  const HospitalData& hospital = floor.plan().data;
  for (const ToolPlace& place : plan.places) {
    // count() is still this tool's index here, as its place is pushed at the end of the loop body.
    // A locked tool gets a place too, which keeps the indices equal to the plan's.
    Sprite* tool = floor.add(decorSprite(
        {numbered(plan.picture, count() + 1), place.position, place.z, kFoot, plan.scale}));
    tool->setVisible(hospital.getToolLevel(place.activity) != 0);
    if (tool->isVisible() && takeIntro(hospital, hospital.table().toolType, place.activity)) {
      AddRaysToItem(*tool, {plan.raysDrop, 0.5, 10, 0.5});
    }
    places_.push_back({tool, floor.add(rightMark().at(place.position + Vec2{0, 5}).z(place.z))});
  }
}

void ToolTable::order(int index) {
  const ToolPlan& plan = floor_.plan().tools;
  // Reserved tools fill the storage as well, so quick taps can't order more than fits.
  if (floor_.storage().isStorageFull()) {
    addWrongSign(floor_, tool(index).position() + Vec2{0, 10});
    return;
  }
  Sound_ToolTap();
  tool(index).run(sequence(scaleTo(0.1, plan.scale * 1.1F), scaleTo(0.1, plan.scale)));
  floor_.patients().disableCharacterGlow();
  showRightMark(*places_[index].rightMark);
  floor_.doctorQueue().addActionInQ({plan.places[index].doctor, kToolTable, index});
  floor_.storage().addItemToStorage(index);
}

void ToolTable::pickUp(int index) {
  const ToolPlan& plan = floor_.plan().tools;
  Character& doctor = floor_.doctor();
  if (const std::optional<Angle> angle = plan.places[index].doctorTurns) {
    doctor.showCharacterAngle(*angle);
  }
  places_[index].rightMark->setVisible(false);
  const std::optional<Vec2> slot = floor_.storage().markFetched(index);
  // If no slot awaits this tool, the doctor's visit ends without a pick-up.
  if (!slot) return;

  doctor.Animation_ToolPick();
  // Until the sequence below sets this again, Taps can't select the doctor.
  doctor.isCharReady = false;
  floor_.run(after(0.2, [] { audio().playEffect("item go woosh.mp3"); }));

  const auto land = [this, index] {
    audio().playEffect("item go in panel.mp3");
    floor_.storage().land(index);
    floor_.lesson().advance();
  };
  const Vec2 start = tool(index).position() + Vec2{0, 20};
  // The picture stays hidden while the doctor picks, then flies to the slot's place as it was at
  // pick-up.
  floor_.add(sprite(numbered(plan.storedPicture, index + 1)).at(start).z(225).hidden())
      ->run(sequence(after(getToolPickSpeedOfDoctor(), [&doctor] { doctor.isCharReady = true; }),
                     show(), jumpTo(plan.flightSeconds, *slot, 100), call(land), removeSelf()));
}

}  // namespace wardrun
