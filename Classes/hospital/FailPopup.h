// Ends a lost level. It pays nothing and records nothing.
#pragma once

#include "hospital/ResultPopup.h"

namespace wardrun {

class FailPopup : public ResultPopup {
 public:
  FailPopup();

 private:
  bool onTouchesBegan(Vec2 point) override;

  Sprite* levelButton_;
  Sprite* retryButton_;
};

}  // namespace wardrun
