// The random part of a level: how many activities each patient needs, and which.
#pragma once

#include <optional>
#include <vector>

#include "hospital/LevelTable.h"

namespace wardrun {

// Hands out the places for patients with several activities. Each size has one place more than
// its quota; a patient who finds its own size taken is offered another.
class QuotaFilter {
 public:
  explicit QuotaFilter(Quotas quotas)
      : two_(quotas.two + 1), three_(quotas.three + 1), four_(quotas.four + 1) {}

  // How many activities a patient who drew `wanted` really gets.
  int filterActivity(int wanted);

 private:
  // The places left.
  int two_;
  int three_;
  int four_;
};

// Each patient's activities, which add up to the level's total. With a `lesson`, that is all the
// first patient needs. Nobody needs one twice, and neighbours start with different ones.
std::vector<std::vector<int>> PrepeateAllPatientData(const LevelFigures& level,
                                                     const std::vector<int>& unlocked,
                                                     std::optional<int> lesson);

}  // namespace wardrun
