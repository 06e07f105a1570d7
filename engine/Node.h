// An element of the scene graph: it owns its children, is placed in its parent, runs actions and
// timers, and may listen to input. A plain node draws nothing and has no size.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ActionRunner.h"
#include "engine/Build.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Timers.h"

namespace wardrun {

class Canvas;

// A node's handlers for input. Points are on screen, in design coordinates.
struct Listener {
  // Says whether it takes the touch; only then does it hear the moves and the release.
  std::function<bool(Vec2)> began;
  std::function<void(Vec2)> moved;
  std::function<void(Vec2)> ended;
  Callback back;
  // Whether a touch that it takes is kept from the listeners beneath.
  bool swallows = false;
  bool touchEnabled = true;
  bool backEnabled = true;
};

class Node {
 public:
  static constexpr int kNoTag = -1;

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree.
  template <class T>
  T* add(Build<T> child) {
    T* added = &*child;
    adopt(std::move(child).release());
    return added;
  }
  // Cancels the subtree's actions, timers and listeners. The nodes live until the tick ends.
  void removeFromParent();
  void removeAllChildren();
  void removeChildByTag(int tag);
  Node* parent() const { return parent_; }
  // In draw order. It is a copy, so children may be added and removed while going through it.
  std::vector<Node*> children() const;
  Node* childByTag(int tag) const;
  // The nearest node above this one that is a `T`, which may be an interface.
  template <class T>
  T* ancestor() const {
    for (Node* node = parent_; node; node = node->parent_) {
      if (auto* found = dynamic_cast<T*>(node)) return found;
    }
    return nullptr;
  }
  // Calls `visitor` for the subtree in draw order, leaving out the subtrees that `enters` refuses.
  void forEachInDrawOrder(const std::function<void(Node&)>& visitor,
                          const std::function<bool(const Node&)>& enters = {});
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  // The order among siblings; a negative one draws behind the parent.
  int z() const { return z_; }
  void setZ(int z);
  // An order across the whole stage, for this node alone, which beats the tree's.
  int globalZ() const { return globalZ_; }
  void setGlobalZ(int z) { globalZ_ = z; }
  // Whether the node's own drawing seldom changes, such as furniture, so that the canvas may keep
  // it. Not its children's. It changes nothing that shows.
  bool isStill() const { return still_; }
  void setStill(bool still) { still_ = still; }

  // Placement. The position is where the anchor lies, from the parent's lower left corner.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  virtual Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  // The middle of the node in its own space, where a centred child goes.
  Vec2 centre() const { return size().centre(); }
  Vec2 scale() const { return scale_; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(float x, float y) { scale_ = {x, y}; }
  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  Transform toParent() const;
  Transform toScreen() const;
  Vec2 toScreen(Vec2 local) const { return toScreen().apply(local); }
  Vec2 toLocal(Vec2 onScreen) const { return toScreen().unapply(onScreen); }
  // The node's own box, without children and whether or not it shows: in its parent, and on screen.
  Rect boundingBox() const;
  Rect screenBox() const;
  // Whether a point on screen lies in the bounding box.
  bool isHit(Vec2 onScreen) const;

  // Looks. Visibility passes down to the children; opacity and tint do not.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Visible and not at scale 0.
  bool shows() const { return visible_ && scale_.x != 0 && scale_.y != 0; }
  // Whether it will likely show soon, if it does not now: as what grows from nothing, a scene
  // that a change of scene uncovers, or a hidden piece that is expected to show. Other hidden
  // pieces may stay hidden.
  bool isOnItsWay() const;
  // For content that shows all at once, as a popup: while its pictures are still being made, a
  // canvas that draws a frame every tick leaves it out of the frames of up to a fifth of a second
  // instead of holding them up.
  void appearWhole() { appearsWhole_ = true; }
  // Marks a hidden piece as one that will show soon, so that its pictures are made ready for it.
  void setExpected(bool expected) { expected_ = expected; }
  // Whether it and every node above it show.
  bool showsOnScreen() const { return shows() && (!parent_ || parent_->showsOnScreen()); }
  int opacity() const { return color_.a; }
  void setOpacity(int opacity);
  // The tint, with the opacity as its alpha.
  Color color() const { return color_; }
  void setTint(Color tint) { color_ = {tint.r, tint.g, tint.b, color_.a}; }
  // Draws the subtree.
  virtual void visit(Canvas& canvas, const Transform& parentToScreen);

  // Time. None of this touches the children, and all of it waits until the node is on stage.
  void run(ActionPtr action) { actions_.run(std::move(action)); }
  void stopAllActions() { actions_.stopAll(); }
  int runningActions() const { return actions_.count(); }
  bool isBusy() const { return runningActions() > 0; }
  // Calls back every `interval` seconds; 0 means every tick.
  void schedule(std::string_view key, double interval, Callback callback);
  void scheduleOnce(std::string_view key, double delay, Callback callback);
  void unschedule(std::string_view key) { timers_.cancel(key); }
  bool isScheduled(std::string_view key) const { return timers_.has(key); }
  // Has `update` called every tick.
  void scheduleUpdate();
  void unscheduleUpdate() { updater_.leave(); }
  // Cancels the timers and the update.
  void unscheduleAll();
  // Holds the node's actions, timers and listener.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isActive() const { return onStage_ && !paused_; }

  // Input. A node has at most one listener, which it keeps for life.
  Listener& listen(Listener listener);
  Listener* listener() const { return listener_.get(); }

 protected:
  // Makes the position that of the lower left corner; the node still scales about its anchor.
  void placeByCorner() { placedByCorner_ = true; }

  // Draws the node's own picture.
  virtual void draw(Canvas& /*canvas*/, const Transform& /*toScreen*/) {}
  virtual void update(float /*seconds*/) {}
  virtual void onExit() {}

 private:
  friend class Director;
  template <class T>
  friend class Weak;

  class Updater : public Ticker {
   public:
    explicit Updater(Node& node) : node_(node) {}
    void tick() override;

   private:
    Node& node_;
  };

  void adopt(std::unique_ptr<Node> child);
  void insertInOrder(std::unique_ptr<Node> child);
  std::unique_ptr<Node> extract(const Node& child);
  void enterStage();
  void leaveForGood();
  // Whether it is left out of this frame, as it appears whole and its pictures are not ready yet.
  bool waitsToAppear(Canvas& canvas, const Transform& parentToScreen);
  std::weak_ptr<void> lifeToken();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;  // always in draw order
  int tag_ = kNoTag;
  int z_ = 0;
  int globalZ_ = 0;
  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Color color_;
  bool placedByCorner_ = false;
  bool still_ = false;
  bool appearsWhole_ = false;                                     // until it has appeared
  std::optional<std::chrono::steady_clock::time_point> showsBy_;  // at the latest, once waiting
  bool visible_ = true;
  bool expected_ = false;
  bool paused_ = false;
  bool onStage_ = false;
  bool removed_ = false;
  ActionRunner actions_{*this};
  Timers timers_{*this};
  Updater updater_{*this};
  std::unique_ptr<Listener> listener_;
  std::shared_ptr<void> lifeToken_;
};

// A pointer to a node that turns null once the node is removed, for steps that run later.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* node) : node_(node) {
    if (node) token_ = static_cast<Node*>(node)->lifeToken();
  }

  T* get() const { return token_.expired() ? nullptr : node_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return !token_.expired(); }

 private:
  T* node_ = nullptr;
  std::weak_ptr<void> token_;
};

// A window-sized node that is placed by its corner and scales about its centre.
class Layer : public Node {
 public:
  Layer();
};

inline Build<Layer> layer() {
  return make<Layer>();
}

}  // namespace wardrun
