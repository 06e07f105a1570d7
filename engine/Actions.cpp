// The actions that change one thing about a node.
#include "engine/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace wardrun {
namespace {

constexpr float kFullTurn = 360;

// Exact at both ends.
Vec2 mix(Vec2 from, Vec2 to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

std::uint8_t mixByte(float from, float to, float t) {
  // An ease that overshoots gives a t outside 0 to 1. From 0 to 255 at t = 1.1 the mix is 280.5,
  // which does not fit a byte, so it is held at 255.
  return static_cast<std::uint8_t>(std::clamp(std::lerp(from, to, t), 0.F, 255.F));
}

// Applies its effect at the first seek after a start, whatever time is asked for. Starting again
// clears done_, so a repeated step takes effect once in each round.
class Instant : public Action {
 public:
  explicit Instant(std::function<void(Node&)> effect) : Action(0), effect_(std::move(effect)) {}

 private:
  void onStart() override { done_ = false; }
  void onSeek(double /*time*/) override {
    // The flag is set before the effect runs, so a seek made from inside the effect does not run
    // it twice.
    if (!std::exchange(done_, true)) effect_(target());
  }

  std::function<void(Node&)> effect_;
  bool done_ = false;
};

// Reads a property when it starts, and has `write` set it from that start and the progress.
template <class Value, class Write>
class Tween : public Action {
 public:
  Tween(double seconds, Value (Node::*read)() const, Write write)
      : Action(seconds), read_(read), write_(write) {}

 private:
  void onStart() override { from_ = (target().*read_)(); }
  // Each value is worked out from from_ and not from the last one written, so rounding does not
  // build up. A change that others make to the property meanwhile is overwritten.
  void onSeek(double time) override { write_(target(), from_, progressAt(time)); }

  Value (Node::*read_)() const;
  Write write_;
  Value from_{};
};

// Deduces both template arguments, since the type of a lambda passed as `write` cannot be spelled
// out.
template <class Value, class Write>
ActionPtr tween(double seconds, Value (Node::*read)() const, Write write) {
  return std::make_unique<Tween<Value, Write>>(seconds, read, write);
}

enum class Goal { kOffset, kPosition };

// A straight move, with `jumps` arcs laid over it.
class Travel : public Action {
 public:
  Travel(double seconds, Goal kind, Vec2 goal, float height, int jumps)
      : Action(seconds), kind_(kind), goal_(goal), height_(height), jumps_(jumps) {}

 private:
  void onStart() override {
    // Starting written_ at the node's own position makes the first seek find no push. Clearing
    // pushed_ matters when the action is started again.
    from_ = written_ = target().position();
    // An offset is resolved against the position at the start, so a repeated moveBy goes on from
    // where the last round ended.
    to_ = kind_ == Goal::kOffset ? from_ + goal_ : goal_;
    pushed_ = {};
  }

  void onSeek(double time) override {
    // A difference from what was last written here is the work of others, and it is kept. If
    // another action shifts the node by 5 in x, pushed_ grows by 5 and this move ends 5 beyond
    // to_.
    pushed_ += target().position() - written_;
    const float t = progressAt(time);
    // The fraction left by fmod is the progress within one jump. With two jumps, t = 0.25 gives
    // 0.5, and 4 * 0.5 * 0.5 is the full height; at t = 0.5 and t = 1 it is 0, so the node is back
    // on the line.
    const float arc = std::fmod(t * static_cast<float>(jumps_), 1.F);
    written_ = mix(from_, to_, t) + Vec2{0, height_ * 4 * arc * (1 - arc)} + pushed_;
    target().setPosition(written_);
  }

  Goal kind_;
  Vec2 goal_;
  float height_;
  int jumps_;
  Vec2 from_;
  Vec2 to_;
  Vec2 written_;
  Vec2 pushed_;  // how far others have moved the node meanwhile
};

}  // namespace

ActionPtr callWithNode(std::function<void(Node&)> callback) {
  return std::make_unique<Instant>(std::move(callback));
}

ActionPtr call(Callback callback) {
  return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr show() {
  return callWithNode([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
  return callWithNode([](Node& node) { node.setVisible(false); });
}

ActionPtr place(Vec2 position) {
  return callWithNode([position](Node& node) { node.setPosition(position); });
}

ActionPtr removeSelf() {
  return callWithNode(&Node::removeFromParent);
}

ActionPtr delay(double seconds) {
  // The base class has empty hooks, so nothing but the duration counts.
  return std::make_unique<Action>(seconds);
}

ActionPtr after(double seconds, Callback callback) {
  return sequence(delay(seconds), call(std::move(callback)));
}

ActionPtr moveBy(double seconds, Vec2 offset) {
  // With no jumps the arc stays 0 and the path is straight. Going through Travel is what lets
  // moves and jumps on one node add up.
  return jumpBy(seconds, offset, 0, 0);
}

ActionPtr moveTo(double seconds, Vec2 position) {
  return jumpTo(seconds, position, 0, 0);
}

ActionPtr jumpBy(double seconds, Vec2 offset, float height, int jumps) {
  return std::make_unique<Travel>(seconds, Goal::kOffset, offset, height, jumps);
}

ActionPtr jumpTo(double seconds, Vec2 position, float height, int jumps) {
  return std::make_unique<Travel>(seconds, Goal::kPosition, position, height, jumps);
}

ActionPtr hop(double seconds, float height) {
  return jumpBy(seconds, {}, height);
}

ActionPtr scaleTo(double seconds, float scale) {
  return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(double seconds, float x, float y) {
  return tween(seconds, &Node::scale, [to = Vec2{x, y}](Node& node, Vec2 from, float t) {
    const Vec2 scale = mix(from, to, t);
    node.setScale(scale.x, scale.y);
  });
}

ActionPtr rotateBy(double seconds, float degrees) {
  return tween(seconds, &Node::rotation, [degrees](Node& node, float from, float t) {
    // The angle is not reduced to one turn, so 720 degrees spins the node twice.
    node.setRotation(from + degrees * t);
  });
}

ActionPtr rotateTo(double seconds, float degrees) {
  return tween(seconds, &Node::rotation, [degrees](Node& node, float from, float t) {
    // std::remainder brings the difference into -180 to 180. From 350 to 10 it turns -340 into 20,
    // so the node is set to -10, which looks the same as 350, and turns up through 0 to exactly
    // 10.
    node.setRotation(degrees - std::remainder(degrees - from, kFullTurn) * (1 - t));
  });
}

ActionPtr fadeTo(double seconds, int opacity) {
  return tween(seconds, &Node::opacity, [opacity](Node& node, int from, float t) {
    node.setOpacity(mixByte(from, opacity, t));
  });
}

ActionPtr fadeIn(double seconds) {
  return fadeTo(seconds, kOpaque);
}

ActionPtr fadeOut(double seconds) {
  return fadeTo(seconds, 0);
}

}  // namespace wardrun
