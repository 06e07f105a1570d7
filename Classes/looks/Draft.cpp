/*
 * Builds the rig of one person in one view, as a list of pieces that callers adjust through
 * chained calls. The constructor sets the file name prefix, lays down the body's slots from a
 * table and applies the view's template; each later call changes the result in place and returns
 * the draft. Calls that change a slot find its piece through at(), so the slot must still be in
 * the list. The figure, the skeleton and the pins are kept beside the rig.
 */
#include "looks/Draft.h"

#include <algorithm>
#include <cassert>

namespace wardrun {
namespace {

using enum Slot;
using enum Limb;

constexpr std::optional<Slot> kRoot;

// The defaults of one slot. The rows are looked up by the slot's number, so they must stay in the
// order of the enum. A name without ".png" gets the person's prefix; a full one is the same for
// everybody.
struct SlotRow {
  std::string_view name;
  Anatomy anatomy;
  std::optional<Slot> parent;
  int z;
  Vec2 anchor{0.5, 0.5};
};

// clang-format off
constexpr SlotRow kSlots[kSlotCount] = {
    {"CommonCharacterDropShadow.png",      Anatomy::kProp,     kRoot,            -1},
    {"Body",                               Anatomy::kTorso,    kRoot,             3},
    {"BodyBottom",                         Anatomy::kHips,     kRoot,             2},
    {"Face",                               Anatomy::kSkull,    kRoot,             4, {0.5, 0}},
    {"EyeBlink",                           Anatomy::kEyelids,  kFace,             0},
    {"Hair",                               Anatomy::kHair,     kFace,             5},
    {"HairBack",                           Anatomy::kBackHair, kRoot,             1},
    {"Face",                               Anatomy::kHair,     kRoot,             2},
    {"HandLeftUp",                         Anatomy::kUpperArm, kRoot,             4, {1, 0.9}},
    {"HandLeftMiddle",                     Anatomy::kForearm,  kHandLeftUp,      -1, {0.6, 0.9}},
    {"HandLeftDown",                       Anatomy::kHand,     kHandLeftMiddle,  -1, {0.5, 0.9}},
    {"HandRightUp",                        Anatomy::kUpperArm, kRoot,             4, {0, 0.9}},
    {"HandRightMiddle",                    Anatomy::kForearm,  kHandRightUp,     -1, {0.4, 0.9}},
    {"HandRightDown",                      Anatomy::kHand,     kHandRightMiddle, -1, {0.5, 0.9}},
    {"LegLeftUp",                          Anatomy::kThigh,    kRoot,             2, {0.55, 0.7}},
    {"LegLeftMiddle",                      Anatomy::kShin,     kLegLeftUp,        2, {0.55, 0.9}},
    {"LegLeftDown",                        Anatomy::kFoot,     kLegLeftMiddle,   -1, {0.5, 0.9}},
    {"LegRightUp",                         Anatomy::kThigh,    kRoot,             2, {0.5, 0.8}},
    {"LegRightMiddle",                     Anatomy::kShin,     kLegRightUp,      -1, {0.5, 0.8}},
    {"LegRightDown",                       Anatomy::kFoot,     kLegRightMiddle,  -1, {0.5, 0.9}},
    {"GH_Tool_1_1.png",                    Anatomy::kProp,     kHair,             4, {0.8, 0.5}},
    {"GH_Tool_2_1.png",                    Anatomy::kProp,     kHair,             5},
    {"GH_CharHandTool_BloodPressure1.png", Anatomy::kProp,     kRoot,             1},
};

// Looked up by the view's number, so the order is that of the enum. The word goes into the file
// names, where a sleeping person is "Sleep".
constexpr struct {
  std::string_view word, glow;
} kViewRows[] = {
    {"Front",        "CommonCharacterSelectionGlow.png"},
    {"Back",         "CommonCharacterSelectionGlow.png"},
    {"Side",         "CommonCharacterSelectionGlow.png"},
    {"SittingFront", "CommonCharacterSelectionGlow.png"},
    {"SittingSide",  "CommonCharacterSelectionGlowSide.png"},
    {"Sleep",        "CommonCharacterSelectionGlowSleep.png"},
    {"Cross",        "CommonCharacterSelectionGlowCross.png"},
};
// clang-format on

constexpr float kThermometerTilt = 140;
// A little above the bottom of a head's picture, which has room below the neck: a head that tilts
// turns about the base of its neck, which so stays in the collar.
constexpr Vec2 kNeckBase{0.5, 0.05};

const SlotRow& rowOf(Slot slot) {
  return kSlots[static_cast<size_t>(slot)];
}

}  // namespace

Draft::Draft(View view, std::string_view word, Figure figure)
    : figure_(figure), skeleton_(skeletonOf(figure.stature, view)) {
  const auto& row = kViewRows[static_cast<size_t>(view)];
  // The prefix has to be there before the first fileName(): "Boy1" from the front gives
  // CharBoy1Front and the root picture CharBoy1Front_Demo.png.
  rig_.view = view;
  rig_.prefix = std::string("Char").append(word).append(row.word);
  rig_.rootPicture = fileName("Demo");
  rig_.rootSize = skeleton_.root;
  rig_.glowPicture = row.glow;
  // Stops at the right foot, which leaves out the thermometer, the ice bag and the cuff. Views
  // that need those add them.
  for (int index = 0; index <= static_cast<int>(kLegRightDown); ++index) {
    rig_.pieces.push_back(pieceFor(static_cast<Slot>(index), kSlots[index].z));
  }
  followTemplate();
}

// clang-format off
void Draft::followTemplate() {
  // The head slot is for the view from behind. The back hair loses its picture but keeps its
  // piece, so that a person can still fill or move it.
  if (rig_.view != View::kBack) unset(kHead).empty(kHairBack);
  switch (rig_.view) {
    case View::kFront:
      picture(kBodyBottom, "BodyUp").anchor(kFace, kNeckBase);
      break;
    case View::kBack:
      // The eyelids and the hair hang on the face by default, so they go together with it.
      rootScale(kStaffScale).glow({0, 20}).unset(kFace).unset(kEyeBlink).unset(kHair).unset(kHairBack)
          .legs(3, 2, -1);
      break;
    case View::kSide:
      // The far arm goes behind the body and the near one before it: the right upper arm has a z
      // of 1, the body 3 and the left upper arm 4. The right limbs reuse the left ones' pictures.
      glow({0, 20}).scale(kShadow, 0.8, 1).z(kFace, 3).parent(kHair, kRoot).z(kHair, 4).z(kHairBack, 5)
          .z(kHandRightUp, 1).anchor(kHandRightUp, {1, 0.9}).picturesOf(kRightArm, kLeftArm)
          .z(kLeftLeg, 2, 1, -1).z(kRightLeg, 1, 1, -1).picturesOf(kRightLeg, kLeftLeg);
      break;
    case View::kSittingFront:
      rootAt(5, 10).parent(kHairBack, kFace).z(kHairBack, 5).legs(1, -1, -1);
      break;
    case View::kSleeping:
      rig_.rootAnchor = {1, 0};
      // The thermometer must be added before the ice bag, which is inserted after it. Both keep
      // the hair as parent, and the hair itself now hangs on the root.
      unset(kShadow).moveAfter(kBodyBottom, kBody).z(kBodyBottom, 3).anchor(kFace, {1, 0.5})
          .parent(kHair, kRoot).add(kHair, kThermometer, 4).add(kThermometer, kIceBag, 5)
          .scale(kThermometer, 0.6, 0.6).scale(kIceBag, 0.6, 0.6)
          .z(kLeftArm, -1, -1, -2).anchors(kLeftArm, {0, 0.1}, {0, 0.1}, {0.5, 0.5})
          .z(kRightArm, 4, -2, -2).anchors(kRightArm, {0, 0.9}, {0, 0.1}, {0.5, 0.5})
          .legs(2, -1, -1).anchors(kLeftLeg, {0, 0.5}, {0, 0.5}, {0, 0.5})
          .anchors(kRightLeg, {0, 0.5}, {0, 0.5}, {0, 0.5});
      at(kThermometer)->rotation = kThermometerTilt;
      break;
    case View::kSittingSide:
    case View::kCross:
      unset(kShadow).unset(kHairBack).anchors(kRightArm, {1, 0.9}, {0.6, 0.9}, {0.5, 0.9})
          .anchor(kLegLeftUp, {0.1, 0.9}).anchors(kRightLeg, {0.1, 0.9}, {0.55, 0.9}, {0.5, 0.9});
      if (rig_.view == View::kCross) {
        z(kHandLeftUp, 3).z(kHandRightUp, 2).z(kLegLeftMiddle, 1);
      } else {
        // The neck stays under the collar while the head sinks over it.
        addUnslotted(kBody, "Neck", Anatomy::kNeck, 2).z(kHandRightUp, 1).legs(3, -1, -1);
      }
      break;
  }
}
// clang-format on

Draft& Draft::root(std::string_view picture) {
  rig_.rootPicture = fileName(picture);
  return *this;
}

Draft& Draft::rootSize(Size size) {
  rig_.rootSize = size;
  return *this;
}

Draft& Draft::rootAt(float x, float y) {
  rig_.rootPosition = {x, y};
  return *this;
}

Draft& Draft::rootScale(float scale) {
  rig_.rootScale = scale;
  return *this;
}

Draft& Draft::rootZ(int z) {
  rig_.rootZ = z;
  return *this;
}

Draft& Draft::glow(Vec2 offset, Vec2 scale) {
  rig_.glowOffset = offset;
  rig_.glowScale = scale;
  return *this;
}

// Goes into the figure, apart from the root position that rootAt() sets.
Draft& Draft::shift(float x, float y) {
  figure_.shift = {x, y};
  return *this;
}

Draft& Draft::mirror() {
  figure_.mirrored = true;
  return *this;
}

Draft& Draft::arm(Vec2 shoulder, Vec2 elbow, Vec2 wrist) {
  skeleton_.shoulder = shoulder;
  skeleton_.elbow = elbow;
  skeleton_.wrist = wrist;
  return *this;
}

// Pins are kept in a list of their own, so the slot's piece is not looked up here.
Draft& Draft::pin(Slot slot, Vec2 position) {
  pins_.push_back({slot, position, false});
  return *this;
}

Draft& Draft::pinJoint(Slot slot, Vec2 position) {
  pins_.push_back({slot, position, true});
  return *this;
}

// The first pin of a slot wins, unlike the other settings, where the last call does. An empty slot
// matches no pin and gives null.
const Pin* Draft::pinOf(std::optional<Slot> slot) const {
  const auto found = std::ranges::find(pins_, slot, &Pin::slot);
  return found == pins_.end() ? nullptr : &*found;
}

Draft& Draft::z(Slot slot, int z) {
  at(slot)->z = z;
  return *this;
}

Draft& Draft::z(Limb limb, int up, int middle, int down) {
  return z(slotOf(limb, 0), up).z(slotOf(limb, 1), middle).z(slotOf(limb, 2), down);
}

Draft& Draft::arms(int up, int middle, int down) {
  return z(kLeftArm, up, middle, down).z(kRightArm, up, middle, down);
}

Draft& Draft::legs(int up, int middle, int down) {
  return z(kLeftLeg, up, middle, down).z(kRightLeg, up, middle, down);
}

Draft& Draft::anchor(Slot slot, Vec2 anchor) {
  at(slot)->anchor = anchor;
  return *this;
}

Draft& Draft::anchors(Limb limb, Vec2 up, Vec2 middle, Vec2 down) {
  return anchor(slotOf(limb, 0), up).anchor(slotOf(limb, 1), middle).anchor(slotOf(limb, 2), down);
}

Draft& Draft::scale(Slot slot, float x, float y) {
  at(slot)->scale = {x, y};
  return *this;
}

Draft& Draft::parent(Slot slot, std::optional<Slot> parent) {
  at(slot)->parent = parent;
  return *this;
}

Draft& Draft::shows(Slot slot, Anatomy anatomy) {
  at(slot)->anatomy = anatomy;
  return *this;
}

Draft& Draft::picture(Slot slot, std::string_view name) {
  at(slot)->picture = fileName(name);
  return *this;
}

Draft& Draft::pictures(Limb limb, std::string_view up, std::string_view middle,
                       std::string_view down) {
  return picture(slotOf(limb, 0), up)
      .picture(slotOf(limb, 1), middle)
      .picture(slotOf(limb, 2), down);
}

// Takes the names from the slot table, not from the source limb's pieces, so pictures that were
// set on the source earlier have no effect.
Draft& Draft::picturesOf(Limb limb, Limb source) {
  const auto name = [&](int segment) { return rowOf(slotOf(source, segment)).name; };
  return pictures(limb, name(0), name(1), name(2));
}

// The piece stays, so its children keep their parent and later calls can still find it.
Draft& Draft::empty(Slot slot) {
  at(slot)->picture.clear();
  return *this;
}

Draft& Draft::empty(Limb limb) {
  return empty(slotOf(limb, 0)).empty(slotOf(limb, 1)).empty(slotOf(limb, 2));
}

// Takes the piece out for good: a later call that names the slot fails in at() unless add() has
// put it back. Pieces that hang on it are not changed.
Draft& Draft::unset(Slot slot) {
  rig_.pieces.erase(at(slot));
  return *this;
}

Draft& Draft::add(Slot after, Slot slot, int z) {
  rig_.pieces.insert(at(after) + 1, pieceFor(slot, z));
  return *this;
}

// The piece has no slot, so at() can never find it, and it must get all its values here.
Draft& Draft::addUnslotted(Slot after, std::string_view name, Anatomy anatomy, int z,
                           std::optional<Slot> parent, Vec2 anchor) {
  rig_.pieces.insert(at(after) + 1, Piece{{}, parent, anatomy, fileName(name), z, anchor});
  return *this;
}

// The first slot is the one that stays in place. The piece is copied before it is erased, and the
// target is looked up afterwards, because erasing shifts the list.
Draft& Draft::moveAfter(Slot after, Slot slot) {
  const Piece piece = *at(slot);
  unset(slot);
  rig_.pieces.insert(at(after) + 1, piece);
  return *this;
}

Piece Draft::pieceFor(Slot slot, int z) const {
  const SlotRow& row = rowOf(slot);
  Piece piece{slot, row.parent, row.anatomy, fileName(row.name), z, row.anchor};
  // Eyelids and tools start hidden. The comparison relies on the tools being the last slots of the
  // enum.
  piece.hidden = slot == kEyeBlink || slot >= kThermometer;
  return piece;
}

// With the prefix CharBoy1Side, "HandLeftUp" gives CharBoy1Side_HandLeftUp.png, while a name that
// already ends in ".png" is returned unchanged.
std::string Draft::fileName(std::string_view name) const {
  if (name.ends_with(".png")) return std::string(name);
  return (rig_.prefix + '_').append(name).append(".png");
}

// The slot must be in the list. The result is for immediate use, since adding or removing a piece
// can make it invalid.
std::vector<Piece>::iterator Draft::at(Slot slot) {
  const auto found = std::ranges::find(rig_.pieces, std::optional(slot), &Piece::slot);
  assert(found != rig_.pieces.end());
  return found;
}

}  // namespace wardrun
