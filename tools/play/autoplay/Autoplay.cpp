#include "tools/play/autoplay/Autoplay.h"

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

std::optional<LevelOutcome> autoplay(Driver& driver) {
  const double start = gameSeconds();
  Floor* floor = enterFloor(driver);
  if (!floor) return std::nullopt;
  for (Player player(driver, *floor); !floor->referee().isOver(); player.takeTurn()) {
    if (gameSeconds() - start > kLongestLevel) return std::nullopt;
  }
  return LevelOutcome{
      .won = dynamic_cast<SuccessPopup*>(floor->childByTag(kResultPopupTag)) != nullptr,
      .stars = getCurLevel_GetStar(),
      .served = getCurLevel_ServedCustomer(),
      .patients = getCurLevel_TargetCustomer(),
      .seconds = gameSeconds() - start};
}

}  // namespace wardrun
