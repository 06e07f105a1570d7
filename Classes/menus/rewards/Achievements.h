// The lifetime goals of each hospital, and how far the player has come with them.
#pragma once

#include <string_view>
#include <vector>

namespace wardrun {

struct Achievement {
  // The two texts are translation keys.
  std::string_view title;
  int coins;
  int diamonds;
  int target;
  // An activity, or one of the hospital's other lifetime counters.
  int counter;
  std::string_view banner;
  // At most the target.
  int progress = 0;

  bool isComplete() const { return progress >= target; }
};

// Those of `Running_View` as they stand now. An achievement's index is the row number that its
// flags are stored under; row 0 is the hardest, at the bottom of the list.
std::vector<Achievement> getAchievmentData();

}  // namespace wardrun
