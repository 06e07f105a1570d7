// A view's rig before it is fitted to its skeleton. It starts as the template that most people
// follow, and its setters chain, so that a person is written as a list of departures.
#pragma once

#include <string_view>

#include "looks/Rig.h"
#include "looks/Skeleton.h"

namespace wardrun {

// Each is the first of its three slots.
enum class Limb {
  kLeftArm = static_cast<int>(Slot::kHandLeftUp),
  kRightArm = static_cast<int>(Slot::kHandRightUp),
  kLeftLeg = static_cast<int>(Slot::kLegLeftUp),
  kRightLeg = static_cast<int>(Slot::kLegRightUp),
};

constexpr Slot slotOf(Limb limb, int segment) {
  return static_cast<Slot>(static_cast<int>(limb) + segment);
}

// How a skeleton stands in the root.
struct Figure {
  Stature stature = Stature::kAdult;
  float size = 1;
  bool mirrored = false;
  Vec2 shift;
};

// A piece whose position in its parent is laid down, and is not left to the fitting.
struct Pin {
  Slot slot;
  Vec2 position;
  // Either the parent's picture is cut so that the piece's joint falls there, or the piece's own
  // picture is cut round that point, about which it then turns.
  bool onJoint;
};

class Draft {
 public:
  // `word` is the person's, as in "Char<word>Front_Body.png".
  Draft(View view, std::string_view word, Figure figure);

  const ViewRig& rig() const { return rig_; }
  const Figure& figure() const { return figure_; }
  const Skeleton& skeleton() const { return skeleton_; }
  // Null for a piece that has none.
  const Pin* pinOf(std::optional<Slot> slot) const;

  Draft& root(std::string_view picture);
  Draft& rootSize(Size size);
  Draft& rootAt(float x, float y);
  Draft& rootScale(float scale);
  Draft& rootZ(int z);
  Draft& glow(Vec2 offset, Vec2 scale = {1, 1});
  Draft& shift(float x, float y);
  Draft& mirror();
  Draft& arm(Vec2 shoulder, Vec2 elbow, Vec2 wrist);
  Draft& pin(Slot slot, Vec2 position);
  Draft& pinJoint(Slot slot, Vec2 position);

  Draft& z(Slot slot, int z);
  Draft& z(Limb limb, int up, int middle, int down);
  Draft& arms(int up, int middle, int down);
  Draft& legs(int up, int middle, int down);
  Draft& anchor(Slot slot, Vec2 anchor);
  Draft& anchors(Limb limb, Vec2 up, Vec2 middle, Vec2 down);
  Draft& scale(Slot slot, float x, float y);
  Draft& parent(Slot slot, std::optional<Slot> parent);
  Draft& shows(Slot slot, Anatomy anatomy);
  // A name is a whole file name, or the word after the view's prefix.
  Draft& picture(Slot slot, std::string_view name);
  Draft& pictures(Limb limb, std::string_view up, std::string_view middle, std::string_view down);
  // The limb takes the pictures that are named after `source`.
  Draft& picturesOf(Limb limb, Limb source);
  Draft& empty(Slot slot);
  Draft& empty(Limb limb);
  Draft& unset(Slot slot);

  // These put a piece right after another, which decides between pieces of equal z.
  Draft& add(Slot after, Slot slot, int z);
  Draft& addUnslotted(Slot after, std::string_view name, Anatomy anatomy, int z,
                      std::optional<Slot> parent = {}, Vec2 anchor = {0.5, 0.5});
  Draft& moveAfter(Slot after, Slot slot);

 private:
  Piece pieceFor(Slot slot, int z) const;
  std::string fileName(std::string_view name) const;
  std::vector<Piece>::iterator at(Slot slot);
  void followTemplate();

  ViewRig rig_;
  Figure figure_;
  Skeleton skeleton_;
  std::vector<Pin> pins_;
};

}  // namespace wardrun
