// The colours of text that several screens share, so that a title reads alike wherever it stands.
#pragma once

#include "engine/Color.h"

namespace wardrun {

// Titles and captions on the cream boards of popups.
inline constexpr Color kDarkRed{119, 16, 16};
// The goal of a level and a power-up's name, slightly see-through.
inline constexpr Color kRust{193, 47, 0, 225};

}  // namespace wardrun
