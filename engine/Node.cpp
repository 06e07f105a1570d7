/*
 * Keeps the tree of nodes, takes them on and off the stage, and walks them for drawing. Each
 * node's children stay sorted by z, so that a single pass draws the negative ones, then the node,
 * then the rest. Removal has two steps: the whole subtree is shut down while still linked to its
 * parent, then its root is handed to the director, as code further up the call stack may still be
 * using it.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace wardrun {

Node::~Node() {
  // Done here while every member still exists: by declaration order, the timers, the updater and
  // the listener are destroyed before the actions.
  actions_.stopAll();
}

void Node::adopt(std::unique_ptr<Node> child) {
  Node& added = *child;
  added.parent_ = this;
  insertInOrder(std::move(child));
  if (onStage_) added.enterStage();
}

void Node::insertInOrder(std::unique_ptr<Node> child) {
  // A child goes after its siblings of equal z, so those draw in the order in which they were
  // added.
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::extract(const Node& child) {
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> extracted = std::move(*place);
  children_.erase(place);
  return extracted;
}

void Node::removeFromParent() {
  // The second test stops a repeated call, such as one from `onExit`, while the parent is still
  // linked.
  if (!parent_ || removed_) return;
  leaveForGood();
  director().retire(parent_->extract(*this));
  parent_ = nullptr;
}

void Node::removeAllChildren() {
  for (Node* child : children()) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
  if (Node* child = childByTag(tag)) child->removeFromParent();
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> nodes;
  nodes.reserve(children_.size());
  for (const auto& child : children_) nodes.push_back(child.get());
  return nodes;
}

Node* Node::childByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

void Node::forEachInDrawOrder(const std::function<void(Node&)>& visitor,
                              const std::function<bool(const Node&)>& enters) {
  if (enters && !enters(*this)) return;
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) {
    (*child)->forEachInDrawOrder(visitor, enters);
  }
  visitor(*this);
  for (; child != children_.end(); ++child) (*child)->forEachInDrawOrder(visitor, enters);
}

void Node::visit(Canvas& canvas, const Transform& parentToScreen) {
  if (!shows() && !(canvas.prepares() && isOnItsWay())) return;
  if (waitsToAppear(canvas, parentToScreen)) return;
  const Transform transform = parentToScreen * toParent();
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, transform);
  // Set right before drawing, as the children visited above have left their own values on the
  // canvas.
  canvas.setGlobalZ(globalZ_);
  canvas.setStill(still_);
  draw(canvas, transform);
  for (; child != children_.end(); ++child) (*child)->visit(canvas, transform);
}

bool Node::waitsToAppear(Canvas& canvas, const Transform& parentToScreen) {
  // Past a fifth of a second it is better shown late than not at all. Timed by the clock, as a
  // window may draw frames faster than the screen shows them.
  constexpr auto kLongestWait = std::chrono::milliseconds(200);
  if (!appearsWhole_ || canvas.prepares()) return false;
  const auto now = std::chrono::steady_clock::now();
  // The first visit fixes the deadline. If that is at 0 ms, the node shows at the first visit that
  // finds it ready, or else at the first one from 200 ms on.
  if (!showsBy_) showsBy_ = now + kLongestWait;
  if (now < *showsBy_ && !canvas.isReadyToAppear(*this, parentToScreen)) return true;
  // The wait happens once: hiding and showing the node later does not start another.
  appearsWhole_ = false;
  return false;
}

bool Node::isOnItsWay() const {
  return visible_ || expected_ || dynamic_cast<const Scene*>(this);
}

void Node::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  // `extract` searches by address, so the changed z does not disturb it. The node lands behind no
  // sibling of its new z: it draws last among them.
  if (parent_) parent_->insertInOrder(parent_->extract(*this));
}

void Node::enterStage() {
  if (onStage_ || removed_) return;
  onStage_ = true;
  for (Node* child : children()) child->enterStage();
}

void Node::leaveForGood() {
  const bool wasOnStage = std::exchange(onStage_, false);
  removed_ = true;
  // Weak pointers to the node turn null before any `onExit` runs. Children exit before their
  // parent, and only nodes that were on stage hear of it.
  lifeToken_.reset();
  stopAllActions();
  unscheduleAll();
  for (Node* child : children()) child->leaveForGood();
  if (wasOnStage) onExit();
}

std::weak_ptr<void> Node::lifeToken() {
  // Made on first demand. A removed node gets no new token, so a `Weak` made from it is null from
  // the start.
  if (!lifeToken_ && !removed_) lifeToken_ = std::make_shared<char>();
  return lifeToken_;
}

Transform Node::toParent() const {
  const float sine = rotation_ == 0 ? 0 : std::sin(toRadians(rotation_));
  const float cosine = rotation_ == 0 ? 1 : std::cos(toRadians(rotation_));
  Transform transform{cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y};
  const Size own = size();
  const Vec2 pivot{anchor_.x * own.width, anchor_.y * own.height};
  // Puts the scaled and turned pivot where the anchor belongs. For a 100 by 40 node at (200, 100)
  // with a centred anchor and scale 2, the origin is (100, 60), or (150, 80) if placed by its
  // corner.
  const Vec2 origin = position_ + ((placedByCorner_ ? pivot : Vec2{}) - transform.apply(pivot));
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::toScreen() const {
  return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Rect Node::boundingBox() const {
  return toParent().apply(Rect{0, 0, size().width, size().height});
}

Rect Node::screenBox() const {
  return toScreen().apply(Rect{0, 0, size().width, size().height});
}

bool Node::isHit(Vec2 onScreen) const {
  // The box is in the parent's space, so the point is brought there too.
  return boundingBox().contains(parent_ ? parent_->toLocal(onScreen) : onScreen);
}

void Node::setOpacity(int opacity) {
  // A cast without the clamp would turn 300 into 44.
  color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

void Node::schedule(std::string_view key, double interval, Callback callback) {
  timers_.set(key, interval, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, double delay, Callback callback) {
  timers_.set(key, delay, false, std::move(callback));
}

void Node::scheduleUpdate() {
  updater_.join(director().updateList());
}

void Node::unscheduleAll() {
  timers_.cancelAll();
  unscheduleUpdate();
}

void Node::Updater::tick() {
  // A paused node stays on the update list and only skips its ticks.
  if (node_.isActive()) node_.update(kTickSeconds);
}

Listener& Node::listen(Listener listener) {
  assert(!listener_);
  listener_ = std::make_unique<Listener>(std::move(listener));
  return *listener_;
}

Layer::Layer() {
  setSize(kWindowSize);
  setAnchor({0.5, 0.5});
  placeByCorner();
}

}  // namespace wardrun
