/*
 * Takes a dressing through its strokes: the owner calls offerStroke once, then stroke for each tap
 * that takes accepts. endStroke offers the next stroke by itself or reports completion.
 * strokeCount_ indexes both strokes and layers.
 */
#include "minigames/surgery/Dressing.h"

#include "engine/Actions.h"

namespace wardrun {

// Keeps only a view of the strokes, so their array must outlive the dressing and hold at least
// one.
Dressing::Dressing(const Plan& plan, Callback onComplete)
    : strokes_(plan.strokes), onComplete_(std::move(onComplete)) {
  for (int i = 0; i < std::ssize(strokes_); ++i) {
    layers_.push_back(
        add(sprite(nthPicture(plan.layerStem, i)).at(plan.layerPosition).opacity(kFaint).hidden()));
  }
  marker_ = add(sprite(plan.marker).hidden().z(plan.markerOverRoll ? 2 : 0));
  // Over whatever is laid on the dressing later, such as a guide line.
  roll_ = add(sprite(plan.roll).flipped().hidden().z(1));
}

void Dressing::offerStroke() {
  roll_->setPosition(strokes_[strokeCount_].from);
  marker_->setPosition(strokes_[strokeCount_].to);
  for (Sprite* picture : {roll_, marker_, layers_[strokeCount_]}) picture->setVisible(true);
}

bool Dressing::takes(Vec2 point, const Node& area) const {
  // The marker doubles as the flag: stroke hides it at once, so taps are refused while the roll
  // moves.
  return marker_->isVisible() && (roll_->isHit(point) || area.isHit(point));
}

void Dressing::stroke() {
  marker_->setVisible(false);
  layers_[strokeCount_]->run(fadeIn(0.2));
  roll_->run(sequence(moveTo(0.2, strokes_[strokeCount_].to), call([this] { endStroke(); })));
}

void Dressing::endStroke() {
  if (++strokeCount_ < strokes_.size()) return offerStroke();
  roll_->setVisible(false);
  onComplete_();
}

}  // namespace wardrun
