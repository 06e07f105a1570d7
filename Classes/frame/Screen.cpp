/*
 * Sets up what all screens share: the analytics report, hidden promotions, the input listener and
 * a timed lock. Events pass from the listener to the screen's own handlers. The back key starts
 * disabled and is enabled a second later, unless `DisableKeyBack` or `cancelPendingSteps` comes
 * first.
 */
#include "frame/Screen.h"

#include "engine/Actions.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"

namespace wardrun {
namespace {

constexpr char kEnableKeyBack[] = "EnableKeyBack";

}  // namespace

Screen::Screen(const std::string& analyticsName, Touches touches) {
  GoogleAnalytics::sendScreen(analyticsName);
  demoClass::MOXPromotion_ShowHomeScreenPopup(false);
  demoClass::MOXPromotion_HideMoreButton();
  listen({.began = [this](Vec2 point) { return onTouchesBegan(point); },
          .moved = [this](Vec2 point) { onTouchesMoved(point); },
          .ended = [this](Vec2 point) { onTouchesEnded(point); },
          .back = [this] { onKeyReleased(); },
          .swallows = touches == Touches::kSwallowed,
          .backEnabled = false});
  scheduleOnce(kEnableKeyBack, 1, [this] { EnableKeyBack(); });
}

void Screen::DisableKeyBack() {
  // Otherwise the pending timer would enable the key again.
  unschedule(kEnableKeyBack);
  listener()->backEnabled = false;
}

void Screen::disableInput() {
  DisableTouch();
  DisableKeyBack();
}

void Screen::cancelPendingSteps() {
  stopAllActions();
  unscheduleAll();
}

void Screen::Touch_Method(double seconds) {
  // A new lock replaces the old one instead of adding to it: 0.2 seconds asked for during a lock
  // of 1.5 leaves just 0.2. In a popup this also halts a fade of the shade.
  lockNode_->stopAllActions();
  lockNode_->run(delay(seconds));
}

}  // namespace wardrun
