// What the window shows, and the base of the effects that lead from one scene to the next.
#pragma once

#include <chrono>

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

// A change of scene with no effect of its own. The outgoing scene shows until the incoming one can
// be drawn without waiting for its pictures, which workers make meanwhile, for a fifth of a second
// at most; then they swap in the next tick.
class Cut : public Transition {
 public:
  // Only a window that draws a frame every tick tells when the pictures are ready. Elsewhere the
  // scenes swap at once, with no cut.
  static bool waits();

  void begin(Scene& outgoing, Scene& incoming) override;
  void visit(Canvas& canvas, const Transform& parentToScreen) override;

 protected:
  void update(float seconds) override;

 private:
  Weak<Scene> incoming_;
  std::chrono::steady_clock::time_point showsBy_;
  bool ready_ = false;
};

}  // namespace wardrun
