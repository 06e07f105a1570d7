// The three hospitals' floors, which differ only in their plans.
#pragma once

#include "engine/Scene.h"

namespace wardrun {

// A scene that plays the level which has been set up, on the floor of that `HospitalId`.
Build<Scene> createFloorScene(int hospital);

}  // namespace wardrun
