// The small signs by which a floor answers a tap or points out what is new.
#pragma once

#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace wardrun {

// A picture's name, from a pattern with braces for its number.
std::string numbered(std::string_view pattern, int number);

// A tick starts hidden, and shows while the doctor is on her way to the thing that it stands on.
// Its picture is kept ready meanwhile.
Build<Sprite> rightMark();
void showRightMark(Node& mark);

void addWrongSign(Node& floor, Vec2 position);
// A flat label pops up and rises.
ActionPtr popUpAndRise();

// How the rays and the "NEW" badge fit an item, from its middle.
struct RaysFit {
  float raysDrop = 0;
  float raysScale = 1;
  float badgeRise = 50;
  float badgeScale = 1;
};
void AddRaysToItem(Node& item, const RaysFit& fit);
// Whether full-size badges over things standing at these two points would touch.
bool badgesWouldMeet(Vec2 one, Vec2 other);
void removeAllUnlockRays(Node& floor);

class HospitalData;
// Says whether an item has just been unlocked, which it says only once.
bool takeIntro(const HospitalData& hospital, std::string_view type, int index);

}  // namespace wardrun
