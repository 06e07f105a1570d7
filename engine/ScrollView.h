// A window on content that is taller than itself. The finger drags it up and down, it glides on
// when let go and springs back from its ends; a bar at its right edge shows where it is.
// It is placed by its lower left corner and starts at the top.
#pragma once

#include <memory>
#include <optional>

#include "engine/Node.h"

namespace wardrun {

class Texture;

class ScrollView : public Node {
 public:
  ScrollView(Size size, float contentHeight);

  // What scrolls. It is as wide as the view, and its children count from its lower left corner.
  Node& content() { return *content_; }

  void jumpToBottom();
  // Slows down as it arrives. A touch ends it where it is.
  void scrollToTop(double seconds);

  // Whether the latest touch has moved too far to be a tap.
  bool wasDragged() const { return dragged_; }

  void visit(Canvas& canvas, const Transform& parentToScreen) override;

 protected:
  void update(float seconds) override;

 private:
  bool grab(Vec2 point);
  void drag(Vec2 point);
  void halt();
  void glide(float seconds);
  void drawBar(Canvas& canvas, const Transform& toScreen) const;

  // The content's y runs from `topOffset()`, which is negative, to 0 at the bottom.
  float offset() const { return content_->position().y; }
  void setOffset(float y) { content_->setPosition({0, y}); }
  float topOffset() const { return size().height - content_->size().height; }
  float overshoot() const;

  Node* content_;
  std::shared_ptr<Texture> bar_;
  std::optional<float> fingerY_;
  bool dragged_ = false;
  float previousOffset_ = 0;
  float speed_ = 0;
};

inline Build<ScrollView> scrollView(Size size, float contentHeight) {
  return make<ScrollView>(size, contentHeight);
}

}  // namespace wardrun
