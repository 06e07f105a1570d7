/*
 * Gives popups their shared entry, exit and input lock. The shade serves as the lock node, so an
 * action running on it is what keeps input locked, while the content layer carries the visible
 * movement. A popup is built unseen and stays so until `open` or `springOpen` is called; `close`
 * ends by removing it.
 */
#include "frame/Popup.h"

#include "engine/Texture.h"
#include "frame/CustomActions.h"
#include "frame/Sounds.h"

namespace wardrun {

Popup::Popup(const std::string& analyticsName, Touches touches, std::string_view shade)
    : Screen(analyticsName, touches),
      backdrop_(add(sprite(shade).at(kWindowCentre).opacity(0))),
      content_(add(layer().scaled(0))) {
  setLockNode(backdrop_);
  appearWhole();
  // Most popups and every mini-game open over it, at once.
  keepInRenderer(kShadePicture);
}

Sprite* Popup::addCloseButton(Vec2 position) {
  return content_->add(sprite("WL_Popup_Close.png").at(position).z(100).tagged(kStill));
}

void Popup::open(double wait) {
  backdrop_->run(fadeIn(0.7));
  content_->run(sequence(delay(wait), call(PopupOpenSFX), growIn()));
}

// The shade is already clear, so its fade shows nothing, but it locks input for 0.3 seconds.
void Popup::springOpen() {
  backdrop_->run(fadeOut(0.3));
  content_->setAnchor({0.5, 0.2});
  content_->run(sequence(call(PopupOpenSFX), backOut(scaleTo(0.3, 1.05)),
                         together(backOut(scaleTo(0.2, 1)), hop(0.2, 15))));
}

void Popup::hopContent() {
  for (Node* piece : content_->children()) {
    if (piece->tag() != kStill) piece->run(backInOut(hop(1.5, 20)));
  }
}

void Popup::close(Callback then, CloseSound sound) {
  // A second call is ignored, so `then` runs once at most.
  if (std::exchange(closing_, true)) return;
  cancelPendingSteps();
  DisableKeyBack();
  // The endless delay keeps the shade busy after its fade. The content needs 0.4 + 0.4 seconds to
  // go, and without the delay the lock would end at 0.45.
  backdrop_->run(sequence(fadeOut(0.45), forever(delay(1))));
  const auto finish = [this, then = std::move(then)] {
    // `then` runs before the removal because `owner` finds the screen through the parent.
    if (then) then();
    removeFromParent();
  };
  ActionPtr shrink = sound == CloseSound::kWhileShrinking
                         ? sequence(call(PopupCloseSFX), shrinkOut())
                         : sequence(shrinkOut(), call(PopupCloseSFX));
  content_->run(sequence(delay(0.4), std::move(shrink), call(finish)));
}

void Popup::closeToOwner(Node* button) {
  pressButton(button);
  close([this] {
    if (PopupOwner* screen = owner()) screen->returnToMainView();
  });
}

ActionPtr growIn() {
  return backOut(scaleTo(0.5, 1));
}

ActionPtr shrinkOut() {
  return backIn(scaleTo(0.4, 0));
}

}  // namespace wardrun
