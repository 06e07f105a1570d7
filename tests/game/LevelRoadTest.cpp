/*
 * Plays the first general level from its intro popup on, by taps on pictures and texts as a player
 * would. The fixture taps PLAY before each test body, so a test begins while the map may still
 * show.
 */
#include "hospital/CommonPlayAreaTopPanel.h"
#include "hospital/LevelSetup.h"
#include "hospital/PauseScreen.h"
#include "menus/LevelScreen.h"
#include "tests/support/GameTest.h"
#include "tools/play/LevelCommand.h"

namespace wardrun {
namespace {

class LevelRoad : public GameTest {
 protected:
  LevelRoad() {
    setHintDone(general::kFeverCheck);
    openLevelIntro(*this, kGeneral, 1);
    wait(2);
    tapText("PLAY");
  }

  void pause() {
    tapPicture("CommonPuase.png");
    wait(3);
    ASSERT_NE(shown<PauseScreen>(), nullptr);
  }
};

TEST_F(LevelRoad, NothingOnTheMapCancelsALevelThatIsPaidFor) {
  while (shown<LevelScreen>() && !director().isChangingScene()) {
    tapPicture("TopPanelBTN.png");
    tapPicture("CommonHome.png");
    back();
    ASSERT_TRUE(shownText("PLAY"));
    wait(0.1);
  }
  EXPECT_NE(waitFor<CommonPlayAreaTopPanel>(), nullptr);
  EXPECT_EQ(getTools(), 90);
}

TEST_F(LevelRoad, ThePausePopupResumesTheFloorAndLeadsBackToTheMap) {
  ASSERT_NE(waitFor<CommonPlayAreaTopPanel>(), nullptr);
  ASSERT_TRUE(waitUntil([] { return shownText("55") != nullptr; }, 15));
  pause();
  // pause() spends three seconds, in which a running count would leave 55. Finding 55 again shows
  // that it stood still, and 53 within four seconds that it runs on.
  EXPECT_NE(shownText("55"), nullptr);
  tapPicture("PauseBtn_4.png");
  EXPECT_TRUE(waitUntil([] { return shownText("53") != nullptr; }, 4));

  pause();
  tapText("Level");
  wait(1);
  tapText("Yes");
  EXPECT_NE(waitFor<LevelScreen>(), nullptr);
}

}  // namespace
}  // namespace wardrun
