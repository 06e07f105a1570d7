/*
 * Checks that the background mutes the game and halts its clock, and that the foreground brings
 * back the effects but not the music that was switched off.
 */
#include "frame/GameDelegate.h"
#include "frame/Globals.h"
#include "frame/SplashScreen.h"
#include "tests/support/GameTest.h"

namespace wardrun {
namespace {

using Background = GameTest;

TEST_F(Background, IsSilentAndTimelessAndGivesBackOnlyTheSoundThatIsSwitchedOn) {
  music = false;
  GameDelegate::enterBackground();
  wait(5);
  EXPECT_NE(shown<SplashScreen>(), nullptr);
  EXPECT_EQ(audio().effectsVolume(), 0);

  GameDelegate::enterForeground();
  EXPECT_EQ(audio().effectsVolume(), 1);
  EXPECT_EQ(audio().musicVolume(), 0);
  // The five seconds in the background did not count: the splash screen goes about one second
  // after the return.
  wait(0.9);
  EXPECT_NE(shown<SplashScreen>(), nullptr);
  wait(0.2);
  EXPECT_EQ(shown<SplashScreen>(), nullptr);
}

}  // namespace
}  // namespace wardrun
