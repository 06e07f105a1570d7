#include "frame/Launch.h"

#include <fmt/core.h>

#include "engine/Store.h"
#include "frame/DailyCounters.h"
#include "frame/HospitalData.h"
#include "frame/Progress.h"

namespace wardrun {
namespace {

constexpr char kInstalledKey[] = "FirstInstall";
constexpr int kVideoFlags = 30;
constexpr std::string_view kDayKeys[] = {"CurrentDay", "ResetDailyChallenge",
                                         "ChangeDailyChallenge", kDailyRewardDayKey};

void clearVideoFlags() {
  for (int item = 1; item <= kVideoFlags; ++item)
    store().setBool(fmt::format("Item{}", item), false);
}

void install() {
  store().setBool(kInstalledKey, true);
  writeStartingProgress();
  for (int hospital = 1; hospital <= kHospitalCount; ++hospital) hospitalData(hospital).Init();
  store().setInt("WhichLanguageSelected", 0);
  // The first daily reward comes tomorrow.
  turnDay(kDailyRewardDayKey);
}

}  // namespace

void prepareProgress() {
  store().setFloat("Scale_Ratio", 1);
  store().setBool("Ad_Gravity_Bottom", true);
  for (const std::string_view key : kDayKeys) dateTheDay(key);
  if (turnDay("CurrentDay")) clearVideoFlags();
  if (!store().getBool(kInstalledKey)) install();
  // The reward stays due until it has been shown, however often the game is launched that day.
  isFirstInstall = isToday(kDailyRewardDayKey);
  CommonInit();
}

}  // namespace wardrun
