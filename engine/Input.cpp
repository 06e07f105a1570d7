/*
 * Passes touches and the back key to listening nodes, or queues them while input is held and kept.
 * A touch down chooses its takers, and the moves and the up that follow go to those alone,
 * wherever the point is by then. Listeners are looked up through `awake` just before each call,
 * since an earlier one may have held input or made a later node inactive.
 */
#include "engine/Input.h"

#include <algorithm>
#include <utility>

namespace wardrun {

void Input::touchDown(Vec2 point) {
  if (keeps(Down{point})) return;
  takers_.clear();
  for (const Weak<Node>& node : listenersTopmostFirst()) {
    Listener* listener = awake(node);
    // A listener whose `began` returns false does not take the touch, and the next one below is
    // asked.
    if (!listener || !listener->touchEnabled || !listener->began || !listener->began(point)) {
      continue;
    }
    takers_.push_back(node);
    if (listener->swallows) break;
  }
}

void Input::touchMove(Vec2 point) {
  if (keeps(Move{point})) return;
  // Works on a copy, because a handler that holds input clears `takers_` during the loop.
  tell(std::vector(takers_), &Listener::moved, point);
}

void Input::touchUp(Vec2 point) {
  if (keeps(Up{point})) return;
  tell(std::exchange(takers_, {}), &Listener::ended, point);
}

void Input::back() {
  if (keeps(Back{})) return;
  for (const Weak<Node>& node : listenersTopmostFirst()) {
    Listener* listener = awake(node);
    if (listener && listener->backEnabled && listener->back) listener->back();
  }
}

void Input::setHeld(bool held, bool keep) {
  held_ = held;
  keeps_ = held && keep;
  if (held) takers_.clear();
  if (held) return;
  // A listener may hold input again as it hears one, and what follows then waits once more.
  for (const Event& event : std::exchange(kept_, {})) hear(event);
}

bool Input::keeps(Event event) {
  if (!keeps_) return false;
  kept_.push_back(event);
  return true;
}

void Input::hear(const Event& event) {
  struct {
    Input& input;
    void operator()(Down down) const { input.touchDown(down.point); }
    void operator()(Move move) const { input.touchMove(move.point); }
    void operator()(Up up) const { input.touchUp(up.point); }
    void operator()(Back) const { input.back(); }
  } hearing{*this};
  std::visit(hearing, event);
}

std::vector<Weak<Node>> Input::listenersTopmostFirst() const {
  std::vector<Node*> nodes;
  stage_.forEachInDrawOrder([&](Node& node) {
    if (node.listener()) nodes.push_back(&node);
  });
  // Equal `globalZ` keeps the draw order; reading backwards then puts what is drawn last first.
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
