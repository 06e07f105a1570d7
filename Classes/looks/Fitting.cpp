/*
 * Turns a draft into a finished rig in two passes over its pieces. The first gives each piece a
 * bone, the transform from its drawing to the root, worked out from the skeleton's joints and the
 * figure's size, mirroring and shift. The second cuts a box round the bone and derives the
 * position in the parent from it, so it needs the bones laid and parents listed before their
 * children. Pieces that name the same picture share the first one's cut.
 */
#include "looks/Fitting.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace wardrun {
namespace {

using enum Anatomy;

// In the drawings' units: see art/characters/README.md.
constexpr float kDrawnTorsoLength = 67;
constexpr float kChildGirth = 0.87f;
constexpr float kProfileDepth = 1.2f;  // a body seen from the side is this much stouter than drawn
constexpr Vec2 kMouth{10, -4};  // where the thermometer is held, for its tip to reach the lips
constexpr Vec2 kForehead{30, -49};
constexpr Rect kDrawnHead{-29, -68, 58, 64};
constexpr Rect kDrawnTorso{-18, 0, 36, 53};

// Counts from the middle of the root's lower edge, so it follows the figure's size, mirroring and
// shift. The cuff's point below is in the root itself and ignores all three.
constexpr Vec2 kShadowPoint{0, 6};
constexpr Vec2 kCuffPosition{117, 153};

// The room that a drawing has round its joint. A limb's bone adds to the height.
Rect roomFor(Anatomy anatomy) {
  // Here y runs down from the joint, so a negative y lies above it. The skull and the hair fall to
  // the default, which reaches from 80 above the neck to 4 below it.
  switch (anatomy) {
      // clang-format off
    case kHips: case kLeftHip:       return {-32, 44, 64, 46};
    case kTorso: case kTrim:         return {-26, -9, 52, 66};
    case kEyelids:                   return {-22, -36, 50, 20};
    case kEar:                       return {-22, -32, 16, 16};
    case kNeck:                      return {-8, -10, 16, 14};
    case kUpperArm:                  return {-10, -12, 19, 21};
    case kForearm:                   return {-8, -8, 16, 16};
    case kHand:                      return {-9, -7, 20, 25};
    case kThigh:                     return {-14, -9, 28, 21};
    case kShin:                      return {-11, -9, 22, 20};
    case kFoot:                      return {-14, -6, 34, 20};
    default:                         return {-46, -80, 92, 84};
      // clang-format on
  }
}

// Who paints what has no picture of its own.
constexpr std::pair<Anatomy, Anatomy> kHosts[] = {
    {kHips, kTorso}, {kBackHair, kSkull}, {kSkull, kHair}, {kHair, kSkull}};

Vec2 downTilted(float degrees) {
  return {std::sin(toRadians(degrees)), -std::cos(toRadians(degrees))};
}

// The direction must have a length, as it is divided by it. A bone that points straight down, {0,
// -5}, at scale 1 gives a = 1 and d = -1: x is kept and the drawing's downward y becomes the
// root's upward one.
Transform boneAt(Vec2 joint, Vec2 direction, Vec2 scale) {
  const Vec2 down = direction / direction.length();
  return {-down.y * scale.x, down.x * scale.x, down.x * scale.y,
          down.y * scale.y,  joint.x,          joint.y};
}

// Widens a span until its anchor falls on the joint, so that the piece turns about that. An anchor
// on the edge cannot: the piece then turns about its edge.
void padRoundJoint(float& start, float& size, float anchor, float joint) {
  // A span from -10 to 20 with its joint at 0 and an anchor of 0.5 needs max(10 / 0.5, 20 / 0.5) =
  // 40, and so runs from -20 to 20.
  if (anchor <= 0 || anchor >= 1) return;
  size = std::ceil(std::max((joint - start) / anchor, (start + size - joint) / (1 - anchor)));
  start = joint - anchor * size;
}

// Gives a span a new start. It keeps its end, or grows until its anchor falls on the joint.
void restartAt(float& start, float& size, float anchor, float joint, float newStart) {
  // A span from 0 to 30, restarted at -10 with its joint at 20 and an anchor of 0.5, grows to
  // max(40, 60) = 60. An anchor of 0 would divide by zero, so there only the end counts.
  size = std::ceil(std::max(start + size - newStart, anchor > 0 ? (joint - newStart) / anchor : 0));
  start = newStart;
}

Vec2 cornerOf(const Rect& box) {
  return {box.x, box.y};
}

// From a box's corner to its anchor.
Vec2 reachOf(const Rect& box, Vec2 anchor) {
  return {anchor.x * box.width, anchor.y * box.height};
}

class Fitter {
 public:
  explicit Fitter(const Draft& draft)
      : draft_(draft),
        rig_(draft.rig()),
        skeleton_(draft.skeleton()),
        girth_(draft.figure().stature == Stature::kChild ? kChildGirth : 1),
        depth_(isInProfile(rig_.view) ? girth_ * kProfileDepth : girth_) {
    const Figure& figure = draft.figure();
    // The skeleton counts from the middle of the lower edge and the root from its corner, hence
    // half the width. Mirroring negates x before that move, so the figure turns about its own
    // middle.
    toRoot_ = {.a = figure.mirrored ? -figure.size : figure.size,
               .d = figure.size,
               .tx = rig_.rootSize.width / 2 + figure.shift.x,
               .ty = figure.shift.y};
  }

  ViewRig fit() {
    // This needs a loop of its own: a parent's box can depend on the bone of a pinned child, which
    // comes later in the list.
    for (Piece& piece : rig_.pieces) layOnBone(piece);
    for (Piece& piece : rig_.pieces) {
      piece.box = boxOf(piece);
      piece.position = cornerOf(piece.box) + reachOf(piece.box, piece.anchor) - originOf(piece);
      if (piece.anatomy == kTorso) rig_.torso = piece.bone.apply(kDrawnTorso);
      if (piece.anatomy == kHair) rig_.head = piece.bone.apply(kDrawnHead);
    }
    return rig_;
  }

 private:
  void layOnBone(Piece& piece) const {
    const Vec2 spine = skeleton_.pelvis - skeleton_.neck;
    const Transform head = boneAt(skeleton_.neck, downTilted(skeleton_.headTilt), {1, 1});
    const auto pointAt = [](Vec2 point) { return Transform{.tx = point.x, .ty = point.y}; };
    if (isLimb(piece.anatomy)) {
      layLimb(piece);
    } else if (piece.slot == Slot::kShadow) {
      piece.bone = toRoot_ * pointAt(kShadowPoint);
    } else if (piece.slot == Slot::kPressureCuff) {
      piece.bone = pointAt(kCuffPosition);
    } else if (piece.anatomy == kProp) {
      piece.bone = toRoot_ * head * pointAt(piece.slot == Slot::kIceBag ? kForehead : kMouth);
    } else if (isOnTorso(piece.anatomy)) {
      // The drawn torso is stretched to reach from neck to pelvis: a spine half as long as the
      // drawn one gives a y scale of 0.5.
      piece.bone =
          toRoot_ * boneAt(skeleton_.neck, spine, {depth_, spine.length() / kDrawnTorsoLength});
    } else {
      piece.bone = toRoot_ * head;
    }
  }

  void layLimb(Piece& piece) const {
    // Relies on the twelve limb slots standing together in threes, left before right, and on the
    // piece having one of them. For kLegRightMiddle the index is 10: segment 1, and 10 / 3 = 3 is
    // odd, so right.
    const int index = static_cast<int>(*piece.slot) - static_cast<int>(Limb::kLeftArm);
    const int segment = index % 3;
    const bool isRight = index / 3 % 2 == 1;
    const bool isArm = piece.anatomy <= kHand;
    const Limb left = isArm ? Limb::kLeftArm : Limb::kLeftLeg;
    const Limb right = isArm ? Limb::kRightArm : Limb::kRightLeg;

    const Skeleton& s = skeleton_;
    // The fourth point only gives the last segment a direction: a hand carries on in line with the
    // forearm, and a foot follows its tilt.
    auto joints = isArm ? std::array{s.shoulder, s.elbow, s.wrist, s.wrist * 2 - s.elbow}
                        : std::array{s.hip, s.knee, s.ankle, s.ankle + downTilted(s.footTilt)};
    // Without a middle picture the limb is one stiff piece.
    if (segment < 2 && rig_.find(slotOf(isRight ? right : left, 1))->picture.empty()) {
      // The upper piece then spans shoulder to wrist, or hip to ankle, and the empty middle one
      // sits on that far joint, where the hand or foot hangs from it. The middle piece must be in
      // the rig even when it has no picture.
      if (segment == 1) joints = {joints[0], joints[2], joints[3]};
      if (segment == 0) joints[1] = joints[2];
    }

    // From the front or back, the right limb mirrors the left about the body's middle. In profile
    // the far limb is the one whose upper piece has the lower z, and a tie makes the right one
    // near. With left at 5 and right at 3, the right one is moved by farSide.
    Transform side;
    if (!isInProfile(rig_.view)) {
      side.a = isRight ? -1 : 1;
    } else if (isRight != (rig_.find(slotOf(right, 0))->z >= rig_.find(slotOf(left, 0))->z)) {
      side = {.tx = s.farSide.x, .ty = s.farSide.y};
    }
    const Vec2 along = joints[segment + 1] - joints[segment];
    const float width = isArm || piece.anatomy == kFoot ? girth_ : depth_;
    piece.bone = toRoot_ * side * boneAt(joints[segment], along, {width, girth_});
    // The bone scales by girth again, so it is divided out here: a child's 40 long shin counts as
    // about 46 in the drawing, and 46 * 0.87 is 40.
    piece.length = segment < 2 ? along.length() / girth_ : 0;
  }

  // The corner of the piece's parent, from which its position counts.
  Vec2 originOf(const Piece& piece) const {
    return piece.parent ? cornerOf(rig_.find(*piece.parent)->box) : Vec2{};
  }

  Rect boxOf(Piece& piece) {
    const Pin* pin = draft_.pinOf(piece.slot);
    const Vec2 joint = piece.bone.apply(Vec2{});
    const Vec2 pivot = pin && !pin->onJoint ? originOf(piece) + pin->position : joint;
    // With an empty box the anchor has no reach, so the piece's position is simply its pivot,
    // counted from the parent's corner.
    if (piece.anatomy == kProp || piece.picture.empty()) return {pivot.x, pivot.y, 0, 0};

    piece.layers = layersOf(piece.anatomy);
    Rect box = cutRound(piece, pivot);
    for (const Piece& child : rig_.pieces) {
      const Pin* held = draft_.pinOf(child.slot);
      if (!held || !held->onJoint || child.parent != piece.slot) continue;
      const Rect own = cutRound(child, child.bone.apply(Vec2{}));
      // Where this piece's corner must lie for the child's anchor to be at its pinned position: an
      // anchor at x = 50, pinned at 12, makes the box start at 38.
      const Vec2 corner = cornerOf(own) + reachOf(own, child.anchor) - held->position;
      restartAt(box.x, box.width, piece.anchor.x, pivot.x, corner.x);
      restartAt(box.y, box.height, piece.anchor.y, pivot.y, corner.y);
    }

    // A picture that two pieces share is cut for the first, so a pin can only move the second.
    const Rect fromJoint{box.x - joint.x, box.y - joint.y, box.width, box.height};
    // try_emplace keeps an entry that exists, so a later piece drops the box worked out above.
    // Cuts are stored relative to the joint so that they can be laid at another piece's joint.
    const Rect cut = cuts_.try_emplace(piece.picture, fromJoint).first->second;
    const Vec2 corner =
        pin && !pin->onJoint ? pivot - reachOf(cut, piece.anchor) : joint + cornerOf(cut);
    return {corner.x, corner.y, cut.width, cut.height};
  }

  Rect cutRound(const Piece& piece, Vec2 pivot) const {
    Rect room = roomFor(piece.anatomy);
    for (Anatomy layer : piece.layers) room = room.joined(roomFor(layer));
    room.height += piece.length;
    Rect box = piece.bone.apply(room);
    box.width = std::ceil(box.width);
    box.height = std::ceil(box.height);
    // Only pieces that may be rotated about their joint are padded. The others keep the tighter
    // box, and their anchor may lie off the joint.
    const bool turns =
        isLimb(piece.anatomy) || (piece.slot && !piece.parent && !isOnTorso(piece.anatomy));
    if (turns) {
      padRoundJoint(box.x, box.width, piece.anchor.x, pivot.x);
      padRoundJoint(box.y, box.height, piece.anchor.y, pivot.y);
    }
    return box;
  }

  std::vector<Anatomy> layersOf(Anatomy own) const {
    std::vector<Anatomy> layers{own};
    for (const auto& [guest, host] : kHosts) {
      const auto paintsGuest = [wanted = guest](const Piece& piece) {
        return piece.anatomy == wanted && !piece.picture.empty();
      };
      // A piece without a picture does not count as painting its anatomy, so a view whose hips are
      // empty has the torso paint them too. Only direct hosts are looked at.
      if (host == own && std::ranges::none_of(rig_.pieces, paintsGuest)) layers.push_back(guest);
    }
    // The enum's order is the order of painting, so the hips go under the torso that took them in.
    std::ranges::sort(layers);
    return layers;
  }

  static bool isOnTorso(Anatomy anatomy) {
    return anatomy == kHips || anatomy == kLeftHip || anatomy == kTorso || anatomy == kTrim;
  }

  const Draft& draft_;
  ViewRig rig_;
  const Skeleton& skeleton_;
  float girth_;
  float depth_;
  Transform toRoot_;
  std::map<std::string, Rect> cuts_;
};

}  // namespace

ViewRig fitted(const Draft& draft) {
  return Fitter(draft).fit();
}

}  // namespace wardrun
