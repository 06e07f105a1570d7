// A node that shows one picture and is as large as it, anchored at its centre. Without a picture
// it has no size and only carries children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace wardrun {

class Texture;

class Sprite : public Node {
 public:
  explicit Sprite(std::string_view picture = {});

  // The file name.
  const std::string& picture() const { return picture_; }
  // Changes the size too, and nothing else.
  void setPicture(std::string_view picture);
  const Texture& texture() const { return *texture_; }

  // A flip mirrors the picture in its box and leaves the children alone.
  bool isFlippedX() const { return flippedX_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  // From the picture's space to the node's.
  Transform flip() const;

 protected:
  void draw(Canvas& canvas, const Transform& toScreen) override;

 private:
  std::string picture_;
  std::shared_ptr<Texture> texture_;
  bool flippedX_ = false;
};

inline Build<Sprite> sprite(std::string_view picture = {}) {
  return make<Sprite>(picture);
}

// For sprites only. Shows each picture in turn for the same time. The last one stays.
ActionPtr animate(std::vector<std::string> frames, double secondsPerFrame);

}  // namespace wardrun
