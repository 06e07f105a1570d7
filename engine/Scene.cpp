#include "engine/Scene.h"

#include <utility>

#include "engine/Canvas.h"

namespace wardrun {

void Scene::visit(Canvas& canvas, const Transform& parentToScreen) {
  if (!canvas.prepares() && !std::exchange(drawn_, true)) canvas.beginScene();
  Layer::visit(canvas, parentToScreen);
}

}  // namespace wardrun
