// Random input wherever a player can be. No balance ever falls below zero, and the game can be
// played on afterwards; the sanitized build adds crashes and leaks.

#include <fmt/core.h>

#include <algorithm>

#include "engine/Random.h"
#include "frame/HospitalData.h"
#include "frame/Navigation.h"
#include "hospital/LevelSetup.h"
#include "hospital/PauseScreen.h"
#include "hospital/WelcomeScreen.h"
#include "hospital/floor/Floor.h"
#include "tests/support/GameTest.h"
#include "tools/play/LevelCommand.h"
#include "tools/play/autoplay/Autoplay.h"
#include "tools/play/autoplay/Player.h"

namespace wardrun {
namespace {

constexpr double kDay = 24 * 60 * 60;
// Too short to reach the buttons of the pause popup, which slide in first.
constexpr double kBurst = 0.5;

// With --gtest_shuffle and --gtest_repeat every round is a new one.
std::uint64_t roundSeed() {
  return GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
}

int lowestBalance() {
  int lowest = std::min({getCoin(), getDiamond(), getTools()});
  for (int power = 1; power <= kPowerUpCount; ++power) {
    lowest = std::min(lowest, getPowerCount(power));
  }
  return lowest;
}

// The parameter is the hospital.
class Monkey : public GameTest, public testing::WithParamInterface<int> {
 protected:
  Monkey() : GameTest(roundSeed()) {
    wait(2);
    Running_View = GetParam();
    setSupervisor([this](const Callback& work) {
      work();
      lowest_ = std::min(lowest_, lowestBalance());
    });
  }

  void TearDown() override {
    openLevelIntro(*this, GetParam(), 1);
    const std::optional<LevelOutcome> outcome = autoplay(*this);
    EXPECT_TRUE(outcome && outcome->won) << "a new level cannot be won afterwards";
    EXPECT_GE(lowest_, 0);
    fmt::print("{:.0f} seconds of random input\n", monkeySeconds_);
  }

  int draw(int least, int most) {
    return least + static_cast<int>(random_.next() % (most - least + 1));
  }

  void rampage(double seconds) {
    monkey(seconds);
    monkeySeconds_ += seconds;
  }

  void skipLessons() {
    for (const ActivityRow& row : currentHospital().table().activities) setHintDone(row.id);
  }

  Floor* openFloor(int level, PowerUpId powerUp) {
    fmt::print("level {}, power-up {}\n", level, static_cast<int>(powerUp));
    openLevelIntro(*this, GetParam(), level, powerUp);
    return enterFloor(*this);
  }

  // Alone, the monkey would seldom get a patient far, so the automatic player takes turns with it.
  void playBadly(Floor& floor, double seconds, const std::function<bool()>& done = {}) {
    Player player(*this, floor);
    for (; seconds > 0 && !floor.referee().isOver() && !(done && done()); seconds -= kBurst) {
      rampage(kBurst);
      if (shown<PauseScreen>()) {
        wait(2);
        tapPicture("PauseBtn_4.png");
        ASSERT_TRUE(waitUntil([] { return !shown<PauseScreen>(); }, 2));
      }
      for (int turns = draw(-2, 3); turns > 0; --turns) player.takeTurn();
    }
  }

  // The monkey then has the result popup, and wherever that leads.
  void finishLevel() {
    ASSERT_TRUE(autoplay(*this)) << "the level does not end";
    rampage(15);
  }

  RandomStream random_{roundSeed() * kHospitalCount + GetParam()};

 private:
  int lowest_ = 0;
  double monkeySeconds_ = 0;
};

TEST_P(Monkey, InTheMenus) {
  // A veteran, who has things to claim and to buy, and at times too little to buy them with.
  const int reach = draw(5, kLevelCount);
  for (WhichLevel = 1; WhichLevel <= reach; ++WhichLevel) LevelUp(draw(1, kMaxStars));
  WhichLevel = reach;
  currentHospital().AutoUnlock();
  for (int patient = 0; patient < 200; ++patient) currentHospital().incGlobalCompletePatientCount();

  relaunch(kDay);
  rampage(20);
  for (const SceneId menu : {SceneId::kHospitalSelection, SceneId::kLevelMap}) {
    for (const char* button : {"TopPanelBTN.png", "SettingPopup_thumb.png", "UpgradeBTN.png",
                               "AchivementBtn.png", "DailyChallenge_thumb.png"}) {
      if (draw(0, 2) == 0) away(draw(1, 2 * kDay));
      INCCoin(draw(0, 1) * draw(0, 5000) - getCoin());
      INCDiamond(draw(0, 1) * draw(0, 60) - getDiamond());
      INCTools(draw(0, 2 * kLevelEnergyCost) - getTools());
      waitUntil([] { return !director().isChangingScene(); }, 5);
      Running_View = GetParam();
      goTo(menu, kNoFade);
      wait(2.5);
      if (const Node* target = shownPicture(button)) tap(*target);
      rampage(20);
    }
  }
}

TEST_P(Monkey, OnTheFloor) {
  skipLessons();
  const auto powerUp = static_cast<PowerUpId>(draw(kNoPowerUp, kPowerUpCount));
  Floor* floor = openFloor(draw(6, kLevelCount), powerUp);
  ASSERT_NE(floor, nullptr);
  playBadly(*floor, 150);
  finishLevel();
}

TEST_P(Monkey, InALesson) {
  const auto activities = currentHospital().table().activities;
  Floor* floor = openFloor(activities[random_.next() % activities.size()].unlockAt, kNoPowerUp);
  ASSERT_NE(floor, nullptr);
  ASSERT_TRUE(isHintAvailable);
  playBadly(*floor, 120, [] { return !isHintAvailable; });
  EXPECT_FALSE(isHintAvailable) << "the lesson does not end";
  playBadly(*floor, 10);
  finishLevel();
}

TEST_P(Monkey, WithTheBooster) {
  skipLessons();
  Floor* floor = openFloor(draw(6, kLevelCount), kAutoComplete);
  ASSERT_NE(floor, nullptr);
  // The monkey would press it before there is anybody to cure.
  Node& button = floor->booster().button();
  button.setVisible(false);
  playBadly(*floor, draw(5, 25));
  button.setVisible(true);
  playBadly(*floor, 30, [&] {
    tap(button);
    return !floor->booster().isAvailable();
  });
  EXPECT_TRUE(floor->referee().isOver() || !floor->booster().isAvailable());
  playBadly(*floor, 30);
  finishLevel();
}

TEST_P(Monkey, InThePausePopup) {
  Floor* floor = openFloor(draw(1, kLevelCount), kNoPowerUp);
  ASSERT_NE(floor, nullptr);
  playBadly(*floor, 10);
  tap(floor->pauseButton());
  rampage(30);
}

INSTANTIATE_TEST_SUITE_P(Hospitals, Monkey, testing::Values(kGeneral, kDentist, kSurgery));

}  // namespace
}  // namespace wardrun
