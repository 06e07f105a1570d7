// What becomes of a patient who reaches a station of the current hospital.
#pragma once

#include "character/CharacterIds.h"

namespace wardrun {

enum class Place { kElsewhere, kWaitingChair, kChair, kCouch, kBed, kCashCounter };

Place placeOf(int stationKind);
// How a patient sits, lies or stands there.
Angle angleAt(Place place, int stationIndex);
// From the patient to where a bonus is announced.
Vec2 bonusOffset(Place place, int stationIndex);
// Whether the thought bubble hangs to the side there.
bool hasSideBubble(int stationKind);

}  // namespace wardrun
