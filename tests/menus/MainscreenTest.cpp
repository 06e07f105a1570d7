/*
 * Checks the title screen from the splash to leaving it: when the back key begins to count, that
 * Play works once, that sounds return as switched, and that a loading screen blocks taps.
 */
#include "menus/Mainscreen.h"

#include "frame/Globals.h"
#include "frame/LoadingScreen.h"
#include "frame/SplashScreen.h"
#include "tests/support/GameTest.h"

namespace wardrun {
namespace {

using Title = GameTest;

TEST_F(Title, FollowsTheSplashStartsItsMusicAndQuitsOnTheBackKey) {
  wait(0.9);
  EXPECT_NE(shown<SplashScreen>(), nullptr);
  ASSERT_NE(waitFor<Mainscreen>(0.2), nullptr);
  back();
  EXPECT_FALSE(director().isQuitRequested());

  wait(1.1);
  EXPECT_EQ(audio().currentMusic(), "main screen music.mp3");
  back();
  EXPECT_TRUE(director().isQuitRequested());
}

TEST_F(Title, PlayLeadsAwayOnce) {
  const Weak<Mainscreen> title = waitFor<Mainscreen>();
  wait(2);
  // Empties the list of effects, so the single entry expected below can only come from the two
  // Play taps.
  audio().takeStartedEffects();
  tapPicture("MS_PlayBtn.png");
  tapPicture("MS_PlayBtn.png");
  back();
  EXPECT_EQ(audio().takeStartedEffects(), std::vector<std::string>{"card match particle.mp3"});
  EXPECT_FALSE(director().isQuitRequested());
  wait(1.5);
  EXPECT_FALSE(title);
}

TEST_F(Title, ComingBackFromTheBackgroundRestoresOnlyWhatIsSwitchedOn) {
  music = false;
  away(60);
  EXPECT_EQ(audio().musicVolume(), 0);
  EXPECT_EQ(audio().effectsVolume(), 1);
}

TEST_F(Title, ALoadingScreenBlocksItUntilTheBarIsFull) {
  // A weak handle turns false once the title is destroyed, which shows whether Play led away.
  const Weak<Mainscreen> title = waitFor<Mainscreen>();
  title->parent()->add(make<LoadingScreen>());
  wait(3);
  tapPicture("MS_PlayBtn.png");
  // The screen is still up after 3 + 5 = 8 s and gone by 8.2 s.
  wait(5);
  EXPECT_TRUE(title);
  EXPECT_NE(shown<LoadingScreen>(), nullptr);
  wait(0.2);
  EXPECT_EQ(shown<LoadingScreen>(), nullptr);
}

}  // namespace
}  // namespace wardrun
