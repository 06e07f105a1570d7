/*
 * Turns the figures of one level into the globals that describe it. The unlocked activities and a
 * possible first lesson go into a random draw; each patient's draw becomes a list of steps, while
 * the same activities pooled together yield the repeat target, the coin target and the time. Those
 * three are worked out from activities and not from steps, because steps also contain station
 * kinds. `Running_View`, `WhichLevel` and the chosen power-up must be set beforehand, because the
 * figures are looked up by them.
 */
#include "hospital/LevelSetup.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Store.h"
#include "frame/HospitalData.h"
#include "hospital/PatientDraw.h"

namespace wardrun {
namespace {

// From the next level on, a minute is taken off the time.
constexpr int kLastLeisurelyLevel = 5;
// What a patient with several activities is expected to save outside the general hospital.
constexpr float kSecondsSavedPerQuota = 10;
constexpr int kNoStation = 0;

// The hospital is part of the key, so an activity number used in two hospitals is taught once in
// each.
std::string hintKey(int activity) {
  return fmt::format("IsHintDoneForActivity_{}_{}", Running_View, activity);
}

std::vector<int> unlockedActivities(const HospitalData& hospital) {
  std::vector<int> unlocked;
  for (const ActivityRow& row : hospital.table().activities) {
    if (hospital.getActivityUnlockLevel(row.id) > WhichLevel) continue;
    logDebug("UnlockActivityList.at({}) : {}", unlocked.size(), row.id);
    unlocked.push_back(row.id);
  }
  return unlocked;
}

std::optional<int> getHintActivity(const HospitalData& hospital, const std::vector<int>& unlocked) {
  for (const int activity : unlocked) {
    // Only an activity that opens on exactly this level qualifies, so a later level does not make
    // up for a missed lesson. If two open together, the first in table order is taught and the
    // second waits for a set-up after `setHintDone`.
    if (hospital.getActivityUnlockLevel(activity) == WhichLevel && !isHintDone(activity)) {
      return activity;
    }
  }
  return std::nullopt;
}

// The most frequent activity; of equals, the one that comes first.
void storeActivityTarget(const HospitalData& hospital, const std::vector<int>& activities) {
  const auto frequency = [&](int activity) {
    return static_cast<int>(std::ranges::count(activities, activity));
  };
  // Needs at least one activity, as the maximum of an empty range is undefined. Repeats across
  // patients count: for A, B, B the favourite is B with a target of 2.
  const int favourite = std::ranges::max(activities, {}, frequency);
  std::vector<int> counted;
  for (const int activity : activities) {
    if (std::ranges::count(counted, activity) > 0) continue;
    counted.push_back(activity);
    logDebug("{} : {}", activity, frequency(activity));
  }
  logDebug("Max : {} : {}", favourite, frequency(favourite));
  hospital.setActivityTarget(favourite, frequency(favourite));
}

// The prices, with an allowance for tips and one for bonuses, less a margin.
int coinTarget(const HospitalData& hospital, const std::vector<int>& activities) {
  int coins = 0;
  for (const int activity : activities) {
    const int price = hospital.getActivityCoin(activity);
    // Each share is cut to whole coins by itself: a price of 50 gives 50 + 10 + 7 = 67. Two of
    // them make 134, and the margin of 6 leaves 128.
    coins += price + price * 20 / 100 + price * 15 / 100;
  }
  return coins - coins * 5 / 100;
}

int levelSeconds(const HospitalData& hospital, const LevelFigures& level,
                 const std::vector<int>& activities) {
  int seconds = 0;
  for (const int activity : activities) {
    seconds += static_cast<int>(hospital.getActivityPatience(activity));
    logDebug("LevelTotalSeconds add : {}", seconds);
  }
  const bool isGeneral = hospital.table().id == kGeneral;
  const float interval = hospital.getCustomerEntryInterval();
  const auto [two, three, four] = level.quotas;
  // Each planned patient with several activities shortens the time once, whatever their number.
  // Quotas of 8, 0 and 0 outside the general hospital take off 80 seconds, and from level 6 on
  // another 60 go.
  seconds -= static_cast<int>(isGeneral ? interval : kSecondsSavedPerQuota) * (two + three + four);
  if (WhichLevel > kLastLeisurelyLevel) seconds -= 60;

  // Here the goal needs every patient, so there must be time for them all to arrive.
  if (isGeneral && level.goal == kGoalLoseNoPatient) {
    seconds = std::max(seconds, static_cast<int>(interval) * level.patients);
  }
  return seconds;
}

// Whether the activities of each level leave at least one for every patient with only one.
void checkLevelFigures() {
  // This only logs and changes nothing. Level 30 plans 7, 5 and 5 patients with several
  // activities, who use 14 + 15 + 20 = 49 of the 65 and leave 16.
  for (int index = 0; index < kLevelCount; ++index) {
    const LevelFigures level = levelFigures(Running_View, index + 1);
    const auto [two, three, four] = level.quotas;
    const int left = level.activities - (2 * two + 3 * three + 4 * four);
    if (left < 0) {
      logDebug("LevelTotalActivity.at({}) : {} - Danger", index, left);
      logDebug("ORGNL LevelTotalActivity.at({}) : {} ", index, level.activities);
      logDebug("ONE - {} : TWO - {} : THREE - {} : FOUR - {}", left, two, three, four);
    } else {
      logDebug("LevelTotalActivity.at({}) : {} - Fine", index, left);
      logDebug("{} = ONE - {} : TWO - {} : THREE - {} : FOUR - {}", level.activities, left, two,
               three, four);
    }
  }
}

bool isRoom(const HospitalTable& hospital, int kind) {
  // The kind must be in the hospital's table, because the search result is used without a test for
  // the end.
  return std::ranges::find(hospital.stations, kind, &StationRow::kind)->furniture ==
         Furniture::kRoom;
}

}  // namespace

void setupLevel() {
  const HospitalData& hospital = currentHospital();
  hospital.AutoUnlock();

  checkLevelFigures();
  const LevelFigures level = levelFigures(Running_View, WhichLevel, getPowerUpGoingToUse());
  const std::vector<int> unlocked = unlockedActivities(hospital);
  const std::optional<int> lesson = getHintActivity(hospital, unlocked);
  isHintAvailable = lesson.has_value();
  if (lesson) SelectedHintActivity = *lesson;

  std::vector<int> allActivities;
  // Steps are appended below, so those of the previous level have to go first.
  PatientActivity.clear();
  const std::vector<std::vector<int>> drawn = PrepeateAllPatientData(level, unlocked, lesson);
  for (std::size_t patient = 0; patient < drawn.size(); ++patient) {
    for (std::size_t index = 0; index < drawn[patient].size(); ++index) {
      logDebug("PatientActivityTemp[{}] - {} : {}", patient, index, drawn[patient][index]);
    }
  }
  for (const std::vector<int>& activities : drawn) {
    const std::vector<int>& steps =
        PatientActivity.emplace_back(generateFinalActivitySteps(hospital.table(), activities));
    for (std::size_t index = 0; index < steps.size(); ++index) {
      logDebug("PatientActivity[{}].at({}) : {}", PatientActivity.size() - 1, index, steps[index]);
    }
    allActivities.insert(allActivities.end(), activities.begin(), activities.end());
  }
  storeActivityTarget(hospital, allActivities);
  LevelTotalPatientCount = level.patients;
  LevelCoinTarget = coinTarget(hospital, allActivities);
  LevelTotalSeconds = levelSeconds(hospital, level, allActivities);
  LevelGoalSelected = level.goal;
}

bool isHintDone(int activity) {
  return store().getBool(hintKey(activity));
}

void setHintDone(int activity) {
  store().setBool(hintKey(activity), true);
}

std::vector<int> generateFinalActivitySteps(const HospitalTable& hospital,
                                            const std::vector<int>& activities) {
  const bool isGeneral = hospital.id == kGeneral;
  std::vector<int> steps;
  // The kind of station at which the patient could stay for its next activity.
  int seatedAt = kNoStation;
  for (const int activity : activities) {
    const int kind =
        std::ranges::find(hospital.activities, activity, &ActivityRow::id)->stationKind;
    if (isRoom(hospital, kind)) {
      // A room runs by itself, so going there and being treated are one step.
      steps.push_back(isGeneral ? kind : activity);
      seatedAt = kNoStation;
      continue;
    }
    // The exchange records the new seat and yields the old one, so a station is named only when it
    // changes: activities A and B at station 3 and C at station 4 give 3, A, B, 4, C.
    if (std::exchange(seatedAt, kind) != kind) steps.push_back(kind);
    steps.push_back(activity);
    if (isGeneral && activity == general::kFeverCheck) {
      // After the bag step the patient no longer counts as seated, so a next activity at the same
      // station names that station again.
      steps.push_back(general::kFeverBag);
      seatedAt = kNoStation;
    }
  }
  return steps;
}

}  // namespace wardrun
