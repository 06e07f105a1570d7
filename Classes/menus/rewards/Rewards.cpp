/*
 * Pays a reward through the menu's top panel or straight into the balance, and makes endlessly
 * turning rays.
 */
#include "menus/rewards/Rewards.h"

#include "menus/MenuScreen.h"
#include "menus/TopPanel.h"

namespace wardrun {

void payReward(const Node& source, Currency currency, int amount) {
  if (const auto* screen = source.ancestor<MenuScreen>()) {
    // The source's centre is turned from screen coordinates into the menu screen's own before it
    // is passed on.
    screen->topPanel().AddToPanel(currency, amount, screen->toLocal(source.screenBox().centre()));
  } else {
    addToBalance(currency, amount);
  }
}

Build<Sprite> turningRays(std::string_view picture, double secondsPerTurn) {
  Build<Sprite> rays = sprite(picture).z(-1);
  rays->run(forever(rotateBy(secondsPerTurn, 360)));
  return rays;
}

}  // namespace wardrun
