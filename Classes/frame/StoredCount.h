// Stored numbers that stay within bounds whatever the save holds, so that the game can add two of
// them without overflow.
#pragma once

#include <cstdint>
#include <string_view>

namespace wardrun {

inline constexpr int kLargestCount = 999'999'999;

int storedCount(std::string_view key, int lowest = -kLargestCount, int highest = kLargestCount);
void addToCount(std::string_view key, std::int64_t amount);

}  // namespace wardrun
