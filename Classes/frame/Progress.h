// The player's progress outside the hospitals' own tables: currencies, level results, power-ups
// and achievements. What is kept per hospital is that of `Running_View` unless one is named.
#pragma once

#include <string>

#include "frame/Globals.h"

namespace wardrun {

enum PowerUpId {
  kNoPowerUp = 0,
  kMorePatients = 1,
  kNoToolsNeeded = 2,
  kFasterDoctor = 3,
  kDoubleTips = 4,
  kAutoComplete = 5,
  kExtraTime = 6,
  kDoublePayments = 7,
};
inline constexpr int kPowerUpCount = 7;
inline constexpr int kPowerUpSlots = 3;

enum Goal {
  kGoalEarnCoins = 101,
  kGoalLoseNoPatient = 102,
  kGoalKeepTools = 103,
  kGoalFinishInTime = 104,
  kGoalRepeatActivity = 105,
};

inline constexpr int kMaxStars = 3;
inline constexpr int kNoStarEffect = -1;

// Currencies; "tools" are energy. A balance can go below zero: whoever spends checks it first.
int getCoin();
void INCCoin(int amount);
int getDiamond();
void INCDiamond(int amount);
int getTools();
void INCTools(int amount);
void DECTools(int amount);

// Records a win of `WhichLevel`. Only stars beyond the level's best count, and reaching a new level
// pays a diamond.
void LevelUp(int stars);

// A level's index is its number less one.
int getHowManyStarInPerticularLevelOfShop(int levelIndex);
void setHowManyStarInPerticularLevelOfShop(int levelIndex, int stars);
int getShopStar(int hospital);
void incShopStar(int stars);
// The highest level won.
int getLevelReach();
void setLevelReach(int level);
// The level whose new stars the map has yet to animate, or `kNoStarEffect`.
int getWhichLevelStarEffect();
void setWhichLevelStarEffect(int levelIndex);
bool isLevelSurpriseGiven(int level);
void giveLevelSurprise(int level);

// The result of the level just played.
void setCurLevel_RemainingTime(int minutes, int seconds);
int getCurLevel_RemainingTimeMin();
int getCurLevel_RemainingTimeSec();
int getCurLevel_GetCoin();
void setCurLevel_GetCoin(int coins);
int getCurLevel_GetCoinTarget();
void setCurLevel_GetCoinTarget(int coins);
int getCurLevel_GetTips();
void setCurLevel_GetTips(int tips);
int getCurLevel_GetStar();
void setCurLevel_GetStar(int stars);
int getCurLevel_TargetCustomer();
void setCurLevel_TargetCustomer(int patients);
int getCurLevel_ServedCustomer();
void setCurLevel_ServedCustomer(int patients);
// The coins that star 1, 2 or 3 needs.
int getCurLevel_GetPerStarCoin(int star);
void setCurLevel_GetPerStarCoin(int star, int coins);
std::string getGoalSuccessMSG();
void setGoalSuccessMSG(std::string text);
std::string getGoalFailMSG();
void setGoalFailMSG(std::string text);

// Whether the video of a level's success popup was watched, and the flag that says so.
std::string levelVideoKey(int level);
bool getCurLevel_VideoStatus(int level);
void setCurLevel_VideoStatus(int level, bool watched);
// Whether the success popup has paid its diamond for a level's first win.
bool getCurLevel_DiamondStatus(int level);
void setCurLevel_DiamondStatus(int level, bool paid);

int getPowerUpUnlockLevel(int hospital, int slot);
void setPowerUpUnlockLevel(int hospital, int slot, int level);
int getPowerCount(int powerUp);
void setPowerCount(int powerUp, int count);
PowerUpId getPowerUpGoingToUse();
void setPowerUpGoingToUse(int powerUp);

// The seconds that the doctor takes to pick up a tool; half of it under `kFasterDoctor`.
float getToolPickSpeedOfDoctor();
void setToolPickSpeedOfDoctor(float seconds);

bool getAchievmentTaken(int row);
void setAchievmentTaken(int row, bool taken);
bool getAchievmentNotificationShown(int row);
void setAchievmentNotificationShown(int row, bool shown);

// The levels won today.
int getLevelPlayedCount();
void incLevelPlayedCount();
void resetLevelPlayedCount(int hospital);

// The balances and reached levels of a new player.
void writeStartingProgress();

}  // namespace wardrun
