// How one scene opens another. The menu scenes lie in the top layer, so all that is below reaches
// them by name, through a directory that the top layer supplies.
#pragma once

#include "engine/Current.h"
#include "engine/Scene.h"

namespace wardrun {

enum class SceneId { kTitle, kHospitalSelection, kLevelMap };

class SceneDirectory : public Current<SceneDirectory> {
 public:
  virtual ~SceneDirectory() = default;
  virtual Build<Scene> createScene(SceneId id) = 0;
  // For the pause popup. It removes itself when it closes.
  virtual Build<Node> createSettingsPopup() = 0;
};

// The seconds that the round fade takes.
inline constexpr double kFade = 1;
inline constexpr double kBackKeyFade = 0.5;
inline constexpr double kNoFade = 0;

void goTo(SceneId id, double fade = kFade);
void goTo(Build<Scene> scene, double fade = kFade);

}  // namespace wardrun
