/*
 * Accepts a touch that begins on the button, and calls the callback when it ends there.
 */
#include "engine/Button.h"

#include "engine/ScrollView.h"

namespace wardrun {

Button::Button(std::string_view picture, Callback clicked)
    : Sprite(picture), clicked_(std::move(clicked)) {
  listen({.began = [this](Vec2 finger) { return isUnder(finger); },
          .ended = [this](Vec2 finger) { release(finger); }});
}

bool Button::isUnder(Vec2 finger) const {
  const auto* view = ancestor<ScrollView>();
  return showsOnScreen() && isHit(finger) && (!view || view->isHit(finger));
}

void Button::release(Vec2 finger) {
  const auto* view = ancestor<ScrollView>();
  // The place is tested again because the finger, the button or the view may have moved since the
  // press.
  if (isUnder(finger) && !(view && view->wasDragged())) clicked_();
}

}  // namespace wardrun
