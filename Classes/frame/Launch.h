// What a launch does to the stored progress before the first screen shows.
#pragma once

namespace wardrun {

// The day of the month on which the daily reward was last shown.
inline constexpr char kDailyRewardDayKey[] = "ChangeDailyReward";

// Sets up a new player, starts a new day where one has begun, and sets `isFirstInstall` and
// `LanguageID` from the store.
void prepareProgress();

}  // namespace wardrun
