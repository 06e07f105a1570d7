#include "tools/play/LevelCommand.h"

#include <algorithm>

#include "hospital/WelcomeScreen.h"

namespace wardrun {
namespace {

constexpr double kLongestFade = 5;
constexpr double kIntroEntrance = 1.2;

class IntroStage : public Layer, public LevelIntroOwner {
 public:
  IntroStage() { add(make<WelcomeScreen>()); }

  void returnToMainView() override { goTo(SceneId::kLevelMap); }
  void rebuild() override {}
  void lockInput(double /*seconds*/) override {}
  void spendEnergy(int amount) override { DECTools(amount); }
  void showNotEnoughEnergy(Node& /*intro*/) override {}
};

}  // namespace

void openLevelIntro(Driver& driver, int hospital, int level, PowerUpId powerUp) {
  const auto settled = [] { return !director().isChangingScene(); };
  driver.waitUntil(settled, kLongestFade);
  Running_View = hospital;
  WhichLevel = level;
  isReplayLevel = false;
  INCTools(std::max(kLevelEnergyCost - getTools(), 0));
  setPowerUpGoingToUse(powerUp);
  if (powerUp != kNoPowerUp) setPowerCount(powerUp, std::max(getPowerCount(powerUp), 1));

  goTo(sceneWith<IntroStage>(), kNoFade);
  driver.waitUntil(settled, kLongestFade);
  driver.wait(kIntroEntrance);
}

}  // namespace wardrun
