/*
 * Builds the looks of all character types and holds them against their rigs: where parts lie,
 * where limbs turn and what the pictures contain. Most tests walk every type, view and piece,
 * taking the expected values from the rig itself; the pinned positions are written out as numbers.
 * The remaining tests cover what a type lacks, how moods change faces and which doctor trails
 * particles.
 */
#include "looks/Look.h"

#include <algorithm>
#include <set>

#include "engine/Image.h"
#include "engine/Particles.h"
#include "engine/Scene.h"
#include "looks/Rig.h"
#include "tests/support/StageTest.h"

namespace wardrun {
namespace {

using enum CharacterType;
using enum Slot;
using enum View;

class Looks : public StageTest {
 protected:
  // Each call adds a node of its own to the scene, so looks built in one test don't share parts.
  Look build(CharacterType type, bool speedTrail = false) {
    return Look(*scene().add(make<Node>()), type, speedTrail);
  }
};

// Tells whether a drawing runs up to the border of its picture, which means that it was probably
// cut off there.
bool touchesItsEdge(const Image& image) {
  // Alpha up to this value is let pass, so a soft rim at the border does not count as a cut.
  constexpr int kFaint = 40;
  for (int y = 0; y < image.height; ++y) {
    // The top and bottom rows are read pixel by pixel, the others only at their two ends. In a
    // picture 5 wide, an inner row is read at x = 0 and x = 4.
    const int step = y == 0 || y == image.height - 1 ? 1 : image.width - 1;
    for (int x = 0; x < image.width; x += step) {
      if (image.at(x, y).a > kFaint) return true;
    }
  }
  return false;
}

// This fails when a picture is missing or is not of the size that its rig counts on.
TEST_F(Looks, EveryPartOfAllViewsLiesWhereItWasCut) {
  int views = 0;
  for (CharacterType type : kCharacterTypes) {
    const Look look = build(type);
    for (const ViewRig& rig : rigOf(type)) {
      ++views;
      const Sprite& root = *look.root(rig.view);
      EXPECT_EQ(root.size(), rig.rootSize) << rig.rootPicture;
      for (const Piece& piece : rig.pieces) {
        // A piece without a slot can't be looked up, and one without layers has no drawing to
        // place.
        if (!piece.slot || piece.layers.empty()) continue;
        const Sprite& part = *look.sprite(rig.view, *piece.slot);
        // Going through the screen and back into the root takes in every parent between the two,
        // so a wrong offset anywhere along the chain shows up here.
        const Vec2 centre = root.toLocal(part.toScreen(part.centre()));
        EXPECT_LT((centre - piece.box.centre()).length(), 0.01) << piece.picture;
      }
    }
  }
  // Keeps the loops honest: a type whose rig came back without views would otherwise pass
  // unnoticed.
  EXPECT_EQ(views, 57);
}

TEST_F(Looks, NoDrawingIsBlankOrCutOffByItsPicture) {
  for (CharacterType type : kCharacterTypes) {
    for (const ViewRig& rig : rigOf(type)) {
      for (const Piece& piece : rig.pieces) {
        if (piece.layers.empty()) continue;
        const Image image = readPng(piece.picture);
        // Passes as soon as one pixel has an alpha above 0.
        EXPECT_TRUE(std::ranges::any_of(image.pixels, &Color::a)) << piece.picture;
        EXPECT_FALSE(touchesItsEdge(image)) << piece.picture;
      }
    }
  }
}

TEST_F(Looks, ElbowsWristsKneesAndAnklesTurnAboutTheirJoints) {
  for (CharacterType type : kCharacterTypes) {
    const Look look = build(type);
    for (const ViewRig& rig : rigOf(type)) {
      if (rig.view != kFront && rig.view != kSittingFront) continue;
      for (const Piece& piece : rig.pieces) {
        // A limb without a parent hangs on no bone above it, so there is no joint to compare.
        if (!isLimb(piece.anatomy) || !piece.parent) continue;
        const Piece& above = *rig.find(*piece.parent);
        const Sprite& part = *look.sprite(rig.view, *piece.slot);
        // A sprite's position is given in its parent's coordinates, so the parent converts it, not
        // the sprite.
        const Vec2 pivot = look.root(rig.view)->toLocal(part.parent()->toScreen(part.position()));
        // The joint is the far end of the bone above: the point (0, length) in that bone's own
        // frame, carried into the view by apply.
        EXPECT_LT((pivot - above.bone.apply(Vec2{0, above.length})).length(), 0.01)
            << piece.picture;
      }
    }
  }
}

TEST_F(Looks, PinnedPartsRestOnTheirPins) {
  // These numbers don't come from the rig, so they also catch a rig that is wrong in itself.
  const struct {
    CharacterType type;
    View view;
    Slot slot;
    Vec2 position;
  } pins[] = {
      {kGirl3, kFront, kShadow, {33, 2}},
      {kGirl3, kFront, kHandRightMiddle, {9, 9}},
      {kKid2, kFront, kHandRightMiddle, {9, 8}},
      {kGirl3, kBack, kLegLeftUp, {28, 55}},
      {kGirl3, kBack, kLegLeftMiddle, {7, 8}},
      {kBoy1, kSide, kLegLeftUp, {25, 56}},
      {kBoy1, kSide, kLegRightUp, {25, 56}},
      {kGirl3, kSittingSide, kHandLeftUp, {25, 71}},
      {kGirl3, kSittingSide, kHandLeftDown, {27, 4}},
      {kGirl3, kSittingSide, kLegLeftUp, {72, 34}},
      {kKid2, kSittingSide, kEyeBlink, {33, 40}},
      {kKid2, kSittingSide, kLegLeftUp, {71, 36}},
  };
  for (const auto& pin : pins) {
    const Look::Part part = build(pin.type).part(pin.view, pin.slot);
    EXPECT_LT((part.restPosition - pin.position).length(), 0.01) << part.sprite->picture();
  }
}

TEST_F(Looks, TypesLackViewsAndSlotsAndCarryEmptyParts) {
  EXPECT_FALSE(build(kNurse).has(kSide));
  EXPECT_FALSE(build(kKidGirl1).has(kSleeping));
  // A slot that the type lacks gives nullptr even in a view that it has, so the result needs a
  // check before use.
  EXPECT_EQ(build(kDoctor).sprite(kFront, kBodyBottom), nullptr);
  EXPECT_EQ(build(kBoy1).sprite(kSittingFront, kHairBack), nullptr);

  const Look gentleman = build(kBoy2);
  EXPECT_EQ(gentleman.sprite(kSide, kHandRightUp)->picture(), "");
  EXPECT_EQ(gentleman.sprite(kSide, kLegLeftDown)->parent(),
            gentleman.sprite(kSide, kLegLeftMiddle));
  // Unlike the missing slots above, these sprites exist from the start and are merely hidden.
  EXPECT_FALSE(gentleman.sprite(kFront, kEyeBlink)->isVisible());
  EXPECT_FALSE(gentleman.sprite(kSleeping, kIceBag)->isVisible());
}

TEST_F(Looks, MoodsSwapFacesOfTheSameSizeAndTheCrossLeggedOneStaysAngry) {
  for (CharacterType type : kCharacterTypes) {
    Look look = build(type);
    // A reference is enough, because showMood changes the picture of this same sprite.
    const Sprite& face = *look.sprite(kFront, kFace);
    const Size size = face.size();
    std::set<std::string> pictures;
    for (Mood mood : {Mood::kSad, Mood::kAngry, Mood::kNormal}) {
      look.showMood(mood);
      pictures.insert(face.picture());
      EXPECT_EQ(face.size(), size);
      // The blink sprite is tinted only while a patient is angry; the other moods must bring back
      // white.
      const bool flushed = look.sprite(kFront, kEyeBlink)->color() != kWhite;
      EXPECT_EQ(flushed, mood == Mood::kAngry && isPatient(type));
    }
    // Patients have a face for each of the three moods, while the others keep one picture
    // throughout.
    EXPECT_EQ(pictures.size(), isPatient(type) ? 3u : 1u);
    if (look.has(kCross)) {
      // The last mood shown was the normal one, so an angry face here proves that moods leave this
      // view alone.
      EXPECT_TRUE(look.sprite(kCross, kFace)->picture().ends_with("Cross_FaceAngry.png"));
    }
  }
}

TEST_F(Looks, OnlyTheFastDoctorTrailsParticles) {
  const auto trails = [](const Look& look, View view) {
    return std::ranges::count_if(look.root(view)->children(),
                                 [](Node* child) { return dynamic_cast<ParticleSystem*>(child); });
  };
  for (View view : {kFront, kBack, kSide}) {
    EXPECT_EQ(trails(build(kDoctor, true), view), 1);
    EXPECT_EQ(trails(build(kDoctor), view), 0);
  }
}

}  // namespace
}  // namespace wardrun
