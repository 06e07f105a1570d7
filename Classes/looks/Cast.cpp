/*
 * Describes each person as a list of drafts, one for each view, and hands out the list for a
 * character type. A draft starts from the template that its constructor lays down for the view,
 * and the chained calls then change only what differs for this person. The order in a chain
 * matters: a later call overwrites an earlier one on the same slot, and a slot has to be in the
 * draft before a call can change it. draftsOf() picks the person's function by the type's place in
 * a list and mirrors side views where needed.
 */
#include "looks/Cast.h"

#include <algorithm>

namespace wardrun {
namespace {

using enum Slot;
using enum Limb;
using enum View;
using Drafts = std::vector<Draft>;

// An empty slot as parent means that the piece hangs on the root itself.
constexpr std::optional<Slot> kRoot;

// The doctor is drawn larger and shown smaller than the patients.
constexpr float kDoctorSize = kPatientScale / kStaffScale;
// Also used for the front view of boy1, which borrows the doctor's root picture.
constexpr Size kDoctorRoot{92, 250};

// Starts a new draft with each call, so that view(kFront) in the lists below reads as "this person
// from the front". The word becomes part of the file names: "Boy1" from the front gives
// CharBoy1Front. The stature selects the skeleton.
struct Person {
  std::string_view word;
  Stature stature = Stature::kAdult;
  float size = 1;

  Draft operator()(View view) const { return Draft(view, word, {stature, size}); }
};

// The collar drawn once more, over the body and under the face, for a sleeve to pass under it when
// the arm turns out at the shoulder. It is a trim, which the torso's drawing also shows.
constexpr std::string_view kCollar = "Collar";

// A shift makes up for where the floors seat that type, or for a root that is off centre.
// clang-format off
Drafts boy1() {
  // In the side view the two hands trade pictures: the template has already given the right arm
  // those of the left, and here the left hand gets "HandRightDown". Asleep, the thermometer hangs
  // on the face, where the template would have it on the hair.
  const Person view{"Boy1"};
  return {
      view(kFront).root("CharBarberGirlFront_Demo.png").rootSize(kDoctorRoot).shift(-15, 0).glow({-15, -20})
          .pin(kShadow, {30, 9}).pin(kHairBack, {44, 201}).addUnslotted(kBody, kCollar, Anatomy::kTrim, 4),
      view(kBack).z(kBody, 4).picture(kLegLeftDown, "LegRightDown"),  // over a thigh that a step lifts
      view(kSide).picture(kHandLeftDown, "HandRightDown").pin(kLegLeftUp, {25, 56}).pin(kLegRightUp, {25, 56}),
      view(kSittingFront).empty(kBodyBottom).unset(kHairBack),
      view(kSittingSide).empty(kBodyBottom).picturesOf(kRightArm, kLeftArm)
          .z(kLegRightUp, 1).picturesOf(kRightLeg, kLeftLeg),
      view(kSleeping).shift(0, 12).unset(kBodyBottom).parent(kThermometer, kFace).scale(kIceBag, 0.5, 0.5)
          .anchor(kHandLeftDown, {0, 0.1}).anchor(kHandRightDown, {0, 0.1}).z(kHandRightDown, 2),
      view(kCross).empty(kBodyBottom).z(kLegRightUp, 1),
  };
}

// The template for sitting sideways removes the back hair, so it is added again before its picture
// is emptied and its parent set. Odd spellings are parts of file names: "RightLeftDown" becomes
// CharBoy2SittingSide_RightLeftDown.png, and a corrected spelling would ask for another file.
Drafts boy2() {
  const Person view{"Boy2"};
  return {
      view(kFront).root("CharCustomerBoy2Front_Demo.png").parent(kHairBack, kFace).z(kHairBack, 6)
          .addUnslotted(kBody, kCollar, Anatomy::kTrim, 4),
      view(kBack).z(kBody, 4).empty(kBodyBottom).arms(3, -1, -1).z(kLegLeftMiddle, -1),
      view(kSide).empty(kBodyBottom).z(kFace, 2).picture(kHandLeftDown, "HandRightDown").empty(kRightArm)
          .empty(kLegLeftMiddle).empty(kLegRightMiddle),
      view(kSittingFront).z(kHandLeftMiddle, 1).z(kLegLeftUp, 3),
      view(kSittingSide).z(kBody, 4).empty(kBodyBottom).z(kFace, 5)
          .add(kHair, kHairBack, 5).empty(kHairBack).parent(kHairBack, kFace)
          .z(kHandLeftMiddle, 1).empty(kRightArm).picture(kLegRightDown, "RightLeftDown"),
      view(kSleeping).shift(-12, 0).empty(kBodyBottom).z(kLegLeftDown, 1)
          .pictures(kRightLeg, "LegRightUp", "LegRightUpMiddle", "LegRightUpDown"),
      view(kCross).empty(kBodyBottom),
  };
}

// The front view gives the middle of the left arm a full file name, since that one begins with
// "Cha" where the prefix would put "Char". Sitting sideways, the back hair is an unslotted piece
// on the face, because the template has removed its slot there; parent, z and anchor are therefore
// all given in the one call. The arms asleep are spelled with a small "h", unlike the names in the
// slot table.
Drafts girl2() {
  const Person view{"Girl2"};
  return {
      view(kFront).addUnslotted(kBody, "BodyDummy", Anatomy::kTrim, 5).z(kBodyBottom, 4).z(kFace, 5)
          .picture(kHairBack, "HairBack").parent(kHairBack, kFace).z(kHairBack, -1)
          .arms(4, 1, 1).picture(kHandLeftMiddle, "ChaGirl2Front_HandLeftMiddle.png")
          .z(kLeftLeg, 2, 2, 1).z(kRightLeg, 2, 1, 1).pin(kShadow, {30, 9}),
      view(kBack).pin(kShadow, {28, 7}).z(kBodyBottom, 3).z(kHead, 3).z(kLeftArm, 2, -1, -1).z(kRightArm, 2, 1, -1)
          .z(kLeftLeg, 2, 2, 2).z(kRightLeg, 2, 2, 1).anchor(kLegRightMiddle, {0.5, 1}),
      view(kSide).pin(kShadow, {26, 5}).rootZ(0).z(kBodyBottom, 3).picture(kHairBack, "HairUp").z(kHairBack, -2)
          .z(kHandLeftUp, 3).anchors(kLeftArm, {0.9, 0.9}, {0.6, 0.9}, {0.7, 0.9})
          .addUnslotted(kHandLeftDown, "BodyUp", Anatomy::kTrim, 3)
          .z(kHandRightUp, -1).anchor(kLegLeftUp, {0.5, 0.9}),
      view(kSittingFront).pin(kShadow, {32, 5}).glow({}, {0.9, 1}).z(kBodyBottom, 3).z(kFace, 5)
          .picture(kHairBack, "HairBack").z(kHairBack, -1).arms(4, 1, -1).legs(1, -1, 1),
      view(kSittingSide).addUnslotted(kBody, "BodyUp", Anatomy::kTrim, 5).z(kFace, 6)
          .picture(kBodyBottom, "BodyDown").z(kBodyBottom, 3)
          .addUnslotted(kHair, "HairBack", Anatomy::kBackHair, -1, kFace, {0.1, 0.9})
          .anchor(kHandLeftUp, {0.15, 0.9})
          .z(kHandRightUp, -1).anchors(kRightArm, {0.15, 0.9}, {0.1, 0.9}, {0.3, 0.8})
          .z(kLegLeftDown, 1).anchor(kLegLeftMiddle, {0, 0.9})
          .z(kLegRightUp, 1).anchors(kRightLeg, {0.15, 0.8}, {0.4, 0.7}, {0.5, 0.9})
          .picture(kLegRightDown, "LegLeftDown"),
      view(kSleeping).shift(-8, 0).pin(kHairBack, {44, 201}).z(kLegLeftDown, 1)
          .pictures(kLeftArm, "handLeftUp", "handLeftMiddle", "handLeftDown")
          .pictures(kRightArm, "handRightUp", "handRightMiddle", "handRightDown"),
      view(kCross).picture(kBodyBottom, "CharGirl2CrossBodyBottom.png").z(kBodyBottom, 5).arms(2, -1, -1)
          .z(kLeftLeg, 4, 1, 1).z(kRightLeg, 4, -1, 1),
  };
}

// The side view that the woman with the headband and the boy in the hoodie share.
Draft slimSide(const Person& view) {
  // Both arms show the same pictures from the side, so they get the same three anchors. The right
  // upper arm and thigh go from the template's z of 1 to -1, while the rest of the right leg keeps
  // 1 and -1. Callers go on chaining, and what they set replaces what is set here: kid2 moves the
  // anchors of both feet.
  return view(kSide).z(kBodyBottom, 3).z(kHair, 5).z(kHairBack, -1)
      .anchors(kLeftArm, {0.6, 0.9}, {0.65, 0.8}, {0.7, 0.8})
      .z(kHandRightUp, -1).anchors(kRightArm, {0.6, 0.9}, {0.65, 0.8}, {0.7, 0.8})
      .anchor(kLegLeftUp, {0.55, 0.9})
      .z(kLegRightUp, -1).anchors(kRightLeg, {0.55, 0.9}, {0.55, 0.9}, {0.5, 0.9});
}

// The front view replaces the skeleton's arm: the elbow lies 26 below the shoulder and the wrist
// 17 below the elbow. The doubled ending of the back view's root picture is used as written, since
// a name that ends in ".png" gets no prefix. Sitting to the front, rootAt(0, 0) takes back the
// template's offset of (5, 10).
Drafts girl3() {
  const Person view{"Girl3"};
  return {
      view(kFront).z(kBodyBottom, 4).z(kFace, 5).anchor(kHandLeftMiddle, {0.7, 0.9})
          .arm({-19, 113}, {-19.5, 87}, {-25, 70}).pin(kShadow, {33, 2}).pinJoint(kHandRightMiddle, {9, 9}).pin(kHairBack, {44, 201}),
      view(kBack).pin(kShadow, {30, 5}).root("CharGirl3Back_Demo.png.png").z(kBodyBottom, 4).z(kHead, 3).arms(2, -1, -1)
          .anchor(kHandLeftUp, {0.75, 0.8}).anchors(kRightArm, {0.5, 0.8}, {0.5, 0.9}, {0.5, 0.9})
          .anchors(kLeftLeg, {0.55, 0.7}, {0.55, 0.8}, {0.6, 0.8})
          .anchors(kRightLeg, {0.6, 0.8}, {0.5, 0.8}, {0.6, 0.8})
          .pin(kLegLeftUp, {28, 55}).pin(kLegLeftMiddle, {7, 8}),
      slimSide(view).pin(kShadow, {26, 5}).rootZ(0).picture(kHairBack, "HairBack"),
      view(kSittingFront).rootAt(0, 0).shift(6, 10).glow({}, {0.9, 1})
          .z(kBodyBottom, 3).z(kFace, 5).z(kHair, 1).unset(kHairBack)
          .anchor(kHandLeftMiddle, {0.3, 0.8}).anchors(kRightArm, {0, 0.9}, {0.8, 0.8}, {0.8, 0.8})
          .anchor(kLegRightMiddle, {0.55, 0.9}),
      view(kSittingSide).z(kFace, 5).addUnslotted(kHair, "HairUp", Anatomy::kBackHair, -1, kFace, {0.1, 0.8})
          .z(kHandLeftUp, 1).anchors(kLeftArm, {0.1, 0.9}, {0.3, 0.4}, {0.2, 0.5})
          .z(kHandRightUp, 6).anchors(kRightArm, {0.1, 0.9}, {0.3, 0.4}, {0.2, 0.5})  // her hand to her chin
          .z(kLegLeftUp, -2).anchors(kLeftLeg, {0.1, 0.5}, {0.55, 0.9}, {0.3, 0.9})
          .z(kLegRightDown, 1).anchors(kRightLeg, {0.1, 0.5}, {0.55, 0.9}, {0.3, 0.9})
          .picturesOf(kRightArm, kLeftArm).picturesOf(kRightLeg, kLeftLeg)
          .pin(kHandLeftUp, {25, 71}).pin(kHandLeftDown, {27, 4}).pin(kLegLeftUp, {72, 34}),
      view(kSleeping).shift(-8, 0).pin(kHairBack, {44, 201}).unset(kBodyBottom).scale(kIceBag, 0.5, 0.5).z(kHandRightDown, 2),
      view(kCross).empty(kBodyBottom).z(kHandLeftUp, 5).z(kLegLeftUp, 5).z(kLegRightUp, 4),
  };
}

// Views that several children start from. They show one arm only from the side.
Draft childFront(const Person& view) {
  // The template calls the hips' picture "BodyUp" from the front; these children have it as
  // "BodyBottom". A caller may still override the layers, as kidBoy3 does when it lowers the upper
  // arms from 5 to 3.
  return view(kFront).z(kBody, 4).picture(kBodyBottom, "BodyBottom").z(kBodyBottom, 3).z(kFace, 5)
      .z(kHairBack, 6).arms(5, -1, -1).legs(2, -1, 1).addUnslotted(kBody, kCollar, Anatomy::kTrim, 5);
}

Draft childSide(const Person& view, std::string_view upperArm) {
  // The upper arm comes as a full file name, because those files begin with "Charkid" while the
  // prefix has "CharKid". The right arm keeps its pieces but loses its pictures.
  return view(kSide).z(kBody, 4).z(kBodyBottom, 3).z(kFace, 5).z(kHair, 5)
      .pictures(kLeftArm, upperArm, "HandLeftMiddle", "HandRightDown").empty(kRightArm);
}

Draft childSittingSide(const Person& view) {
  return view(kSittingSide).z(kBody, 4).z(kBodyBottom, 3).z(kFace, 5).empty(kRightArm).legs(2, -1, 1);
}

Draft childCross(const Person& view, std::string_view hips) {
  // The hips come as a full file name, because those files have no underscore after "Cross", where
  // a short name would get one.
  return view(kCross).z(kBody, 4).picture(kBodyBottom, hips).z(kBodyBottom, 3).z(kFace, 5).z(kHair, 6)
      .z(kHandLeftUp, 2).z(kHandRightUp, 4).z(kLegLeftDown, 1).z(kLegRightDown, 1);
}

// From behind, the template has removed the face. It is put back after the hips, and the head
// shows the picture "Hair".
Drafts kidBoy1() {
  const Person view{"KidBoy1", Stature::kChild};
  return {
      childFront(view).root("CharCustomerKidBoy1Front_Demo.png").glow({0, -10}, {1, 0.9}).pin(kShadow, {27, 5}).pin(kHairBack, {21, 140})
          .anchor(kHandLeftMiddle, {0.5, 0.9}).anchor(kHandRightMiddle, {0.5, 0.9}),
      view(kBack).z(kBody, 5).z(kBodyBottom, 4).add(kBodyBottom, kFace, 2).picture(kHead, "Hair")
          .arms(6, -1, -1).legs(3, 2, 1),
      childSide(view, "CharkidBoy1Side_HandLeftUp.png").z(kLegLeftDown, 1),
      view(kSittingFront).glow({}, {0.85, 0.85}).legs(1, -1, 1),
      childSittingSide(view).rootAt(0, 12),
      view(kSleeping).z(kHandRightDown, 2).legs(2, -1, 1),
      childCross(view, "CharKidBoy1CrossBodyBottom.png").z(kLegRightUp, 1),
  };
}

Drafts kid2() {
  const Person view{"Kid2", Stature::kChild};
  // The sleeping pictures are filed under another word, CharKidBoy2Sleep, so that view needs a
  // person of its own.
  const Person asleep{"KidBoy2", Stature::kChild};
  // The sitting views borrow the eyelids of KidBoy1 by full file name. From behind, moveAfter()
  // puts the body after the hips in the list; both have a z of 3 there, so only their order tells
  // them apart. Sitting to the front, the hips come in two halves, the second of which has no
  // slot.
  return {
      view(kFront).glow({0, -7}, {1, 0.9}).z(kBodyBottom, 4).z(kFace, 5).arms(2, -1, -1)
          .anchors(kLeftArm, {0.9, 0.8}, {0.6, 0.7}, {0.6, 0.8})
          .anchors(kRightArm, {0.1, 0.75}, {0.4, 0.7}, {0.5, 0.9})
          .z(kLeftLeg, 3, 2, 1).z(kLegRightDown, 1)
          .arm({-17.5, 94}, {-19.5, 74}, {-23.5, 58}).pinJoint(kHandRightMiddle, {9, 8}),
      view(kBack).moveAfter(kBodyBottom, kBody).z(kBodyBottom, 3).z(kHead, 3).arms(2, -1, -1).legs(2, 2, 1)
          .anchors(kLeftArm, {0.75, 0.8}, {0.6, 0.7}, {0.5, 0.9})
          .anchors(kRightArm, {0.5, 0.8}, {0.5, 0.7}, {0.5, 0.9})
          .anchors(kLeftLeg, {0.5, 1}, {0.55, 0.8}, {0.6, 0.8})
          .anchors(kRightLeg, {0.5, 1}, {0.5, 0.8}, {0.6, 0.8}),
      slimSide(view).z(kBody, 4).anchor(kFace, {0.55, 0.1})
          .z(kLegLeftDown, 1).anchor(kLegLeftDown, {0.6, 0.9})
          .z(kLegRightDown, 1).anchor(kLegRightDown, {0.6, 0.9}),
      view(kSittingFront).glow({}, {0.85, 0.85}).z(kBody, 4).picture(kBodyBottom, "BodyBottomR").z(kBodyBottom, 3)
          .addUnslotted(kBodyBottom, "BodyBottomL", Anatomy::kLeftHip, 3)
          .z(kFace, 5).picture(kEyeBlink, "CharKidBoy1SittingFront_EyeBlink.png").z(kHair, 1).unset(kHairBack)
          .arms(4, -1, 1).anchors(kLeftArm, {0.9, 0.9}, {0.3, 0.8}, {0.2, 0.5})
          .anchors(kRightArm, {0.4, 0.7}, {0.8, 0.8}, {0.6, 0.5})
          .legs(1, -1, 1).anchor(kLegRightMiddle, {0.55, 0.9}),
      view(kSittingSide).rootAt(0, 12).shift(-3, 10).z(kBodyBottom, 3).z(kFace, 5).anchor(kFace, {0.7, 0.1})
          .picture(kEyeBlink, "CharKidBoy1SittingSide_EyeBlink.png")
          .addUnslotted(kHair, "Ear", Anatomy::kEar, 5, kFace)
          .z(kLeftArm, 1, -1, 1).anchors(kLeftArm, {0.2, 0.7}, {0.1, 0.8}, {0.2, 0.5})
          .z(kRightArm, 7, -1, 1).anchors(kRightArm, {0.2, 0.7}, {0.1, 0.8}, {0.2, 0.5})  // over his face
          .z(kLeftLeg, -1, -1, -1).anchors(kLeftLeg, {0.1, 0.5}, {0.3, 0.7}, {0.1, 0.4})
          .z(kRightLeg, 2, -1, 1).anchors(kRightLeg, {0.1, 0.5}, {0.3, 0.7}, {0.1, 0.4})
          .picturesOf(kRightArm, kLeftArm).picturesOf(kRightLeg, kLeftLeg)
          .pinJoint(kEyeBlink, {33, 40}).pin(kLegLeftUp, {71, 36}),
      asleep(kSleeping).picture(kHair, "hair").z(kLegLeftDown, 1)
          .pictures(kLeftArm, "handLeftUp", "handLeftMiddle", "handLeftDown")
          .pictures(kRightArm, "handRightUp", "handRightMiddle", "handRightDown"),
      childCross(view, "CharKid2CrossBodyBottom.png").z(kRightArm, 4, 1, 1),
  };
}

// This child has no sleeping or cross view. Sitting to the front, its feet trade pictures: the
// left one shows "LegRightDown" and the right one "LegLeftDown".
Drafts kidBoy3() {
  const Person view{"KidBoy3", Stature::kChild};
  return {
      childFront(view).root("CharCustomerKidBoy3Front_Demo.png").glow({0, 20}).arms(3, -1, -1).legs(2, -1, -1),
      view(kBack).z(kBody, 5).z(kBodyBottom, 4).add(kBodyBottom, kFace, 5).empty(kHead)
          .arms(4, 1, -1).legs(3, -1, -1),
      childSide(view, "CharkidBoy3Side_HandLeftUp.png").empty(kBodyBottom),
      view(kSittingFront).rootAt(0, 10).shift(6, 0).glow({10, 10}).empty(kBodyBottom).legs(1, 1, -1)
          .picture(kLegLeftDown, "LegRightDown").picture(kLegRightDown, "LegLeftDown"),
      childSittingSide(view).rootAt(0, 20).empty(kBodyBottom).z(kHandLeftMiddle, 1)
          .z(kLeftLeg, 2, 1, -1).z(kLegRightDown, -1),
  };
}

// From the side, picturesOf() with the right leg as its own source gives that leg its own pictures
// back, after the template has given it those of the left. From behind, the face is added only as
// a piece without a picture. Sitting to the front, the back hair moves from the face, where the
// template hangs it, to the root.
Drafts kidGirl1() {
  const Person view{"KidGirl1", Stature::kChild};
  return {
      childFront(view).root("CharCustomerKidGirl1Front_Demo.png").glow({0, 20}).pin(kHairBack, {21, 140}).z(kBodyBottom, 4).z(kHair, 1),
      view(kBack).z(kBodyBottom, 4).add(kBodyBottom, kFace, 2).empty(kFace).picture(kHead, "Hair").z(kHead, 4)
          .arms(3, -1, -1).legs(3, 2, 1),
      childSide(view, "CharkidGirl1Side_HandLeftUp.png").pin(kHairBack, {36, 203}).rootZ(0).z(kBodyBottom, 4)
          .legs(2, 1, 1).picturesOf(kRightLeg, kRightLeg),
      view(kSittingFront).glow({0, 20}).z(kBodyBottom, 3).legs(1, -1, 1)
          .picture(kHairBack, "CharKidGirl1SittingBack_Hair.png").parent(kHairBack, kRoot).z(kHairBack, 1),
      childSittingSide(view).rootAt(0, 15).z(kBodyBottom, 4),
  };
}

Drafts doctor() {
  // What the doctor's views have in common. The size of kPatientScale / kStaffScale and the root's
  // scale of kStaffScale multiply to kPatientScale. The hips are removed here, so no view below
  // may name that slot.
  const auto view = [](View which) -> Draft {
    return Person{"BarberGirl", Stature::kAdult, kDoctorSize}(which)
        .rootSize(kDoctorRoot).rootScale(kStaffScale).glow({0, 20}).z(kShadow, -2).unset(kBodyBottom);
  };
  // From the side, the two hair slots trade roles: kHair shows "HairBack" and kHairBack shows
  // "HairFront", and shows() changes the anatomy to match the pictures. Only this view has the
  // pressure cuff, which starts hidden like the other tools.
  return {
      view(kFront).parent(kHair, kRoot).picture(kHairBack, "HairBack").addUnslotted(kBody, kCollar, Anatomy::kTrim, 4)
          .arms(4, -1, 2).legs(2, 2, -1)
          .pictures(kLeftArm, "LeftUpHand", "LeftMiddleHand", "LeftHand")
          .pictures(kRightArm, "RightUpHhand", "RightMiddleHhand", "RightHand")
          .pictures(kLeftLeg, "LeftUpLeg", "LeftLeg", "LeftShoes")
          .pictures(kRightLeg, "RightUpLeg", "RightLeg", "RightShoes"),
      view(kBack).picture(kHead, "Hair").z(kHead, 5).arms(2, 2, 2).legs(2, 2, -1)
          .arm({-19, 113}, {-29, 89}, {-32, 71})  // wide, for the elbows to show while she holds a tool
          .pictures(kLeftArm, "LHandUp", "LHandMiddle", "LHand")
          .pictures(kRightArm, "RHandUp", "RHandMiddle", "RHand")
          .pictures(kLeftLeg, "LLegUp", "LLegMiddle", "LShoes")
          .pictures(kRightLeg, "RLegUp", "RLegMiddle", "RShoes"),
      view(kSide).z(kFace, 4).picture(kHair, "HairBack").shows(kHair, Anatomy::kBackHair).z(kHair, 2)
          .picture(kHairBack, "HairFront").shows(kHairBack, Anatomy::kHair)
          .pictures(kLeftArm, "HandUp", "HandMiddle", "HandR").z(kHandLeftDown, 2)
          .pictures(kRightArm, "HandUp", "HandMiddle", "HandL").z(kHandRightDown, 1).anchor(kHandRightUp, {0, 0.9})
          .add(kHandRightDown, kPressureCuff, 1).legs(2, -1, -1)
          .pictures(kLeftLeg, "LegUp", "LegMiddle", "Shoes").pictures(kRightLeg, "LegUp", "LegMiddle", "Shoes"),
  };
}

Drafts nurse() {
  // The nurse has two views only, and the one from behind is mirrored. The eyelids are the
  // doctor's, given by full file name.
  const auto view = [](View which) -> Draft {
    return Person{"BarberHelperBoy"}(which).rootAt(-10, 0).rootScale(kPatientScale).glow({0, 20});
  };
  return {
      view(kFront).unset(kBodyBottom).pin(kShadow, {30, 9}).pin(kHairBack, {44, 201})
          .addUnslotted(kBody, kCollar, Anatomy::kTrim, 4)
          .picture(kEyeBlink, "CharBarberGirlFront_EyeBlink.png")
          .arms(4, 2, 2).anchors(kLeftArm, {0.5, 0.9}, {0.6, 0.9}, {0.5, 0.7})
          .anchors(kRightArm, {0, 0.9}, {0.55, 0.8}, {0.7, 0.8})
          .legs(2, -1, -1).anchor(kLegLeftDown, {0.7, 0.9}),
      view(kBack).pin(kShadow, {39, 8}).mirror().z(kBody, 4).z(kBodyBottom, 3).z(kHead, 5).legs(2, -1, 1)
          .anchors(kLeftArm, {0, 0.9}, {0.6, 0.9}, {0.6, 0.8})
          .anchors(kRightArm, {1, 0.9}, {0.6, 0.9}, {0.5, 0.9}),
  };
}
// clang-format on

}  // namespace

// The type must be in kCharacterTypes, because its index there selects the function: index 0 gives
// boy1 and index 8 the doctor. A new person has to go to the same place in both lists.
std::vector<Draft> draftsOf(CharacterType type) {
  // In the order of `kCharacterTypes`.
  constexpr Drafts (*kPeople[])() = {boy1, boy2,    girl2,    girl3,  kidBoy1,
                                     kid2, kidBoy3, kidGirl1, doctor, nurse};
  Drafts drafts = kPeople[std::ranges::find(kCharacterTypes, type) - kCharacterTypes.begin()]();
  // Only side views depend on the way that a type faces. mirror() sets a flag and does not toggle
  // it, so a draft that is already mirrored stays so.
  for (Draft& draft : drafts) {
    if (draft.rig().view == kSide && sideFacesLeft(type)) draft.mirror();
  }
  return drafts;
}

}  // namespace wardrun
