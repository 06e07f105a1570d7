// What the reward popups share: paying and the turning rays.
#pragma once

#include <string_view>

#include "engine/Sprite.h"
#include "menus/Currency.h"

namespace wardrun {

// Pays through the top panel of the menu screen that `source` is on, with icons that fly from
// `source`. Where there is no such screen, as over a paused level, it pays straight into the store.
void payReward(const Node& source, Currency currency, int amount);

// Rays that turn for ever behind the node that they are added to.
Build<Sprite> turningRays(std::string_view picture, double secondsPerTurn);

}  // namespace wardrun
