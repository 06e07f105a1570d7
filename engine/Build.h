// A node that has been made but not yet added, with setters that chain so that laying out an
// element takes one line: `add(sprite("Board.png").at(568, 320).scaled(0).z(2))`.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace wardrun {

// Owns the new node until release() hands it over. The setters work on an rvalue and return the
// Build by move, so one node travels down the whole chain, and a Build kept in a variable needs
// std::move before a setter. Dropping a chain destroys its node, which [[nodiscard]] warns about.
template <class T>
class [[nodiscard]] Build {
 public:
  explicit Build(std::unique_ptr<T> node) : node_(std::move(node)) {}
  // Lets a Build<Button> go where a Build<Sprite> is wanted, without a cast. The source is left
  // empty.
  template <std::derived_from<T> Derived>
  Build(Build<Derived>&& other) : node_(std::move(other).release()) {}

  // Reaches the node for calls that have no setter here, as long as it has not been released.
  T* operator->() const { return node_.get(); }
  T& operator*() const { return *node_; }
  // Leaves node_ null, so no setter or dereference may follow.
  std::unique_ptr<T> release() && { return std::move(node_); }

  // clang-format off
  Build at(Vec2 position) &&           { node_->setPosition(position); return std::move(*this); }
  Build at(float x, float y) &&        { node_->setPosition({x, y});   return std::move(*this); }
  Build anchored(Vec2 anchor) &&       { node_->setAnchor(anchor);     return std::move(*this); }
  Build anchored(float x, float y) &&  { node_->setAnchor({x, y});     return std::move(*this); }
  Build scaled(float scale) &&         { node_->setScale(scale);       return std::move(*this); }
  Build scaled(float x, float y) &&    { node_->setScale(x, y);        return std::move(*this); }
  Build rotated(float degrees) &&      { node_->setRotation(degrees);  return std::move(*this); }
  Build opacity(int value) &&          { node_->setOpacity(value);     return std::move(*this); }
  // Members of a class template are compiled only when used, so a T without setTint() can still be
  // built as long as tinted() is not called on it.
  Build tinted(Color tint) &&          { node_->setTint(tint);         return std::move(*this); }
  Build flipped(bool flip = true) &&   { node_->setFlippedX(flip);     return std::move(*this); }
  Build hidden() &&                    { node_->setVisible(false);     return std::move(*this); }
  Build expected() &&                  { node_->setExpected(true);     return std::move(*this); }
  Build z(int order) &&                { node_->setZ(order);           return std::move(*this); }
  Build globalZ(int order) &&          { node_->setGlobalZ(order);     return std::move(*this); }
  Build tagged(int tag) &&             { node_->setTag(tag);           return std::move(*this); }
  Build still() &&                     { node_->setStill(true);        return std::move(*this); }
  // clang-format on

 private:
  std::unique_ptr<T> node_;
};

// T has to be named, as in make<Button>(picture, callback), because it cannot be deduced from the
// arguments.
template <class T, class... Args>
Build<T> make(Args&&... arguments) {
  return Build<T>(std::make_unique<T>(std::forward<Args>(arguments)...));
}

}  // namespace wardrun
