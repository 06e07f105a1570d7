// The game's change of scene: an iris closes on the old scene and opens on the new one.
#pragma once

#include "engine/Scene.h"

namespace wardrun {

class TransitionRoundFade : public Transition {
 public:
  explicit TransitionRoundFade(double seconds) : seconds_(seconds) {}

  // Has the picture made and in the renderer before the first change of scene draws it.
  static void keepReady();

  void begin(Scene& outgoing, Scene& incoming) override;

 private:
  double seconds_;
};

}  // namespace wardrun
