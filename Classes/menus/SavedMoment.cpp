/*
 * Writes the parts of the local time under six keys and turns them back into a point in time, so
 * that a wait can be measured across runs of the game.
 */
#include "menus/SavedMoment.h"

#include <algorithm>

#include "engine/Store.h"
#include "engine/WallClock.h"
#include "frame/StoredCount.h"

namespace wardrun {
namespace {

constexpr int kCalendarBase = 1900;

}  // namespace

void SavedMoment::saveNow() const {
  const std::tm now = localTime();
  store().setInt(year, now.tm_year + kCalendarBase);
  store().setInt(month, now.tm_mon);
  store().setInt(day, now.tm_mday);
  store().setInt(hour, now.tm_hour);
  store().setInt(minute, now.tm_min);
  store().setInt(second, now.tm_sec);
}

int SavedMoment::secondsSince() const {
  std::tm then = localTime();
  // A save that holds no year is taken to be of this one.
  if (const int saved = storedCount(year, 0, 9999)) then.tm_year = saved - kCalendarBase;
  then.tm_mon = storedCount(month, 0, 11);
  then.tm_mday = storedCount(day, 1, 31);
  then.tm_hour = storedCount(hour, 0, 23);
  then.tm_min = storedCount(minute, 0, 59);
  then.tm_sec = storedCount(second, 0, 60);
  // Lets mktime work out daylight saving for the saved date; today's flag could shift a moment
  // from the other half of the year by an hour.
  then.tm_isdst = -1;

  const double elapsed = std::difftime(wallTime(), std::mktime(&then));
  if (elapsed < 0) saveNow();
  return static_cast<int>(std::clamp<double>(elapsed, 0, kLargestCount));
}

}  // namespace wardrun
