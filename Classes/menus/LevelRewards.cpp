/*
 * Looks up, in one table row a hospital, which levels hold a surprise gift and which bring a new
 * tool. Both questions go through currentRewards(), so the answers change with Running_View.
 */
#include "menus/LevelRewards.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "frame/Progress.h"

namespace wardrun {
namespace {

struct NewTool {
  int level;
  int picture;
};

struct Rewards {
  std::vector<int> surpriseLevels;
  std::string_view toolPrefix;
  std::vector<NewTool> tools;
};

// clang-format off
const Rewards kRewards[kHospitalCount] = {
    {{2, 8, 12, 18, 21, 27}, "GH_Tool",
     {{1, 1}, {2, 3}, {4, 4}, {5, 5}, {6, 9}, {7, 6}, {8, 7}, {10, 8}, {11, 10}, {16, 11},
      {22, 12}}},
    {{2, 8, 12, 15, 25, 28}, "DH_Tool_SP",
     {{1, 1}, {3, 2}, {4, 4}, {10, 9}, {13, 5}, {14, 7}, {15, 6}, {16, 12}, {17, 8}, {19, 10},
      {27, 13}}},
    {{4, 8, 14, 19, 24, 27}, "LH_Tool_SP",
     {{1, 1}, {3, 4}, {4, 8}, {7, 2}, {9, 3}, {10, 6}, {11, 10}, {12, 11}, {14, 7}, {16, 12},
      {17, 9}, {24, 5}}},
};
// clang-format on

const Rewards& currentRewards() {
  static const Rewards kNone;
  return Running_View >= 1 && Running_View <= kHospitalCount ? kRewards[Running_View - 1] : kNone;
}

}  // namespace

bool isSurpriseWaiting(int level) {
  return std::ranges::count(currentRewards().surpriseLevels, level) > 0 &&
         !isLevelSurpriseGiven(level);
}

std::string newToolPicture(int level) {
  const Rewards& rewards = currentRewards();
  const auto tool = std::ranges::find(rewards.tools, level, &NewTool::level);
  if (tool == rewards.tools.end()) return {};
  // In the first hospital, level 6 has picture 9, which gives "GH_Tool_9_1.png".
  return fmt::format("{}_{}_1.png", rewards.toolPrefix, tool->picture);
}

}  // namespace wardrun
