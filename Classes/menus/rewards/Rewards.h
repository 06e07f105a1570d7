// What the reward popups share: paying, the video that buys a second pick, and the turning rays.
#pragma once

#include <string>
#include <string_view>

#include "engine/Sprite.h"
#include "menus/Currency.h"

namespace wardrun {

// Pays through the top panel of the menu screen that `source` is on, with icons that fly from
// `source`. Where there is no such screen, as over a paused level, it pays straight into the store.
void payReward(const Node& source, Currency currency, int amount);

// Shows a rewarded video, and calls `watched` once the host has set the stored `flag` for it.
void askForVideo(Node& asker, const std::string& flag, Callback watched);
void stopWaitingForVideo(Node& asker);

// Rays that turn for ever behind the node that they are added to.
Build<Sprite> turningRays(std::string_view picture, double secondsPerTurn);

}  // namespace wardrun
