/*
 * Opens the level intro on a bare map that records what the intro asks of its owner. The tests tap
 * Play and the close button in different orders, then compare the map's counters with the energy
 * and power-ups left.
 */
#include "hospital/WelcomeScreen.h"

#include "frame/HospitalData.h"
#include "frame/Progress.h"
#include "tests/support/GameTest.h"

namespace wardrun {
namespace {

struct Map : Layer, LevelIntroOwner {
  void returnToMainView() override { ++returns; }
  void rebuild() override {}
  void lockInput(double seconds) override { lockedFor = seconds; }
  // Takes the energy for real, so that a double payment would show in getTools().
  void spendEnergy(int amount) override { DECTools(amount); }
  void showNotEnoughEnergy(Node& /*intro*/) override { ++refusals; }

  int returns = 0;
  int refusals = 0;
  double lockedFor = 0;
};

class LevelIntro : public GameTest {
 protected:
  LevelIntro() {
    setPowerUpGoingToUse(kFasterDoctor);
    setPowerCount(kFasterDoctor, 2);
    goTo(sceneWith<Map>(), kNoFade);
    map_ = waitFor<Map>();
    map_->add(make<WelcomeScreen>());
    wait(1.2);
  }

  Map* map_;
};

TEST_F(LevelIntro, PlayNeedsTheEnergyPaysOnceAndCannotBeCancelled) {
  // The level's target is 26 coins and its goal asks for half of them, 13.
  for (const char* text : {"Level 1", "3", "26", "00:57", "Earn 13 Coins"}) {
    EXPECT_NE(shownText(text), nullptr) << text;
  }
  // Leaves 9 energy, one short of the price of 10. The refusal must not use up a power-up either.
  DECTools(getTools() - 9);
  tapText("PLAY");
  wait(0.5);
  EXPECT_EQ(map_->refusals, 1);
  EXPECT_EQ(getPowerCount(kFasterDoctor), 2);

  INCTools(1);
  tapText("PLAY");
  wait(0.5);
  // Neither tap may count now. The sum of 1 below is the earlier refusal alone.
  tapText("PLAY");
  tapPicture("WL_Popup_Close.png");
  EXPECT_TRUE(waitUntil([] { return director().isChangingScene(); }, 0.8));
  EXPECT_GE(map_->lockedFor, 1.2);
  EXPECT_EQ(map_->returns + map_->refusals, 1);
  EXPECT_EQ(getTools(), 0);
  EXPECT_EQ(getPowerCount(kFasterDoctor), 1);
  EXPECT_EQ(GH.getGlobalCompletePowerupCount(), 1);
}

TEST_F(LevelIntro, PlayCostsNothingOnceTheIntroIsClosing) {
  tapPicture("WL_Popup_Close.png");
  // The intro is still on screen but closing, so the energy must stay at its full 100.
  tapText("PLAY");
  wait(2);
  EXPECT_GT(map_->lockedFor, 0);
  EXPECT_EQ(map_->returns, 1);
  EXPECT_EQ(getTools(), 100);
  EXPECT_EQ(shown<WelcomeScreen>(), nullptr);
}

}  // namespace
}  // namespace wardrun
