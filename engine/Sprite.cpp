/*
 * Ties a node's size to the picture it draws, and turns a list of file names into an action that
 * swaps pictures.
 */
#include "engine/Sprite.h"

#include "engine/Actions.h"
#include "engine/Canvas.h"
#include "engine/Texture.h"

namespace wardrun {

Sprite::Sprite(std::string_view picture) {
  setAnchor({0.5, 0.5});
  setPicture(picture);
}

void Sprite::setPicture(std::string_view picture) {
  texture_ = wardrun::texture(picture);
  picture_ = picture;
  setSize(texture_->size());
}

Transform Sprite::flip() const {
  // Sends x to width - x, so in a picture 100 wide 10 lands on 90, still inside the box.
  return flippedX_ ? Transform{.a = -1, .tx = texture_->size().width} : Transform{};
}

void Sprite::draw(Canvas& canvas, const Transform& toScreen) {
  canvas.drawPicture(*texture_, toScreen * flip(), color());
}

ActionPtr animate(std::vector<std::string> frames, double secondsPerFrame) {
  ActionList steps;
  for (std::string& frame : frames) {
    // Held, so that each frame is found prepared when its turn comes.
    steps.push_back(callWithNode([held = texture(frame), picture = std::move(frame)](Node& node) {
      // Throws std::bad_cast when the action runs on a node that is not a sprite.
      dynamic_cast<Sprite&>(node).setPicture(picture);
    }));
    steps.push_back(delay(secondsPerFrame));
  }
  return sequence(std::move(steps));
}

}  // namespace wardrun
