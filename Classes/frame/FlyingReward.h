// How a reward reaches its counter: three icons hop up and fly there, and the number counts along.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace wardrun {

inline constexpr std::string_view kCoinPicture = "CommonCoinOnDesk.png";
// The draw order of the first icon and of the bursts; the other icons follow just beneath.
inline constexpr int kRewardZ = 100;

// Points are in the space of the node that the icons are added to. Any callback may be empty.
struct RewardFlight {
  std::string_view picture = kCoinPicture;
  Vec2 from;
  Vec2 to;
  // Above 0, the icons fly over every popup.
  int globalZ = 0;
  Callback onTakeOff;
  Callback onFirstLanding;
  // About 1.65 s after the start. It never runs if the parent goes first, so whatever must not be
  // lost is stored before the flight.
  Callback onLastLanding;
};

// Plays the sounds of the start and of the first landing too.
void flyReward(Node& parent, const RewardFlight& flight);

// One of the two showers of coins, at random.
void burstCoins(Node& parent, Vec2 position);
// The sparkling trail behind a flying icon.
void addTrail(Node& icon);

// For labels only: shows every whole number from `from` to `to`, up or down, at an even pace.
ActionPtr countFromTo(double seconds, int from, int to,
                      std::function<std::string(int)> format = {});

}  // namespace wardrun
