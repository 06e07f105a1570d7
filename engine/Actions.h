// The vocabulary of motion. It reads in the order in which things happen:
// `node->run(sequence(delay(0.2), backOut(scaleTo(0.5, 1)), call(PopupOpenSFX)))`.
// The duration in seconds always comes first.
#pragma once

#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

namespace wardrun {

using ActionList = std::vector<ActionPtr>;

template <class... Actions>
ActionList listOf(Actions... actions) {
  ActionList list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::move(actions)), ...);
  return list;
}

// One after the other.
ActionPtr sequence(ActionList steps);
template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
  return sequence(listOf(std::move(first), std::move(more)...));
}

// All at once, lasting as long as the longest.
ActionPtr together(ActionList members);
template <class... More>
ActionPtr together(ActionPtr first, More... more) {
  return together(listOf(std::move(first), std::move(more)...));
}

ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);
// Several steps stand for their sequence.
template <class... More>
ActionPtr repeat(int times, ActionPtr first, ActionPtr second, More... more) {
  return repeat(times, sequence(std::move(first), std::move(second), std::move(more)...));
}
template <class... More>
ActionPtr forever(ActionPtr first, ActionPtr second, More... more) {
  return forever(sequence(std::move(first), std::move(second), std::move(more)...));
}

// Steps that take no time.
ActionPtr call(Callback callback);
ActionPtr callWithNode(std::function<void(Node&)> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
ActionPtr removeSelf();

ActionPtr delay(double seconds);
// A delay and then a call.
ActionPtr after(double seconds, Callback callback);

// Moves and jumps on one node add up; of other actions on one property the later stands.
ActionPtr moveBy(double seconds, Vec2 offset);
ActionPtr moveTo(double seconds, Vec2 position);
ActionPtr jumpBy(double seconds, Vec2 offset, float height, int jumps = 1);
ActionPtr jumpTo(double seconds, Vec2 position, float height, int jumps = 1);
// One jump on the spot.
ActionPtr hop(double seconds, float height);
ActionPtr scaleTo(double seconds, float scale);
ActionPtr scaleTo(double seconds, float x, float y);
ActionPtr rotateBy(double seconds, float degrees);
// Turns the shorter way round.
ActionPtr rotateTo(double seconds, float degrees);
ActionPtr fadeTo(double seconds, int opacity);
ActionPtr fadeIn(double seconds);
ActionPtr fadeOut(double seconds);

// Eases bend an action's time. The back and elastic ones overshoot.
ActionPtr backIn(ActionPtr action);
ActionPtr backOut(ActionPtr action);
ActionPtr backInOut(ActionPtr action);
ActionPtr elasticOut(ActionPtr action, double period = 0.3);
ActionPtr elasticInOut(ActionPtr action, double period = 0.3);
ActionPtr bounceOut(ActionPtr action);
ActionPtr sineOut(ActionPtr action);

}  // namespace wardrun
