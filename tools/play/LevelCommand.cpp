/*
 * Sets a level's state directly, builds a scene that holds just the level screen and runs the
 * driver until its intro has had time to come in.
 */
#include "tools/play/LevelCommand.h"

#include <algorithm>

#include "menus/LevelRewards.h"
#include "menus/LevelScreen.h"

namespace wardrun {
namespace {

constexpr double kLongestFade = 5;
constexpr double kIntroEntrance = 1.2;

}  // namespace

void openLevelIntro(Driver& driver, int hospital, int level, PowerUpId powerUp) {
  const auto settled = [] { return !director().isChangingScene(); };
  driver.waitUntil(settled, kLongestFade);
  Running_View = hospital;
  WhichLevel = level;
  isReplayLevel = false;
  // Adds just the energy that is missing: at a cost of 5, a stock of 3 gains 2 and one of 8 gains
  // nothing.
  INCTools(std::max(kLevelEnergyCost - getTools(), 0));
  setPowerUpGoingToUse(powerUp);
  if (powerUp != kNoPowerUp) setPowerCount(powerUp, std::max(getPowerCount(powerUp), 1));
  // A gift that is due would open over the intro.
  if (isSurpriseWaiting(getLevelReach())) giveLevelSurprise(getLevelReach());

  Build<Scene> scene = make<Scene>();
  scene->add(make<LevelScreen>())->EnterWelcomePopup();
  goTo(std::move(scene), kNoFade);
  driver.waitUntil(settled, kLongestFade);
  driver.wait(kIntroEntrance);
}

}  // namespace wardrun
