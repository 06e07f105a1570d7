#include "engine/Input.h"

#include <algorithm>
#include <utility>

namespace wardrun {

void Input::touchDown(Vec2 point) {
  takers_.clear();
  for (const Weak<Node>& node : listenersTopmostFirst()) {
    Listener* listener = awake(node);
    if (!listener || !listener->touchEnabled || !listener->began || !listener->began(point)) {
      continue;
    }
    takers_.push_back(node);
    if (listener->swallows) break;
  }
}

void Input::touchMove(Vec2 point) {
  tell(std::vector(takers_), &Listener::moved, point);
}

void Input::touchUp(Vec2 point) {
  tell(std::exchange(takers_, {}), &Listener::ended, point);
}

void Input::back() {
  for (const Weak<Node>& node : listenersTopmostFirst()) {
    Listener* listener = awake(node);
    if (listener && listener->backEnabled && listener->back) listener->back();
  }
}

void Input::setHeld(bool held) {
  held_ = held;
  if (held) takers_.clear();
}

std::vector<Weak<Node>> Input::listenersTopmostFirst() const {
  std::vector<Node*> nodes;
  stage_.forEachInDrawOrder([&](Node& node) {
    if (node.listener()) nodes.push_back(&node);
  });
  std::ranges::stable_sort(nodes, {}, &Node::globalZ);
  return {nodes.rbegin(), nodes.rend()};
}

Listener* Input::awake(const Weak<Node>& node) const {
  return !held_ && node && node->isActive() ? node->listener() : nullptr;
}

void Input::tell(const std::vector<Weak<Node>>& takers,
                 std::function<void(Vec2)> Listener::*handler, Vec2 point) const {
  for (const Weak<Node>& node : takers) {
    Listener* listener = awake(node);
    if (listener && listener->touchEnabled && listener->*handler) (listener->*handler)(point);
  }
}

}  // namespace wardrun
