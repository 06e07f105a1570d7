/*
 * Lets the automatic player win the first level of the general hospital, then leaves the result by
 * Next or by Retry and checks the screen that follows.
 */
#include "frame/Progress.h"
#include "hospital/PauseScreen.h"
#include "menus/LevelScreen.h"
#include "menus/PowerUp.h"
#include "tests/support/GameTest.h"
#include "tools/play/LevelCommand.h"
#include "tools/play/autoplay/Autoplay.h"

namespace wardrun {
namespace {

class AfterAWin : public GameTest {
 protected:
  void SetUp() override {
    openLevelIntro(*this, kGeneral, 1);
    const auto outcome = autoplay(*this);
    // A fatal failure here keeps the test body from running without a win.
    ASSERT_TRUE(outcome && outcome->won);
    wait(7);
  }
};

TEST_F(AfterAWin, TheVideoPaysAndNextBringsTheStarsToTheMapWhateverElseIsTapped) {
  const int coins = getCoin();
  tapPicture("SP_VideoBtn.png");
  wait(1);
  tapPicture("CommonNext.png");
  // Pause is tapped while Next is already leaving, and must not open its screen.
  tapPicture("CommonPuase.png");
  EXPECT_EQ(shown<PauseScreen>(), nullptr);

  ASSERT_NE(waitFor<LevelScreen>(), nullptr);
  // The video pays the level's coins once more.
  EXPECT_EQ(getCoin(), coins + getCurLevel_GetCoin());
  // The stars are not there on arrival but appear within the next 4 s.
  EXPECT_EQ(shownPicture("LevelThumbStar.png"), nullptr);
  wait(4);
  EXPECT_EQ(std::ssize(shownPictures("LevelThumbStar.png")), getCurLevel_GetStar());
}

TEST_F(AfterAWin, RetryOpensThePowerUpsOfTheSameLevel) {
  tapPicture("CommonRetry.png");
  ASSERT_NE(waitFor<PowerUp>(), nullptr);
  wait(2);
  EXPECT_NE(shownText("LEVEL 1"), nullptr);
}

}  // namespace
}  // namespace wardrun
