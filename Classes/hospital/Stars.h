// When a level's stars are earned, and what each of them pays the first time.
#pragma once

#include <array>

#include "frame/Progress.h"

namespace wardrun {

// In per cent of the coin target.
inline constexpr std::array<float, kMaxStars> kStarMarks{50, 75, 100};

// The coins of each star; 0 for one that was not earned. The third takes whatever the level
// brought beyond the other two.
std::array<int, kMaxStars> starCoins(int stars, int coins, int coinTarget);

}  // namespace wardrun
