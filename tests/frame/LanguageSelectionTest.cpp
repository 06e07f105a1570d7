/*
 * Lays the language popup over a bare owner scene and drives it by simulated taps. The outcome is
 * read from the global LanguageID, the owner's two counters and, after a relaunch, the title
 * picture.
 */
#include "frame/LanguageSelection.h"

#include "frame/Globals.h"
#include "tests/support/GameTest.h"

namespace wardrun {
namespace {

struct Owner : Layer, PopupOwner {
  void returnToMainView() override { ++returns; }
  void rebuild() override { ++rebuilds; }

  int returns = 0;
  int rebuilds = 0;
};

class LanguagePopup : public GameTest {
 protected:
  LanguagePopup() {
    goTo(sceneWith<Owner>(), kNoFade);
    owner_ = waitFor<Owner>();
    owner_->add(make<LanguageSelection>());
  }

  Owner* owner_;
};

TEST_F(LanguagePopup, TakesTheFirstFlagTappedOnceItHasOpenedAndKeepsItOverARestart) {
  tap(kWindowCentre + Vec2(-100, 130));
  wait(3);
  EXPECT_EQ(LanguageID, kEnglish);

  // No time passes between the two taps, so one rebuild and the Korean title together show that
  // flag 8 won.
  tapPicture("LS_Flag_8.png");
  tapPicture("LS_Flag_3.png");
  wait(1);
  EXPECT_EQ(owner_->rebuilds, 1);

  relaunch();
  wait(3);
  EXPECT_NE(shownPicture("Hospital_title_KORIA.png"), nullptr);
}

TEST_F(LanguagePopup, ClosesOnceHoweverOftenItIsTapped) {
  wait(3);
  // Six taps fall within 0.75 s, yet the owner may hear of one return.
  for (int i = 0; i < 3; ++i) {
    tap({1040, 536});
    wait(0.25);
    tap(kWindowCentre + Vec2(-100, 130));
  }
  wait(1);
  EXPECT_EQ(owner_->returns, 1);
  EXPECT_EQ(LanguageID, kEnglish);
  EXPECT_EQ(shown<LanguageSelection>(), nullptr);
}

}  // namespace
}  // namespace wardrun
