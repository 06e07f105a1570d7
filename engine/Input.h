// Hands the one pointer and the back key to the listeners on stage, topmost first.
#pragma once

#include <variant>
#include <vector>

#include "engine/Node.h"

namespace wardrun {

class Input {
 public:
  explicit Input(Node& stage) : stage_(stage) {}

  void touchDown(Vec2 point);
  void touchMove(Vec2 point);
  void touchUp(Vec2 point);
  void back();

  // While input is held nobody hears any, and a touch that was under way is forgotten. What comes
  // while it is also kept is heard, in the order in which it came, as soon as it is let go.
  void setHeld(bool held, bool keep = false);
  bool isHeld() const { return held_; }

 private:
  struct Down {
    Vec2 point;
  };
  struct Move {
    Vec2 point;
  };
  struct Up {
    Vec2 point;
  };
  struct Back {};
  using Event = std::variant<Down, Move, Up, Back>;

  // Whether the event waits to be heard later.
  bool keeps(Event event);
  void hear(const Event& event);

  std::vector<Weak<Node>> listenersTopmostFirst() const;
  // The node's listener, if the node is there to hear anything now.
  Listener* awake(const Weak<Node>& node) const;
  void tell(const std::vector<Weak<Node>>& takers, std::function<void(Vec2)> Listener::*handler,
            Vec2 point) const;

  Node& stage_;
  std::vector<Weak<Node>> takers_;
  bool held_ = false;
  bool keeps_ = false;
  std::vector<Event> kept_;
};

}  // namespace wardrun
