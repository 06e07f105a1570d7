/*
 * Asks whether to leave, over a shade that fades separately from the box. Everything but the shade
 * hangs on `root_`, whose scale and running actions tell whether the prompt is open, so there is
 * no flag to keep in step.
 */
#include "hospital/ExitPrompt.h"

#include "engine/Label.h"
#include "frame/CustomActions.h"
#include "frame/Palette.h"
#include "frame/Popup.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"

namespace wardrun {

ExitPrompt::ExitPrompt(Callback onYes) : onYes_(std::move(onYes)) {
  shade_ = add(sprite(kShadePicture).at(kWindowCentre).opacity(0));
  root_ = add(layer().scaled(0));
  Sprite* box = root_->add(sprite("YNPPOpupBG.png").at(kWindowCentre + Vec2{0, 100}).scaled(1.5));
  // Small enough to stay clear of the buttons, which lie over the board's lower edge, and of its
  // rim.
  box->add(label(MultiLanguage("Are you sure, You want to exit?"),
                 {.size = 45, .color = kDarkRed, .box = {184, 84}, .outline = {kWhite, 1}})
               .at(115, 69));
  yesButton_ = addButton("Yes", {487, 316});
  noButton_ = addButton("No", {655, 317});
}

Sprite* ExitPrompt::addButton(std::string_view text, Vec2 position) {
  Sprite* button = root_->add(sprite("YNPPOpupButton.png").at(position));
  button->add(label(MultiLanguage(text), {.size = 45, .box = {100, 50}, .outline = {kDarkRed, 1}})
                  .at(button->centre()));
  return button;
}

void ExitPrompt::open() {
  shade_->run(fadeIn(0.5));
  // The delay already makes `root_` busy, so `isOpen` is true from this call on, before anything
  // of the box shows.
  root_->run(sequence(delay(0.3), call(PopupOpenSFX), growIn()));
}

void ExitPrompt::close() {
  shade_->run(fadeOut(0.45));
  // The box waits until the shade has gone. Until it has shrunk the prompt still counts as open.
  root_->run(sequence(delay(0.5), call(PopupCloseSFX), shrinkOut()));
}

bool ExitPrompt::isOpen() const {
  return root_->shows() || root_->isBusy();
}

void ExitPrompt::tap(Vec2 point) {
  // Taps do nothing while the box opens or closes, so "No" cannot start a second closing.
  if (root_->isBusy()) return;
  for (Sprite* button : {yesButton_, noButton_}) {
    if (!hitsIdle(button, point)) continue;
    pressButton(button);
    // "Yes" does not close the prompt; that is left to the callback. Nothing here touches a member
    // after it returns.
    return button == yesButton_ ? onYes_() : close();
  }
}

}  // namespace wardrun
