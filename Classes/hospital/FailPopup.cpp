/*
 * Adds two buttons to the shared result popup for a lost level. Both lead to the level map, and
 * taps are swallowed without effect while the popup is locked.
 */
#include "hospital/FailPopup.h"

namespace wardrun {

FailPopup::FailPopup()
    : ResultPopup("Fennimart  : FailPopup", "Fail", getGoalFailMSG()),
      levelButton_(addButton("CommonLevel.png", {453, 108}, 4, "button_1.mp3")),
      retryButton_(addButton("CommonRetry.png", {683, 108}, 4.2, "button_2.mp3")) {}

bool FailPopup::onTouchesBegan(Vec2 point) {
  if (isLocked()) return true;
  if (levelButton_->isHit(point)) {
    leaveBy(levelButton_, 0.4, showLevelMap);
  } else if (retryButton_->isHit(point)) {
    leaveBy(retryButton_, 0.4, retryLevel);
  }
  return true;
}

}  // namespace wardrun
