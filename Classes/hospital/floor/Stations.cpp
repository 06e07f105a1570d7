/*
 * Builds the floor's stations from the plan and answers lookups over them. For each spot the
 * constructor reads the unlocked level, adds the station, lets it furnish itself and, where it is
 * newly unlocked, gives it a badge. The lookups scan one flat list, ordered by group and then by
 * index, so a lower index wins where several stations fit.
 */
#include "hospital/floor/Stations.h"

#include <algorithm>

#include "character/Character.h"
#include "hospital/floor/Floor.h"
#include "hospital/floor/Room.h"
#include "hospital/floor/Signs.h"

namespace wardrun {
namespace {

// Neighbours that are new together and stand closer than a badge is wide, as waiting chairs do,
// wear smaller badges.
constexpr RaysFit kCrowdedFit{.badgeScale = 0.65};

Build<Station> makeStation(Floor& floor, const StationGroup& group, int index, int level) {
  if (group.kind == floor.plan().rooms.kind) return make<Room>(floor, group, index, level);
  // The top level shows picture 2; lower levels, the locked 0 among them, show picture 1.
  return make<Station>(numbered(group.picture, level == kMaxStationLevel ? 2 : 1), group, index,
                       level);
}

void addEmptySpace(Floor& floor, const StationGroup& group, const StationSpot& spot) {
  const FloorPlan& plan = floor.plan();
  const char* picture = group.kind == plan.rooms.kind ? "CommonEmptySpace_Door.png"
                        : group.kind == plan.bedKind  ? "CommonEmptySpace_bed.png"
                                                      : "CommonEmptySpace_Chair.png";
  // With kOwnZ the marker takes the spot's z. In the surgery plan, locked bed 0 at {415, 370} with
  // offset {0, 20} gets it at {415, 390}, z 15.
  const auto [offset, z] = group.emptySpace;
  floor.add(sprite(picture)
                .at(spot.position + offset)
                .anchored(kFoot)
                .z(z == StationGroup::kOwnZ ? spot.z : z)
                .still());
}

template <class Predicate>
Station* firstThat(const std::vector<Station*>& stations, Predicate fits) {
  const auto found = std::ranges::find_if(stations, fits);
  return found == stations.end() ? nullptr : *found;
}

}  // namespace

Stations::Stations(Floor& floor) {
  const HospitalData& hospital = floor.plan().data;
  for (const StationGroup& group : floor.plan().stations) {
    const std::string_view type = hospital.stationType(group.kind);
    const auto willBeNew = [&](int index) {
      return index < std::ssize(group.spots) && hospital.getLevel(type, index) > 0 &&
             hospital.getItemIntro(type, index) == kNewlyUnlocked;
    };
    const auto nearNext = [&](int index) {
      return index + 1 < std::ssize(group.spots) &&
             badgesWouldMeet(group.spots[index].position, group.spots[index + 1].position);
    };
    // The badge's size depends on both neighbours, so the loop looks back through previousIsNew
    // and ahead through willBeNew. If chairs 0 and 1 are new and close, 0 shrinks because of 1,
    // and 1 because of 0.
    bool previousIsNew = false;
    for (int index = 0; index < std::ssize(group.spots); ++index) {
      const int level = hospital.getLevel(type, index);
      if (level == 0) addEmptySpace(floor, group, group.spots[index]);
      // Locked stations are added as well, so find can reach them by their index in the plan.
      Station* station = floor.add(makeStation(floor, group, index, level));
      station->furnish(floor);
      const bool isNew = level > 0 && takeIntro(hospital, type, index);
      if (isNew) {
        const bool crowded =
            (previousIsNew && nearNext(index - 1)) || (willBeNew(index + 1) && nearNext(index));
        AddRaysToItem(*station, crowded ? kCrowdedFit : RaysFit{});
      }
      previousIsNew = isNew;
      stations_.push_back(station);
    }
  }
}

Station* Stations::find(int kind, int index) const {
  return firstThat(stations_, [&](Station* s) { return s->kind() == kind && s->index() == index; });
}

Station* Stations::firstFree(int kind) const {
  return firstThat(stations_, [&](Station* s) { return s->kind() == kind && s->isFree(); });
}

Station* Stations::heldBy(const Character& patient) const {
  return firstThat(stations_,
                   [&](Station* s) { return s->details().customerTag == patient.tag(); });
}

}  // namespace wardrun
