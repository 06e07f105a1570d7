// Finds a thought bubble a place on a crowded floor.
#pragma once

#include <span>

#include "engine/Geometry.h"

namespace wardrun {

// Where to centre a circle so that it lies in the window and overlaps neither `head` nor any
// obstacle: at `wish` if that will do, else as near as may be to both `wish` and `head`. Where
// there is no such place, it overlaps as little as it can.
Vec2 findClearing(Vec2 wish, float radius, const Rect& head, std::span<const Rect> obstacles);

}  // namespace wardrun
