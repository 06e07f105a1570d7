#include "frame/StoredCount.h"

#include <algorithm>

#include "engine/Store.h"

namespace wardrun {

// `std::clamp` requires that `lowest` is not above `highest`.
int storedCount(std::string_view key, int lowest, int highest) {
  return std::clamp(store().getInt(key), lowest, highest);
}

void addToCount(std::string_view key, std::int64_t amount) {
  // Summed in 64 bits, then cut: 999,999,990 plus 20 stores 999,999,999.
  const auto sum =
      std::clamp<std::int64_t>(storedCount(key) + amount, -kLargestCount, kLargestCount);
  store().setInt(key, static_cast<int>(sum));
}

}  // namespace wardrun
