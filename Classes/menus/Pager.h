// Turns a layer of window-wide pages by two arrows. An arrow that leads nowhere is dimmed.
#pragma once

#include "engine/Node.h"

namespace wardrun {

class Pager {
 public:
  Pager() = default;
  // It starts on the first page.
  Pager(Node* pages, int count, Node* previousArrow, Node* nextArrow);

  // From 0. It sets the arrows only: the caller brings the layer to `restingPlace`.
  void setPage(int page);
  Vec2 restingPlace() const;
  // Turns a page if the point hits an arrow that takes taps, and says whether it did.
  bool tap(Vec2 point);

 private:
  bool tapArrow(Node* arrow, int step, Vec2 point);

  Node* pages_ = nullptr;
  Node* previousArrow_ = nullptr;
  Node* nextArrow_ = nullptr;
  int count_ = 0;
  int page_ = 0;
};

}  // namespace wardrun
