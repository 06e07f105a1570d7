// Ends a won level. All that the win brings is stored the moment the popup is made; the board then
// shows it at its own pace, and offers a video for the level's coins once more.
#pragma once

#include "hospital/ResultPopup.h"

namespace wardrun {

class SuccessPopup : public ResultPopup {
 public:
  SuccessPopup();

 private:
  bool onTouchesBegan(Vec2 point) override;

  void addWallet();
  void payNewStars();
  void addCompletionReward();
  void addVideoButton();
  void offerVideo();
  void payVideo();
  // Flies coins that are stored already to the wallet, which then counts them in.
  void AddCoinToPanel(int amount, Vec2 from);

  int shownBalance_ = getCoin();
  Sprite* walletDisplay_;
  Label* walletLabel_;
  Sprite* retryButton_;
  Sprite* nextButton_;
  Weak<Sprite> videoButton_;
};

}  // namespace wardrun
