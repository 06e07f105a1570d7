/*
 * Looks up a level's row and derives from the level number and its patients how many of them are
 * planned to have several activities. Levels and hospitals count from 1, so both lose one when
 * they index the table, and both must lie within it.
 */
#include "hospital/LevelTable.h"

namespace wardrun {
namespace {

// Each brings one activity, so the same number is added to both totals.
constexpr int kExtraPatients = 2;

struct LevelRow {
  int patients[kHospitalCount];
  int activities[kHospitalCount];
  int maxPerPatient;
  Goal goal;
};

// The triples are for the general, the dentist and the surgery hospital.
// clang-format off
constexpr LevelRow kLevels[kLevelCount] = {
    // patients    activities    most goal
    {{ 3,  3,  3}, { 3,  3,  3}, 1,   kGoalEarnCoins},       // 1
    {{ 5,  5,  5}, { 5,  5,  5}, 1,   kGoalEarnCoins},       // 2
    {{ 7,  7,  7}, { 7,  7,  7}, 1,   kGoalLoseNoPatient},   // 3
    {{ 8,  8,  8}, { 8,  8,  8}, 1,   kGoalRepeatActivity},  // 4
    {{10, 10, 10}, {10, 10, 10}, 1,   kGoalFinishInTime},    // 5
    {{12, 12, 12}, {12, 12, 12}, 1,   kGoalLoseNoPatient},   // 6
    {{12, 12, 12}, {12, 12, 12}, 1,   kGoalEarnCoins},       // 7
    {{13, 13, 13}, {13, 13, 13}, 1,   kGoalFinishInTime},    // 8
    {{14, 14, 14}, {14, 14, 14}, 1,   kGoalKeepTools},       // 9
    {{16, 16, 16}, {24, 24, 24}, 2,   kGoalRepeatActivity},  // 10
    {{16, 16, 16}, {24, 24, 24}, 2,   kGoalFinishInTime},    // 11
    {{17, 17, 17}, {25, 25, 25}, 2,   kGoalLoseNoPatient},   // 12
    {{18, 18, 18}, {27, 27, 27}, 2,   kGoalEarnCoins},       // 13
    {{18, 19, 18}, {26, 29, 28}, 2,   kGoalRepeatActivity},  // 14
    {{20, 20, 20}, {30, 30, 30}, 2,   kGoalKeepTools},       // 15
    {{21, 21, 21}, {30, 30, 30}, 2,   kGoalRepeatActivity},  // 16
    {{22, 22, 22}, {34, 34, 34}, 2,   kGoalFinishInTime},    // 17
    {{24, 24, 24}, {34, 34, 34}, 2,   kGoalKeepTools},       // 18
    {{26, 26, 26}, {37, 35, 35}, 3,   kGoalEarnCoins},       // 19
    {{26, 26, 26}, {40, 37, 37}, 3,   kGoalLoseNoPatient},   // 20
    {{27, 27, 27}, {42, 38, 40}, 3,   kGoalKeepTools},       // 21
    {{27, 27, 27}, {46, 40, 41}, 3,   kGoalRepeatActivity},  // 22
    {{27, 27, 27}, {46, 40, 40}, 3,   kGoalFinishInTime},    // 23
    {{28, 28, 28}, {48, 45, 45}, 3,   kGoalLoseNoPatient},   // 24
    {{28, 28, 28}, {52, 52, 52}, 4,   kGoalEarnCoins},       // 25
    {{30, 30, 30}, {50, 52, 52}, 4,   kGoalEarnCoins},       // 26
    {{31, 31, 31}, {50, 53, 53}, 4,   kGoalKeepTools},       // 27
    {{32, 32, 32}, {51, 54, 54}, 4,   kGoalRepeatActivity},  // 28
    {{33, 33, 33}, {52, 56, 56}, 4,   kGoalLoseNoPatient},   // 29
    {{35, 35, 35}, {65, 65, 65}, 4,   kGoalFinishInTime},    // 30
};
// clang-format on

Quotas quotasOf(int level, int patients) {
  // Below level 10 each row allows one activity per patient, so no larger size is planned.
  if (level < 10) return {};
  if (level <= 20) return {patients / 2};
  // Level 21 has 27 patients, so 6 are planned with two and 6 with three.
  if (level <= 25) return {patients / 4, patients / 4};
  // Whole-number division drops the rest, and multiplying first keeps the 15 percent from becoming
  // 0. For 30 patients this gives 6, 4 and 4; for 35 it gives 7, 5 and 5.
  return {patients / 5, patients * 15 / 100, patients * 15 / 100};
}

}  // namespace

LevelFigures levelFigures(int hospital, int level, PowerUpId powerUp) {
  const LevelRow& row = kLevels[level - 1];
  // The quotas are taken from the patients before the extra. With `kMorePatients`, level 10 of the
  // general hospital becomes 18 patients with 26 activities, while its quota stays at 16 / 2 = 8
  // patients with two.
  const int patients = row.patients[hospital - 1];
  const int extra = powerUp == kMorePatients ? kExtraPatients : 0;
  return {.patients = patients + extra,
          .activities = row.activities[hospital - 1] + extra,
          .maxPerPatient = row.maxPerPatient,
          .quotas = quotasOf(level, patients),
          .goal = row.goal};
}

}  // namespace wardrun
