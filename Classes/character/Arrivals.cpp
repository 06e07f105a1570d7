/*
 * Works out what sort of place a station is, and from that how a patient is posed there and where
 * a bonus is announced. One table pairs each hospital with its station kinds, so a kind has a
 * meaning only together with Running_View. A caller takes the result of placeOf to angleAt and
 * bonusOffset, while hasSideBubble goes by the kind itself.
 */
#include "character/Arrivals.h"

#include "frame/Globals.h"
#include "frame/HospitalIds.h"

namespace wardrun {
namespace {

// This bed stands the other way round.
constexpr int kMirroredBed = 1;

struct Station {
  HospitalId hospital;
  int kind;
  Place place;
};

// clang-format off
constexpr Station kStations[] = {
    {kGeneral, general::kBed,         Place::kBed},
    {kGeneral, general::kPinkChair,   Place::kChair},
    {kGeneral, general::kYellowChair, Place::kChair},
    {kGeneral, general::kCashCounter, Place::kCashCounter},
    {kDentist, dentist::kYellowChair, Place::kCouch},
    {kDentist, dentist::kPurpleChair, Place::kChair},
    {kDentist, dentist::kPinkChair,   Place::kChair},
    {kDentist, dentist::kXrayChair,   Place::kChair},
    {kDentist, dentist::kCashCounter, Place::kCashCounter},
    {kSurgery, surgery::kPurpleChair, Place::kChair},
    {kSurgery, surgery::kPinkChair,   Place::kChair},
    {kSurgery, surgery::kBed,         Place::kBed},
    {kSurgery, surgery::kRoundChair,  Place::kChair},
    {kSurgery, surgery::kCashCounter, Place::kCashCounter},
};
// clang-format on

}  // namespace

// The waiting chair is tested before the table, so it counts in whichever hospital is running. A
// kind with no row for that hospital gives kElsewhere.
Place placeOf(int stationKind) {
  if (stationKind == kWaitingChair) return Place::kWaitingChair;
  for (const Station& station : kStations) {
    if (station.hospital == Running_View && station.kind == stationKind) return station.place;
  }
  return Place::kElsewhere;
}

Angle angleAt(Place place, int stationIndex) {
  switch (place) {
    case Place::kWaitingChair:
    case Place::kChair: return kSittingAngle;
    case Place::kCouch: return kCrossAngle;
    case Place::kBed: return stationIndex == kMirroredBed ? kLyingMirroredAngle : kLyingAngle;
    default: return kFrontAngle;
  }
}

// The bonus goes to one side of a bed: index 1 gives {50, 50}, any other index {-50, 50}.
Vec2 bonusOffset(Place place, int stationIndex) {
  if (place != Place::kBed) return {0, 150};
  return {stationIndex == kMirroredBed ? 50 : -50, 50};
}

bool hasSideBubble(int stationKind) {
  return Running_View == kDentist &&
         (stationKind == dentist::kPurpleChair || stationKind == dentist::kPinkChair);
}

}  // namespace wardrun
