/*
 * Keeps the page number and the opacity of the arrows in step, and lets that opacity decide
 * whether an arrow takes a tap.
 */
#include "menus/Pager.h"

#include "frame/CustomActions.h"
#include "frame/Screen.h"

namespace wardrun {
namespace {

constexpr int kDimmed = 150;

}  // namespace

Pager::Pager(Node* pages, int count, Node* previousArrow, Node* nextArrow)
    : pages_(pages), previousArrow_(previousArrow), nextArrow_(nextArrow), count_(count) {
  setPage(0);
}

void Pager::setPage(int page) {
  page_ = page;
  previousArrow_->setOpacity(page > 0 ? kOpaque : kDimmed);
  nextArrow_->setOpacity(page < count_ - 1 ? kOpaque : kDimmed);
}

Vec2 Pager::restingPlace() const {
  // Page 2 rests two window widths to the left.
  return {-kWindowSize.width * page_, 0};
}

bool Pager::tap(Vec2 point) {
  return tapArrow(nextArrow_, 1, point) || tapArrow(previousArrow_, -1, point);
}

bool Pager::tapArrow(Node* arrow, int step, Vec2 point) {
  // Refusing a dimmed arrow is what keeps `page_` between 0 and `count_ - 1`.
  if (!hitsIdle(arrow, point) || arrow->opacity() != kOpaque) return false;
  pressButton(arrow);
  setPage(page_ + step);
  pages_->run(backInOut(moveBy(0.5, {-kWindowSize.width * step, 0})));
  return true;
}

}  // namespace wardrun
