// The board that offers a locked hospital for diamonds. It only shows the offer: its taps come
// through the hospital selection, which keeps it for life.
#pragma once

#include "engine/Sprite.h"
#include "menus/HospitalOffer.h"

namespace wardrun {

class EarlyUnlock : public Layer {
 public:
  EarlyUnlock();

  void open(const HospitalOffer& offer);
  // `then` runs once it is gone, unless it is closed again first.
  void close(Callback then = {});
  bool isShown() const { return board_->shows(); }
  bool isMoving() const { return board_->isBusy(); }

  // Only while it is shown.
  Sprite* closeButton() const { return closeButton_; }
  Sprite* priceBox() const { return priceBox_; }

 private:
  void fill(const HospitalOffer& offer);

  Sprite* backdrop_;
  Layer* board_;
  Sprite* closeButton_ = nullptr;
  Sprite* priceBox_ = nullptr;
};

}  // namespace wardrun
