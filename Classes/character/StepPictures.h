// The picture by which a thought bubble asks for a step of the current hospital.
#pragma once

#include <optional>
#include <string>

namespace wardrun {

struct StepPicture {
  std::string name;
  // None for a step that has no picture of its own; the bubble then keeps its scale.
  std::optional<float> scale;
};

StepPicture getPopupImage(int step);

}  // namespace wardrun
