// What the window shows, and the base of the effects that lead from one scene to the next.
#pragma once

#include "engine/Node.h"

namespace wardrun {

// Tells the canvas as it is first drawn.
class Scene : public Layer {
 public:
  void visit(Canvas& canvas, const Transform& parentToScreen) override;

 private:
  bool drawn_ = false;
};

// A scene that holds one new `T`.
template <class T, class... Args>
Build<Scene> sceneWith(Args&&... arguments) {
  Build<Scene> scene = make<Scene>();
  scene->add(make<T>(std::forward<Args>(arguments)...));
  return scene;
}

// Draws above both scenes, which keep running, and ends by removing itself.
class Transition : public Node {
 public:
  virtual void begin(Scene& outgoing, Scene& incoming) = 0;
};

}  // namespace wardrun
