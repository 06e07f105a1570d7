/*
 * Draws the sizes first and the activities afterwards. Whole sets of sizes are redrawn until they
 * add up to the level's total; then each patient is filled with random unlocked activities. Both
 * steps retry without limit, so the total must be reachable, and at least as many activities must
 * be unlocked as one patient can need.
 */
#include "hospital/PatientDraw.h"

#include <algorithm>

#include "engine/Random.h"

namespace wardrun {
namespace {

bool takePlace(int& places) {
  if (places <= 0) return false;
  --places;
  return true;
}

// Moving up to a larger size costs one of its places besides the one taken.
bool moveUpTo(int& places) {
  // With two places left the patient moves up and none remain; with one left, that one is spent
  // and the patient does not move up.
  if (!takePlace(places)) return false;
  return takePlace(places);
}

// Some levels hit their total only once in tens of thousands of passes, so a pass draws nothing
// but the sizes.
std::vector<int> drawSizes(const LevelFigures& level, bool hasLesson) {
  std::vector<int> sizes(level.patients, 1);
  const int firstDrawn = hasLesson ? 1 : 0;
  for (int total = 0; total != level.activities;) {
    // A failed pass has used up places, so each pass starts with a new filter. Level 10 needs 24
    // activities from 16 patients: exactly eight of them must get two, out of nine places.
    QuotaFilter filter(level.quotas);
    total = firstDrawn;
    for (int patient = firstDrawn; patient < level.patients; ++patient) {
      sizes[patient] = filter.filterActivity(randomBelow(level.maxPerPatient) + 1);
      total += sizes[patient];
    }
  }
  return sizes;
}

int getRandomUnlockActivity(const std::vector<int>& unlocked, const std::vector<int>& taken,
                            int lastFirstActivity) {
  while (true) {
    const int activity = unlocked[randomBelow(static_cast<int>(unlocked.size()))];
    // With a single unlocked activity neighbours have to share it, or this loop would not end.
    const bool repeats = unlocked.size() > 1 && activity == lastFirstActivity;
    if (!repeats && std::ranges::find(taken, activity) == taken.end()) return activity;
  }
}

}  // namespace

int QuotaFilter::filterActivity(int wanted) {
  // Moving down costs one place and moving up two; a wish for one activity is granted without
  // touching the places.
  switch (wanted) {
    case 4:
      if (takePlace(four_)) return 4;
      if (takePlace(two_)) return 2;
      return takePlace(three_) ? 3 : 1;
    case 3:
      if (takePlace(three_)) return 3;
      if (takePlace(two_)) return 2;
      return moveUpTo(four_) ? 4 : 1;
    case 2:
      if (takePlace(two_)) return 2;
      if (moveUpTo(three_)) return 3;
      return moveUpTo(four_) ? 4 : 1;
    default: return wanted;
  }
}

std::vector<std::vector<int>> PrepeateAllPatientData(const LevelFigures& level,
                                                     const std::vector<int>& unlocked,
                                                     std::optional<int> lesson) {
  const std::vector<int> sizes = drawSizes(level, lesson.has_value());
  std::vector<std::vector<int>> patients(sizes.size());
  if (lesson) patients.front() = {*lesson};
  int lastFirstActivity = lesson.value_or(0);
  for (std::size_t index = 0; index < patients.size(); ++index) {
    std::vector<int>& activities = patients[index];
    while (std::ssize(activities) < sizes[index]) {
      activities.push_back(getRandomUnlockActivity(unlocked, activities, lastFirstActivity));
      lastFirstActivity = activities.front();
    }
  }
  return patients;
}

}  // namespace wardrun
