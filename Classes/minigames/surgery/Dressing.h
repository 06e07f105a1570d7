// A dressing that goes on in layers, one for each stroke of a roll. The next layer shows faintly,
// and a marker shows where its stroke will end.
#pragma once

#include <span>

#include "minigames/MiniGame.h"

namespace wardrun {

class Dressing : public Node {
 public:
  struct Stroke {
    Vec2 from, to;
  };

  struct Plan {
    std::string_view layerStem;
    Vec2 layerPosition;
    std::string_view roll;
    std::string_view marker;
    std::span<const Stroke> strokes;
    // Whether the marker is drawn over the roll, rather than under it.
    bool markerOverRoll = false;
  };

  // Nothing shows until the first `offerStroke`.
  Dressing(const Plan& plan, Callback onComplete);

  void offerStroke();
  // Whether a stroke is on offer, and the point is on the roll or on `area`.
  bool takes(Vec2 point, const Node& area) const;
  void stroke();
  const Sprite& firstLayer() const { return *layers_.front(); }

 private:
  void endStroke();

  std::span<const Stroke> strokes_;
  Callback onComplete_;
  Sprites layers_;
  Sprite* marker_;
  Sprite* roll_;
  std::size_t strokeCount_ = 0;
};

}  // namespace wardrun
