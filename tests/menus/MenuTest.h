// A fixture that starts on the title screen and walks the menus by taps.
#pragma once

#include "frame/Progress.h"
#include "menus/HospitalSelectionScreen.h"
#include "menus/LevelScreen.h"
#include "menus/Mainscreen.h"
#include "tests/support/GameTest.h"

namespace wardrun {

class MenuTest : public GameTest {
 protected:
  // Long enough for any view to slide in and for the locks of the tap before to end.
  static constexpr double kSettle = 3;

  using GameTest::GameTest;

  void pressPlay() {
    waitFor<Mainscreen>();
    wait(2);
    tapPicture("MS_PlayBtn.png");
    ASSERT_NE(waitFor<HospitalSelectionScreen>(), nullptr);
  }
  void openCards() {
    pressPlay();
    wait(1.5);
  }
  void openMap() {
    openCards();
    tapPicture("HS_Shop_Enable_0.png");
    ASSERT_NE(waitFor<LevelScreen>(), nullptr);
    wait(1.5);
  }
  void tapAndSettle(std::string_view picture) {
    tapPicture(picture);
    wait(kSettle);
  }

  static MenuScreen& screen() { return *shown<MenuScreen>(); }
  static void setBalance(Currency currency, int amount) {
    addToBalance(currency, amount - balance(currency));
  }
  static Sprite& counter(Currency currency) {
    return *shownPictures("TopPanelBTN.png").at(indexOf(currency));
  }
  // The texts of a node's own labels, joined.
  static std::string textOn(const Node& node) {
    std::string text;
    for (Node* child : node.children()) {
      if (auto* piece = dynamic_cast<Label*>(child)) text += piece->text();
    }
    return text;
  }
};

}  // namespace wardrun
