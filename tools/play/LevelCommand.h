// Opens a level's intro without the road through the menus.
#pragma once

#include "frame/Progress.h"
#include "tools/play/Driver.h"

namespace wardrun {

// Whether or not the level is reached, and with the energy and the power-up that PLAY needs. When
// it returns, the level is set up and the intro takes taps.
void openLevelIntro(Driver& driver, int hospital, int level, PowerUpId powerUp = kNoPowerUp);

}  // namespace wardrun
