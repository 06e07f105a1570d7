/*
 * Gets past a level's intro to its floor, then lets a Player take turns there until the referee
 * calls the level over or a time limit is hit, and sums up the result from the floor.
 */
#include "tools/play/autoplay/Autoplay.h"

#include "hospital/CommonPlayAreaTopPanel.h"
#include "hospital/SuccessPopup.h"
#include "hospital/WelcomeScreen.h"
#include "hospital/floor/Floor.h"
#include "tools/play/Driver.h"
#include "tools/play/Look.h"
#include "tools/play/autoplay/Player.h"

namespace wardrun {
namespace {

constexpr double kLongestLevel = 30 * 60;
constexpr double kLongestEntry = 10;

}  // namespace

Floor* enterFloor(Driver& driver) {
  const double start = gameSeconds();
  while (director().isChangingScene() || shown<WelcomeScreen>()) {
    if (gameSeconds() - start > kLongestEntry) return nullptr;
    if (const Node* play = shownPicture("WL_Popup_PlayBTN.png")) driver.tap(*play);
    driver.wait(0.5);
  }
  return shown<Floor>();
}

std::optional<LevelOutcome> autoplay(Driver& driver, std::optional<double> stopAfter) {
  // Taken before the floor is entered, so the seconds in the intro count towards both limits and
  // the reported time.
  const double start = gameSeconds();
  Floor* floor = enterFloor(driver);
  if (!floor) return std::nullopt;
  for (Player player(driver, *floor); !floor->referee().isOver(); player.takeTurn()) {
    // Checked first, so a stop that was asked for still reports an outcome, where the longest
    // level gives none.
    if (stopAfter && gameSeconds() - start >= *stopAfter) break;
    if (gameSeconds() - start > kLongestLevel) return std::nullopt;
  }
  const bool over = floor->referee().isOver();
  return LevelOutcome{
      .over = over,
      .won = over && dynamic_cast<SuccessPopup*>(floor->childByTag(kResultPopupTag)) != nullptr,
      .stars = getCurLevel_GetStar(),
      .served = floor->topPanel().servedCount(),
      .patients = floor->topPanel().customerTarget(),
      .seconds = gameSeconds() - start};
}

}  // namespace wardrun
