// The whole game, launched and ready to be driven by a main loop or a script. A store, an audio
// player and a host must outlive it. Input goes to `director().input()`, and `director().stage()`
// is what to draw.
#pragma once

#include "engine/Director.h"
#include "frame/Navigation.h"

namespace wardrun {

class Game : private SceneDirectory {
 public:
  Game();

  // Each of these ends by saving what changed, as one transaction.
  void tick();
  void enterBackground();
  void enterForeground();

 private:
  Build<Scene> createScene(SceneId id) override;
  Build<Node> createSettingsPopup() override;

  Director director_;
};

}  // namespace wardrun
