// The title screen: the game's name, which likes being poked, and the play button.
#pragma once

#include "engine/Sprite.h"
#include "frame/Screen.h"

namespace wardrun {

class Mainscreen : public Screen {
 public:
  Mainscreen();

 private:
  bool onTouchesBegan(Vec2 point) override;
  void onKeyReleased() override;
  void play();
  void wiggleTitle();

  Sprite* playButton_;
  Sprite* title_;
};

}  // namespace wardrun
