/*
 * Replaces the running scene, at once or through a round fade. A menu scene is first created by
 * the directory, which must be in place by then.
 */
#include "frame/Navigation.h"

#include "engine/Director.h"
#include "frame/TransitionRoundFade.h"

namespace wardrun {

void goTo(SceneId id, double fade) {
  goTo(SceneDirectory::current().createScene(id), fade);
}

void goTo(Build<Scene> scene, double fade) {
  if (fade == kNoFade) {
    director().replaceScene(std::move(scene));
  } else {
    director().replaceScene(std::move(scene), make<TransitionRoundFade>(fade));
  }
}

}  // namespace wardrun
