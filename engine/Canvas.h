// What nodes draw on. Later drawing covers earlier drawing, and all of it is in design coordinates.
#pragma once

#include <span>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace wardrun {

class Node;
class Texture;

// A shape to clip by: wherever the mask is solid, or everywhere else.
struct Stencil {
  const Texture* mask = nullptr;
  Transform toWorld;
  bool inverted = false;
};

// In its own space a picture reaches from (0, 0) to its size; `toWorld` places that space.
// A `color` is multiplied in: its red, green and blue tint, and its alpha is the opacity.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // One quad. Runs of one picture are batched, so a call for each particle is cheap.
  virtual void drawPicture(const Texture& picture, const Transform& toWorld, Color color) = 0;
  // The parts of a picture under triangles, given as three corners each in the picture's own space.
  virtual void drawTriangles(const Texture& picture, const Transform& toWorld, Color color,
                             std::span<const Vec2> corners) = 0;

  // Confine drawing until the matching pop. Both kinds nest.
  virtual void pushClip(const Rect& worldBox) = 0;
  virtual void popClip() = 0;
  virtual void pushStencil(const Stencil& stencil) = 0;
  virtual void popStencil() = 0;

  // Whether the canvas is only making ready the pictures that it will need, and draws nothing.
  // Then nodes are visited whether they show or not, and pictures that only the main thread can
  // make are left for when they are drawn, or for while `hasTimeToPrepare` holds.
  bool prepares() const { return prepares_; }
  virtual bool hasTimeToPrepare() const { return false; }
  // Whether all that `whole` draws can be drawn now without waiting for its pictures. Node::visit
  // asks it of content that appears whole.
  virtual bool isReadyToAppear(Node& /*whole*/, const Transform& /*parentToScreen*/) {
    return true;
  }

  // A scene is drawn for the first time. Its frame is an opening, which has time for work that a
  // frame of play has not, as making room for pictures to come.
  virtual void beginScene() {}

  // What is drawn while this is above 0 comes after everything else, lowest first and unclipped.
  // Node::visit sets it before each node draws.
  void setGlobalZ(int z) { globalZ_ = z; }
  // What is drawn while this is set seldom changes, so a canvas may keep it in a picture of its
  // own and show that for as long as it stays the same. Node::visit sets it before each node draws.
  void setStill(bool still) { still_ = still; }

 protected:
  int globalZ() const { return globalZ_; }
  bool still() const { return still_; }
  void setPrepares(bool prepares) { prepares_ = prepares; }

 private:
  int globalZ_ = 0;
  bool still_ = false;
  bool prepares_ = false;
};

}  // namespace wardrun
