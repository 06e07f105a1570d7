#include "engine/Scene.h"

#include <utility>

#include "engine/Canvas.h"
#include "engine/Window.h"

namespace wardrun {

void Scene::visit(Canvas& canvas, const Transform& parentToScreen) {
  if (!canvas.prepares() && !std::exchange(drawn_, true)) canvas.beginScene();
  Layer::visit(canvas, parentToScreen);
}

bool Cut::waits() {
  return Window::drawsEveryTick();
}

void Cut::begin(Scene& /*outgoing*/, Scene& incoming) {
  // Past that it is better shown late than not at all, as content that appears whole is.
  constexpr auto kLongestWait = std::chrono::milliseconds(200);
  incoming.setVisible(false);
  incoming_ = &incoming;
  showsBy_ = std::chrono::steady_clock::now() + kLongestWait;
  scheduleUpdate();
}

void Cut::visit(Canvas& canvas, const Transform& parentToScreen) {
  // Drawn above both scenes, so the incoming one has had its look ahead in this frame.
  if (canvas.prepares() || ready_ || !incoming_) return;
  ready_ = canvas.isReadyToAppear(*incoming_.get(), parentToScreen);
}

void Cut::update(float /*seconds*/) {
  // The director shows the incoming scene, and lets the outgoing one go, as the cut ends.
  if (ready_ || std::chrono::steady_clock::now() >= showsBy_) removeFromParent();
}

}  // namespace wardrun
