/*
 * Builds a character's sprite trees from the fitted rigs and later reads or changes them through
 * the slots recorded on the way. Each view gets a root, with a glow and perhaps particles behind
 * its parts, and its pieces hang from the root or from one another. Views that the type lacks keep
 * their null pointers.
 */
#include "looks/Look.h"

#include <algorithm>
#include <cmath>

#include "engine/Particles.h"

namespace wardrun {
namespace {

constexpr int kBehindParts = -1;
// The eyelids have one picture for all moods, which this brings to an angry face's flush.
constexpr Color kFlushed{255, 204, 204};

// A piece of an arm or a leg. A flip turns it over about its bone, where a plain sprite's would
// mirror it in its box and so pull it off its joints.
class LimbSprite : public Sprite {
 public:
  // The reflection is taken about the line through the joint along the bone, in the picture's own
  // coordinates. For a bone straight down, the doubled angle is -180 degrees, so x is mirrored
  // about the joint and y is kept.
  explicit LimbSprite(const Piece& piece) : Sprite(piece.picture) {
    const Transform& bone = piece.bone;
    const Vec2 joint = bone.apply(Vec2{}) - Vec2{piece.box.x, piece.box.y};
    const float twice = 2 * std::atan2(bone.d, bone.c);
    turnOver_ = Transform{std::cos(twice),  std::sin(twice), std::sin(twice),
                          -std::cos(twice), joint.x,         joint.y} *
                Transform{.tx = -joint.x, .ty = -joint.y};
  }

 protected:
  void draw(Canvas& canvas, const Transform& toScreen) override {
    // The sprite's own flip undoes this one.
    Sprite::draw(canvas, isFlippedX() ? toScreen * turnOver_ * flip() : toScreen);
  }

 private:
  Transform turnOver_;
};

Build<Sprite> spriteFor(const Piece& piece) {
  Build<Sprite> made = isLimb(piece.anatomy) ? make<LimbSprite>(piece) : sprite(piece.picture);
  made->setVisible(!piece.hidden);
  return std::move(made)
      .at(piece.position)
      .anchored(piece.anchor)
      .scaled(piece.scale.x, piece.scale.y)
      .rotated(piece.rotation)
      .z(piece.z);
}

}  // namespace

Look::Look(Node& owner, CharacterType type, bool speedTrail) : type_(type) {
  for (const ViewRig& rig : rigOf(type)) {
    Sprites& built = views_[static_cast<size_t>(rig.view)];
    // Qualified because the member function sprite hides the free one in here.
    Sprite* root = owner.add(wardrun::sprite(rig.rootPicture)
                                 .at(rig.rootPosition)
                                 .anchored(rig.rootAnchor)
                                 .scaled(rig.rootScale)
                                 .opacity(0)
                                 .z(rig.rootZ));
    built.root = root;
    if (speedTrail) {
      root->add(particles("BarberBoosterSpeed3.plist").at(root->centre().x, 0).z(kBehindParts));
    }
    built.glow = root->add(wardrun::sprite(rig.glowPicture)
                               .at(root->centre() + rig.glowOffset)
                               .scaled(rig.glowScale.x, rig.glowScale.y)
                               .opacity(0)
                               .z(kBehindParts));
    for (const Piece& piece : rig.pieces) {
      // Looks up a sprite recorded by an earlier turn of this loop, so a parent must come before
      // its children in the rig and must have a slot.
      Sprite* parent = piece.parent ? sprite(rig.view, *piece.parent) : root;
      Sprite* added = parent->add(spriteFor(piece));
      // A piece without a slot is still drawn, but cannot be looked up afterwards.
      if (piece.slot)
        built.parts[static_cast<size_t>(*piece.slot)] = {added, piece.position, piece.z};
    }
  }
}

Rect Look::restBox(View view, Rect ViewRig::*box) const {
  // The type must have this view, as the result is used unchecked. The rig is read in place of the
  // live sprite, whose position and scale may be changing.
  const ViewRig& rig = *std::ranges::find(rigOf(type_), view, &ViewRig::view);
  const float scale = scaleOf(type_);
  const Vec2 anchor{rig.rootAnchor.x * rig.rootSize.width, rig.rootAnchor.y * rig.rootSize.height};
  // With a position of 300, a width of 200, an anchor of 0.5 and a scale of 0.8, the corner is at
  // 300 - 80 = 220, and a box at x = 10 lands at 228.
  const Vec2 corner = rig.rootPosition - anchor * scale;
  return Transform{scale, 0, 0, scale, corner.x, corner.y}.apply(rig.*box);
}

void Look::showMood(Mood mood) {
  for (const ViewRig& rig : rigOf(type_)) {
    const std::string picture = moodPicture(type_, rig, mood);
    // A skipped view keeps its face and its tint. A view that does have a picture must have both
    // the face and the eyelid slots.
    if (picture.empty()) continue;
    sprite(rig.view, Slot::kFace)->setPicture(picture);
    sprite(rig.view, Slot::kEyeBlink)->setTint(mood == Mood::kAngry ? kFlushed : kWhite);
  }
}

}  // namespace wardrun
