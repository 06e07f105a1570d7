// Asks the player to rate the game, over the settings popup. Its texts are not translated.
#pragma once

#include "frame/Popup.h"

namespace wardrun {

class RateUs : public Popup {
 public:
  RateUs();

 private:
  Sprite* addButton(const char* caption, Vec2 position);
  bool onTouchesBegan(Vec2 point) override;

  Sprite* rateButton_ = nullptr;
  Sprite* laterButton_ = nullptr;
};

}  // namespace wardrun
