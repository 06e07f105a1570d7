/*
 * Reads and writes the player's progress straight from the store, keeping no copy in memory, so a
 * getter sees what was last written. Most values kept per hospital take `Running_View` as part of
 * their key, so it must name the right hospital before the call. `LevelUp` ties several values
 * together after a win, while most other functions handle one value each. The result of the level
 * just played lies under keys without a hospital or level, so the next result overwrites it.
 */
#include "frame/Progress.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/Store.h"
#include "frame/StoredCount.h"

namespace wardrun {
namespace {

constexpr int kStartingCoins = 500;
constexpr int kStartingDiamonds = 50;
constexpr int kStartingEnergy = 100;
// The upper limit, in seconds, on the stored time to pick up a tool.
constexpr float kSlowestPick = 5;

// Players' saved values lie under these exact strings. A changed string would leave the old value
// behind unread.
constexpr char kCoinsKey[] = "GameCoin";
constexpr char kDiamondsKey[] = "GameDiamond";
constexpr char kEnergyKey[] = "GameTools";
constexpr char kMinutesLeftKey[] = "Level_Remaining_Min";
constexpr char kSecondsLeftKey[] = "Level_Remaining_Sec";
constexpr char kLevelCoinsKey[] = "_CurrentLevelGetCoin";
constexpr char kLevelCoinTargetKey[] = "_CurrentLevelGetCoinTarget";
constexpr char kLevelTipsKey[] = "_CurrentLevelGetTips";
constexpr char kLevelStarsKey[] = "_CurrentLevelGetStar";
constexpr char kLevelPatientsKey[] = "_CurrentLevelTargetCustomer";
constexpr char kLevelServedKey[] = "_CurrentLevelServedCustomer";
constexpr char kSuccessTextKey[] = "GoalSuccessMSGStr";
constexpr char kFailTextKey[] = "setGoalFailMSGStr";
constexpr char kChosenPowerUpKey[] = "PowerUpGoingToUse";
constexpr char kToolPickTimeKey[] = "ToolPickSpeedOfDoctor";

// These are followed by the hospital, and some by a further number.
constexpr char kBestStarsKey[] = "HowManyStarGetInLevelOfShop";
constexpr char kStarTotalKey[] = "StarInLevelScreenOfShop";
constexpr char kLevelReachKey[] = "LevelReachOfShop";
constexpr char kStarEffectKey[] = "setWhichLevelStarEffect";
constexpr char kSurpriseKey[] = "giveLevelSurprise";
// Marks the diamond of the success popup. It is separate from `kReachDiamondKey`, which `LevelUp`
// writes when a level is first reached.
constexpr char kDiamondPaidKey[] = "CurrentLevel_DiamondStatus";
constexpr char kReachDiamondKey[] = "LevelDiamonOfShop";
constexpr char kPowerUpUnlockKey[] = "PowerUnlockLevelOfShop";
constexpr char kAchievementTakenKey[] = "AchievmentTakenStatus";
constexpr char kAchievementShownKey[] = "AchievmentTakenNotificationShown";
constexpr char kLevelsWonKey[] = "LevelPlayedCount";

// For hospital 2, `kLevelReachKey` gives "LevelReachOfShop_2".
std::string key(std::string_view name, int hospital) {
  return fmt::format("{}_{}", name, hospital);
}

// The underscore between the numbers keeps keys apart: hospital 1 with number 12 ends in "_1_12",
// hospital 11 with number 2 in "_11_2".
std::string key(std::string_view name, int hospital, int number) {
  return fmt::format("{}_{}_{}", name, hospital, number);
}

std::string starCoinKey(int star) {
  return fmt::format("_CurrentLevelGetStar{}Coin", star);
}

std::string powerCountKey(int powerUp) {
  return fmt::format("PowerCountOf_{}", powerUp);
}

}  // namespace

int getCoin() {
  return storedCount(kCoinsKey);
}
// Makes no check of the balance, so a caller that passes a negative amount to spend coins must
// look at `getCoin` first.
void INCCoin(int amount) {
  addToCount(kCoinsKey, amount);
}

int getDiamond() {
  return storedCount(kDiamondsKey);
}
void INCDiamond(int amount) {
  addToCount(kDiamondsKey, amount);
}

int getTools() {
  return storedCount(kEnergyKey);
}
void INCTools(int amount) {
  addToCount(kEnergyKey, amount);
}
void DECTools(int amount) {
  // Widened before the minus sign, because the lowest `int` has no positive counterpart and
  // negating it would overflow.
  addToCount(kEnergyKey, -std::int64_t{amount});
}

// Raises the level's best, the hospital's star total and the reached level together. If the best
// is 1 and the win brings 3 stars, the total grows by 2 and the best becomes 3. An equal or poorer
// result changes nothing, so replaying a level cannot pile up stars.
void LevelUp(int stars) {
  const int levelIndex = WhichLevel - 1;
  const int best = getHowManyStarInPerticularLevelOfShop(levelIndex);
  if (best >= stars) return;

  incShopStar(stars - best);
  setHowManyStarInPerticularLevelOfShop(levelIndex, stars);
  // Set only after an improvement, so the map has new stars to animate.
  setWhichLevelStarEffect(levelIndex);
  // Pays once for each advance: with a reach of 4, winning level 5 pays a diamond and moves the
  // reach to 5, and a better result on level 5 later pays none.
  if (getLevelReach() < WhichLevel) {
    store().setInt(key(kReachDiamondKey, Running_View, levelIndex), 1);
    INCDiamond(1);
    setLevelReach(WhichLevel);
  }
}

int getHowManyStarInPerticularLevelOfShop(int levelIndex) {
  return storedCount(key(kBestStarsKey, Running_View, levelIndex), 0, kMaxStars);
}
// Leaves the hospital's total alone. Whoever raises a best must also add the difference through
// `incShopStar`, as `LevelUp` does.
void setHowManyStarInPerticularLevelOfShop(int levelIndex, int stars) {
  store().setInt(key(kBestStarsKey, Running_View, levelIndex), stars);
}

int getShopStar(int hospital) {
  return storedCount(key(kStarTotalKey, hospital), 0);
}
// Adds to the total of `Running_View`, whereas `getShopStar` can read that of any hospital.
void incShopStar(int stars) {
  addToCount(key(kStarTotalKey, Running_View), stars);
}

// Zero means that no level has been won yet, which is how a new player starts.
int getLevelReach() {
  return storedCount(key(kLevelReachKey, Running_View), 0, kLevelCount);
}
void setLevelReach(int level) {
  store().setInt(key(kLevelReachKey, Running_View), level);
}

int getWhichLevelStarEffect() {
  // The value is an index, not a level number, so its range ends one below `kLevelCount` and
  // starts at the mark for no effect.
  return storedCount(key(kStarEffectKey, Running_View), kNoStarEffect, kLevelCount - 1);
}
void setWhichLevelStarEffect(int levelIndex) {
  store().setInt(key(kStarEffectKey, Running_View), levelIndex);
}

bool isLevelSurpriseGiven(int level) {
  return store().getBool(key(kSurpriseKey, Running_View, level));
}
void giveLevelSurprise(int level) {
  store().setBool(key(kSurpriseKey, Running_View, level), true);
}

// The caller splits the time: 75 seconds are stored as 1 and 15.
void setCurLevel_RemainingTime(int minutes, int seconds) {
  store().setInt(kMinutesLeftKey, minutes);
  store().setInt(kSecondsLeftKey, seconds);
}
int getCurLevel_RemainingTimeMin() {
  return storedCount(kMinutesLeftKey);
}
int getCurLevel_RemainingTimeSec() {
  return storedCount(kSecondsLeftKey);
}

int getCurLevel_GetCoin() {
  return storedCount(kLevelCoinsKey);
}
void setCurLevel_GetCoin(int coins) {
  store().setInt(kLevelCoinsKey, coins);
}

int getCurLevel_GetCoinTarget() {
  return storedCount(kLevelCoinTargetKey);
}
void setCurLevel_GetCoinTarget(int coins) {
  store().setInt(kLevelCoinTargetKey, coins);
}

int getCurLevel_GetTips() {
  return storedCount(kLevelTipsKey);
}
void setCurLevel_GetTips(int tips) {
  store().setInt(kLevelTipsKey, tips);
}

int getCurLevel_GetStar() {
  return storedCount(kLevelStarsKey, 0, kMaxStars);
}
void setCurLevel_GetStar(int stars) {
  store().setInt(kLevelStarsKey, stars);
}

int getCurLevel_TargetCustomer() {
  return storedCount(kLevelPatientsKey);
}
void setCurLevel_TargetCustomer(int patients) {
  store().setInt(kLevelPatientsKey, patients);
}

int getCurLevel_ServedCustomer() {
  return storedCount(kLevelServedKey);
}
void setCurLevel_ServedCustomer(int patients) {
  store().setInt(kLevelServedKey, patients);
}

int getCurLevel_GetPerStarCoin(int star) {
  return storedCount(starCoinKey(star));
}
void setCurLevel_GetPerStarCoin(int star, int coins) {
  // Stars outside 1 to 3 are ignored, so that no stray key gets into the store.
  if (star >= 1 && star <= kMaxStars) store().setInt(starCoinKey(star), coins);
}

std::string getGoalSuccessMSG() {
  return store().getString(kSuccessTextKey);
}
void setGoalSuccessMSG(std::string text) {
  store().setString(kSuccessTextKey, std::move(text));
}

std::string getGoalFailMSG() {
  return store().getString(kFailTextKey);
}
void setGoalFailMSG(std::string text) {
  store().setString(kFailTextKey, std::move(text));
}

// The key holds no hospital, so the same level number means the same flag in all of them.
std::string levelVideoKey(int level) {
  return fmt::format("_CurrentLevelVideoStatus{}", level);
}
bool getCurLevel_VideoStatus(int level) {
  return store().getBool(levelVideoKey(level));
}
void setCurLevel_VideoStatus(int level, bool watched) {
  store().setBool(levelVideoKey(level), watched);
}

bool getCurLevel_DiamondStatus(int level) {
  return store().getBool(key(kDiamondPaidKey, Running_View, level));
}
void setCurLevel_DiamondStatus(int level, bool paid) {
  store().setBool(key(kDiamondPaidKey, Running_View, level), paid);
}

// Takes the hospital as an argument and so does not depend on `Running_View`.
int getPowerUpUnlockLevel(int hospital, int slot) {
  const int level = storedCount(key(kPowerUpUnlockKey, hospital, slot));
  logDebug("{} - {}", hospital, level);
  return level;
}
void setPowerUpUnlockLevel(int hospital, int slot, int level) {
  store().setInt(key(kPowerUpUnlockKey, hospital, slot), level);
}

// Power-ups are counted per kind and not per hospital, so a stock can be used in any of them.
int getPowerCount(int powerUp) {
  return storedCount(powerCountKey(powerUp));
}
void setPowerCount(int powerUp, int count) {
  store().setInt(powerCountKey(powerUp), count);
}

PowerUpId getPowerUpGoingToUse() {
  const int powerUp = store().getInt(kChosenPowerUpKey);
  // The range check comes before the cast, so the result is always one of the named values. A
  // stored 0 or 9 gives `kNoPowerUp`.
  return powerUp >= 1 && powerUp <= kPowerUpCount ? static_cast<PowerUpId>(powerUp) : kNoPowerUp;
}
void setPowerUpGoingToUse(int powerUp) {
  store().setInt(kChosenPowerUpKey, powerUp);
}

// The stored time is first brought into the range 0 to 5 and only then halved. A stored 8 gives 5,
// or 2.5 under `kFasterDoctor`, and a stored -1 gives 0.
float getToolPickSpeedOfDoctor() {
  // Unlike `clamp`, these take a NaN to a number.
  const float seconds = std::fmin(std::fmax(store().getFloat(kToolPickTimeKey), 0.F), kSlowestPick);
  return getPowerUpGoingToUse() == kFasterDoctor ? seconds / 2 : seconds;
}
// Expects the full time. Writing back a value read under `kFasterDoctor` would halve it a second
// time.
void setToolPickSpeedOfDoctor(float seconds) {
  store().setFloat(kToolPickTimeKey, seconds);
}

bool getAchievmentTaken(int row) {
  return store().getBool(key(kAchievementTakenKey, Running_View, row));
}
void setAchievmentTaken(int row, bool taken) {
  store().setBool(key(kAchievementTakenKey, Running_View, row), taken);
}

// Kept apart from the taken flag, so that an achievement can have been announced while its reward
// is still waiting.
bool getAchievmentNotificationShown(int row) {
  return store().getBool(key(kAchievementShownKey, Running_View, row));
}
void setAchievmentNotificationShown(int row, bool shown) {
  store().setBool(key(kAchievementShownKey, Running_View, row), shown);
}

int getLevelPlayedCount() {
  return storedCount(key(kLevelsWonKey, Running_View));
}
void incLevelPlayedCount() {
  addToCount(key(kLevelsWonKey, Running_View), 1);
}
// Names its hospital so that the count can be cleared for one that is not running, whereas the two
// functions above work on `Running_View`.
void resetLevelPlayedCount(int hospital) {
  store().setInt(key(kLevelsWonKey, hospital), 0);
}

// Overwrites the balances and reached levels whatever they hold. The launch code therefore calls
// it only while the install flag is unset.
void writeStartingProgress() {
  store().setInt(kCoinsKey, kStartingCoins);
  store().setInt(kDiamondsKey, kStartingDiamonds);
  store().setInt(kEnergyKey, kStartingEnergy);
  for (int hospital = 1; hospital <= kHospitalCount; ++hospital) {
    store().setInt(key(kLevelReachKey, hospital), 0);
  }
}

}  // namespace wardrun
