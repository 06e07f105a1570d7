// How a type's views are put together from loose pictures. The game builds its sprites from these
// rigs and the baker cuts the pictures by them, so the two cannot disagree.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "looks/LookIds.h"

namespace wardrun {

// What a piece shows. Of two that share a picture, the earlier is painted first.
enum class Anatomy {
  kHips,
  kTorso,
  kBackHair,
  kSkull,
  kHair,
  kEyelids,
  kEar,
  kTrim,
  kLeftHip,
  kNeck,  // a neck of its own, under the collar, for a head that sinks into it
  kUpperArm,
  kForearm,
  kHand,
  kThigh,
  kShin,
  kFoot,
  kProp,  // a picture that is not cut from the person's drawings
};

constexpr bool isLimb(Anatomy anatomy) {
  return anatomy >= Anatomy::kUpperArm && anatomy <= Anatomy::kFoot;
}

struct Piece {
  std::optional<Slot> slot;    // none for a piece that nothing ever moves
  std::optional<Slot> parent;  // none for the root
  Anatomy anatomy = Anatomy::kProp;
  std::string picture;  // empty for a piece that only carries others
  int z = 0;
  Vec2 anchor{0.5, 0.5};
  Vec2 scale{1, 1};
  float rotation = 0;
  bool hidden = false;

  // The rest follows from the skeleton.
  Vec2 position;  // in the parent
  Rect box;       // the picture's, in the root
  // From a drawing, whose origin is its joint and whose y runs down the bone, to the root.
  Transform bone;
  float length = 0;             // of a limb's bone, in the drawing's units
  std::vector<Anatomy> layers;  // its own anatomy, and any that has no piece in this view
};

struct ViewRig {
  View view = View::kFront;
  std::string prefix;  // of its pictures' names

  // The root is never seen: it is the tap area.
  std::string rootPicture;
  Size rootSize;
  Vec2 rootPosition;
  Vec2 rootAnchor{0.5, 0};
  float rootScale = kPatientScale;
  int rootZ = 10;

  std::string glowPicture;
  Vec2 glowOffset;  // from the root's centre
  Vec2 glowScale{1, 1};

  std::vector<Piece> pieces;  // in the order in which they are added, parents first
  Rect head, torso;           // what they fill of the root, hair included

  // Null for a slot that the view leaves unset.
  const Piece* find(Slot slot) const;
};

// The views that the type has.
const std::vector<ViewRig>& rigOf(CharacterType type);

// Empty where the face does not change for that mood.
std::string moodPicture(CharacterType type, const ViewRig& rig, Mood mood);

}  // namespace wardrun
