/*
 * Checks how characters move, from the timing of single tracks up to gestures, tool poses, props
 * and blinks on a character that stands on the fixture's floor. A typical case starts an
 * animation, lets time pass with wait, and reads back what shows: the whole pose as one text from
 * poseOf, or single sprites from showing. The case on seated draw order puts nobody on the floor
 * and works out the order from clips and rigs through drawnAt.
 */
#include <fmt/core.h>

#include "character/Clips.h"
#include "looks/Rig.h"
#include "tests/character/CharacterTest.h"

namespace wardrun {
namespace {

using enum CharacterType;

class Animation : public CharacterTest {
 protected:
  // How every part that shows is placed, in draw order. Blinks are left out.
  static std::string poseOf(Character& character) {
    // One text for the whole pose lets two moments be compared with ==. A part that merely changes
    // its place in the draw order changes the text too.
    std::string pose;
    for (const Sprite* part : shownSprites(character)) {
      if (!part->picture().starts_with("Cha") || part->picture().ends_with("Blink.png")) continue;
      // Adding 0.0F turns a rotation of -0 into 0. The two are equal as numbers but would print
      // differently.
      pose += fmt::format("{} at {} {} turned {} scaled {} {} flipped {} z {}\n", part->picture(),
                          part->position().x, part->position().y, part->rotation() + 0.0F,
                          part->scale().x, part->scale().y, part->isFlippedX(), part->z());
    }
    return pose;
  }

  static int actionsIn(Node& node) {
    // The walk has no filter, so an action left running in a hidden view is counted as well.
    int count = 0;
    node.forEachInDrawOrder([&count](Node& part) { count += part.runningActions(); });
    return count;
  }

  static float backArm(Character& doctor) {
    // She stays turned to the back afterwards, so a test must check which view shows before it
    // calls this.
    doctor.showCharacterAngle(kBackAngle);
    return showing(doctor, "RHandUp")->rotation();
  }
};

TEST(Track, GlidesHoldsAndLoops) {
  // One second of waiting, one to move, two held, one to return. The glide is at 36 degrees after
  // 1.4 seconds (0.4 of 90), full at 2.5 and at 54 after 4.4 (0.6 of 90).
  constexpr Timing kTiming{1, 1, 2, 1};
  const Track glide(kRoot, turn(90) + kFlip, kTiming);
  // With kWhileThere the turn applies just while the glide is fully there, so it is 0 at both 1.5
  // and 4.4. With kHalfway it switches in the middle of each move: 90 at 1.5, 0 again at 4.5.
  const Track snap(kRoot, turn(90), kTiming, kWhileThere);
  const Track halfway(kRoot, turn(90), kTiming, kHalfway);
  // The first second leads from 0 to 10 degrees; after that it swings between 10 and 30, a second
  // each way. That gives 10 + 0.4 * 20 = 18 at 1.4 and 30 - 0.4 * 20 = 22 at 4.4.
  const Track round = loop(kRoot, 1, {turn(10), turn(30)});
  const struct {
    float seconds, glide, snap, halfway, round;
    bool flipped;
  } cases[] = {{0.5, 0, 0, 0, 5, false},    {1.4, 36, 0, 0, 18, true},  {1.5, 45, 0, 90, 20, true},
               {2.5, 90, 90, 90, 20, true}, {4.4, 54, 0, 90, 22, true}, {4.5, 45, 0, 0, 20, true},
               {5, 0, 0, 0, 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_FLOAT_EQ(glide.poseAt(c.seconds).degrees, c.glide);
    EXPECT_EQ(glide.poseAt(c.seconds).flipped, c.flipped);
    EXPECT_FLOAT_EQ(snap.poseAt(c.seconds).degrees, c.snap);
    EXPECT_FLOAT_EQ(halfway.poseAt(c.seconds).degrees, c.halfway);
    EXPECT_FLOAT_EQ(round.poseAt(c.seconds).degrees, c.round);
  }
}

TEST_F(Animation, EveryGestureMovesAndLeavesNothingBehindEvenWhenCutShort) {
  isHintAvailable = true;  // keeps the faces as they are
  for (CharacterType type : kCharacterTypes) {
    Character& character = enter(type);
    // With the head layer hidden the character starts no gestures of its own, which would
    // otherwise cut into this long run of waits every ten seconds.
    character.hideHeadLayer();
    for (Angle angle : {kFrontAngle, kSittingAngle, kSittingSideAngle}) {
      character.showCharacterAngle(angle);
      character.Animation_Idle();
      const std::string rest = poseOf(character);
      wait(0.5);
      // A gesture is measured against the idle loop at the same age, half a second in. Differing
      // from rest would prove nothing, since idling does that too.
      const std::string idling = poseOf(character);
      EXPECT_NE(idling, rest);
      for (int number = 0; number < kGestureCount; ++number) {
        SCOPED_TRACE(fmt::format("type {} angle {} gesture {}", character.getWhichCharacter(),
                                 static_cast<int>(angle), number));
        const auto gesture = static_cast<Gesture>(number);
        character.Animation_Idle();
        character.playGesture(gesture);
        wait(0.5);
        const bool keepsStill = type == kBoy1 && angle == kFrontAngle && gesture == Gesture::kBody;
        EXPECT_EQ(poseOf(character) == idling, keepsStill);
        // Cuts the gesture off half a second in. The exact starting text has to come back, so a
        // leftover turn, flip or z shows up.
        character.Animation_Idle();
        EXPECT_EQ(poseOf(character), rest);
      }
    }
    character.removeFromParent();
  }
}

TEST_F(Animation, AGestureEndsInTheIdleLoop) {
  Character& patient = enter(kBoy2);
  const Sprite& forearm = *showing(patient, "HandRightMiddle");
  const int z = forearm.z();
  patient.playGesture(Gesture::kThink);
  wait(1);
  EXPECT_FLOAT_EQ(forearm.rotation(), 170);
  EXPECT_TRUE(forearm.isFlippedX());
  wait(0.9 + 0.5);
  EXPECT_EQ(forearm.rotation(), 0);
  EXPECT_FALSE(forearm.isFlippedX());
  EXPECT_EQ(forearm.z(), z);
  // The turned face shows that the patient is idling again and not standing frozen after the
  // gesture.
  EXPECT_NEAR(showing(patient, "_Face")->rotation(), 2.5, 0.01);
}

// A sleeve stays on an arm that turns out at the shoulder, and goes under the collar; an arm built
// behind the body stays there.
TEST_F(Animation, AHandThatCrossesTheBodyShowsAndASleeveGoesUnderTheCollar) {
  // Each flag says whether that piece comes before the right upper arm in draw order, and so lies
  // under it.
  const struct {
    CharacterType type;
    Gesture gesture;
    bool overBody, overCollar, overFace;
  } cases[] = {
      {kGirl2, Gesture::kLookAtWatch, true, false, false},
      {kGirl2, Gesture::kThink, true, true, true},
      {kGirl2, Gesture::kHandOnWaist, true, false, false},
      {kGirl2, Gesture::kHandOnWaistWithHandAnim, true, false, false},
      {kBoy1, Gesture::kHandOnWaist, true, false, false},
      {kBoy1, Gesture::kHandOnWaistWithHandAnim, true, false, false},
      {kKidBoy1, Gesture::kHandOnWaist, true, false, false},
      {kKidBoy3, Gesture::kHandOnWaist, true, false, false},
      {kKidGirl1, Gesture::kHandOnWaist, true, false, false},
      {kNurse, Gesture::kHandOnWaist, true, false, false},
      {kNurse, Gesture::kHandOnWaistWithHandAnim, true, false, false},
      {kBoy2, Gesture::kHandOnWaistWithHandAnim, true, false, false},
      {kKid2, Gesture::kHandOnWaist, false, false, false},
      {kKid2, Gesture::kThink, true, false, true},
      {kKidBoy3, Gesture::kLookAtWatch, true, true, true},
      {kDoctor, Gesture::kHandOnWaistWithHandAnim, true, false, false},
  };
  const auto isCollar = [](const Sprite* sprite) {
    return sprite->picture().ends_with("Front_Collar.png") ||
           sprite->picture().ends_with("Front_BodyDummy.png");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(
        fmt::format("type {} gesture {}", static_cast<int>(c.type), static_cast<int>(c.gesture)));
    Character& character = enter(c.type);
    character.hideHeadLayer();
    character.playGesture(c.gesture);
    wait(1);
    const std::vector<Sprite*> sprites = shownSprites(character);
    const auto arm = std::ranges::find_if(sprites, [](const Sprite* sprite) {
      return sprite->picture().ends_with("Front_HandRightUp.png") ||
             sprite->picture().ends_with("Front_RightUpHhand.png");
    });
    // Has to hold before arm bounds the searches below: at sprites.end() they would take in the
    // whole drawing.
    ASSERT_NE(arm, sprites.end());
    const auto drawnBefore = [&](std::string_view piece) {
      return std::ranges::any_of(sprites.begin(), arm, [piece](const Sprite* sprite) {
        return sprite->picture().ends_with(piece);
      });
    };
    EXPECT_EQ(drawnBefore("Front_Body.png"), c.overBody);
    EXPECT_EQ(std::ranges::any_of(sprites.begin(), arm, isCollar), c.overCollar);
    EXPECT_EQ(drawnBefore("Front_Face.png"), c.overFace);
    const bool onHip =
        c.gesture == Gesture::kHandOnWaist || c.gesture == Gesture::kHandOnWaistWithHandAnim;
    // A false overCollar would also pass if no collar showed at all, so on these poses one must be
    // found after the arm.
    if (onHip && c.overBody) {
      EXPECT_TRUE(std::ranges::any_of(arm, sprites.end(), isCollar)) << "no collar over the sleeve";
    }
    character.removeFromParent();
  }
}

// Where a piece that hangs from a seated view's root comes in its drawing, `seconds` into a
// gesture: by its draw order, then by the order in which it was added.
std::pair<int, int> drawnAt(const ViewRig& rig, const Clip& clip, const Piece& piece,
                            float seconds) {
  // A gesture can change z as it runs. The last track that sets one for this piece's bone wins;
  // without one, or for a piece with no slot, the piece's own z holds.
  std::optional<int> z;
  for (const Track& track : clip.tracks) {
    const std::optional<int> set = track.poseAt(seconds).z;
    if (piece.slot && track.bone().index == static_cast<int>(*piece.slot) && set) z = set;
  }
  // The greater pair is drawn on top: (0, 5) covers (0, 3), and (1, 0) covers both. The second
  // number comes from the address, so piece must be an element of rig.pieces and not a copy.
  return {z.value_or(piece.z), static_cast<int>(&piece - rig.pieces.data())};
}

TEST_F(Animation, SeatedHandsShowWithTheirForearmsAndSinkingHeadsRestOnTheirCollars) {
  using enum Slot;
  const auto rigIn = [](CharacterType type, View view) -> const ViewRig& {
    return *std::ranges::find(rigOf(type), view, &ViewRig::view);
  };
  const struct {
    CharacterType type;
    Gesture gesture;
    Slot upperArm;
    bool overBody, overFace;
  } raised[] = {
      {kBoy1, Gesture::kHandUp, kHandRightUp, true, false},
      {kGirl2, Gesture::kHandUp, kHandRightUp, true, false},
      {kKid2, Gesture::kLookAtWatch, kHandLeftUp, true, false},
      // Hands that go to the chin.
      {kGirl3, Gesture::kThink, kHandRightUp, true, true},
      {kKid2, Gesture::kThink, kHandLeftUp, true, true},
      // One that goes behind the head.
      {kBoy1, Gesture::kThink, kHandRightUp, false, false},
  };
  constexpr float kHeld = 1;
  for (const auto& c : raised) {
    SCOPED_TRACE(
        fmt::format("type {} gesture {}", static_cast<int>(c.type), static_cast<int>(c.gesture)));
    const ViewRig& rig = rigIn(c.type, View::kSittingSide);
    const Clip clip = gestureClip(c.gesture, c.type, View::kSittingSide);
    const auto at = [&](Slot slot) { return drawnAt(rig, clip, *rig.find(slot), kHeld); };
    // Comparing with the flags tests both directions: kBoy1's raised arm must lie between body and
    // face, his thinking arm under both.
    EXPECT_EQ(at(c.upperArm) > at(kBody), c.overBody);
    EXPECT_EQ(at(c.upperArm) > at(kFace), c.overFace);
  }

  // The hoodie boy's thinking forearm, seated before the player, over his upper arm.
  const ViewRig& front = rigIn(kKid2, View::kSittingFront);
  const Clip think = gestureClip(Gesture::kThink, kKid2, View::kSittingFront);
  EXPECT_GE(drawnAt(front, think, *front.find(kHandRightMiddle), kHeld).first, 0);

  // The neck stays under the collar, which the sinking head comes over.
  for (CharacterType type : kCharacterTypes) {
    if (!isPatient(type)) continue;
    SCOPED_TRACE(fmt::format("type {}", static_cast<int>(type)));
    const ViewRig& rig = rigIn(type, View::kSittingSide);
    const Clip think = gestureClip(Gesture::kThink, type, View::kSittingSide);
    const auto at = [&](const Piece& piece) { return drawnAt(rig, think, piece, kHeld); };
    const Piece& face = *rig.find(kFace);
    const Piece& body = *rig.find(kBody);
    for (const Piece& piece : rig.pieces) {
      if (piece.anatomy == Anatomy::kTrim || &piece == &body) {
        EXPECT_GT(at(face), at(piece)) << piece.picture;
      }
      if (piece.anatomy == Anatomy::kNeck) {
        EXPECT_LT(at(piece), at(body));
      }
    }
    // Without this, a rig that had no neck piece would pass, because the neck check in the loop
    // would not run.
    EXPECT_TRUE(std::ranges::any_of(
        rig.pieces, [](const Piece& piece) { return piece.anatomy == Anatomy::kNeck; }));
  }
}

TEST_F(Animation, AForearmComesOverItsUpperArmOnlyWhenBent) {
  Character& boy = enter(kKidBoy1);
  boy.hideHeadLayer();
  boy.playGesture(Gesture::kThink);
  const Sprite& forearm = *showing(boy, "Front_HandRightMiddle");
  // Three moments of one gesture: hardly begun at 0.1 seconds, bent at 1.0 and nearly straight
  // again at 1.8.
  wait(0.1);
  EXPECT_LT(forearm.z(), 0);
  wait(0.9);
  EXPECT_EQ(forearm.z(), 1);
  wait(0.8);
  EXPECT_LT(forearm.z(), 0);
}

TEST_F(Animation, AnElbowStaysClosed) {
  Character& patient = enter(kBoy1);
  patient.showCharacterAngle(kSittingAngle);
  const Sprite& forearm = *showing(patient, "HandRightMiddle");
  // Copied before the gesture, so that it keeps the place of the elbow at rest while the arm
  // moves.
  const Vec2 elbow = forearm.position();
  patient.playGesture(Gesture::kHandOnWaist);
  wait(1);
  EXPECT_LT((forearm.position() - elbow).length(), 1);
}

TEST_F(Animation, GesturesComeEveryTenSecondsUnlessTheBubbleIsHidden) {
  // Two patients alike but for the head layer. Their idle loops run in step, and at 10.5 of 40
  // seconds neither is low enough for a sad face, so a difference can come only from a gesture.
  Character& waiting = enter(kBoy2);
  Character& treated = enter(kBoy2);
  treated.hideHeadLayer();
  wait(9.9);
  EXPECT_EQ(poseOf(waiting), poseOf(treated));
  wait(0.6);
  EXPECT_NE(poseOf(waiting), poseOf(treated));
}

TEST_F(Animation, TenMinutesOfWalksAndJobsLeaveTheDoctorAsSheWas) {
  Character& doctor = enter(kDoctor);
  // Ends on the front view each time, so the two counts of running actions are taken in the same
  // view.
  const auto allViews = [&doctor] {
    std::string poses;
    for (Angle angle : {kBackAngle, kLeftAngle, kFrontAngle}) {
      doctor.showCharacterAngle(angle);
      poses += poseOf(doctor);
    }
    return poses;
  };
  const std::string rest = allViews();
  const int actions = actionsIn(doctor);
  // A round takes 1 + 0.25 + 0.25 + 0.5 = 2 seconds, so 300 make ten minutes. As 37 and 19 share
  // no factor, the 300 goals are all different tiles.
  for (int round = 0; round < 300; ++round) {
    doctor.moveToward(at({round % 37, round % 19}), {}, 0, 0);
    wait(1);
    doctor.Animation_PlayActivity();
    wait(0.25);
    doctor.Animation_ComputerBtnPress();
    wait(0.25);
    doctor.Animation_BloodPressureCheck(4);
    wait(0.5);
  }
  doctor.autoComplete();
  EXPECT_EQ(allViews(), rest);
  EXPECT_EQ(actionsIn(doctor), actions);
  EXPECT_FALSE(doctor.pressureCuff()->isVisible());
}

TEST_F(Animation, AToolPoseOutlastsAnIdleAndEndsFacingThePlayer) {
  Character& doctor = enter(kDoctor);
  doctor.Animation_GiveMedicine(1);
  wait(0.5);
  // Comes halfway through a pose of one second and must not end it.
  doctor.Animation_Idle();
  EXPECT_EQ(backArm(doctor), 25);
  wait(0.5);
  // Checked before backArm, which would turn her to the back. The end of the pose itself must have
  // brought her round to the front.
  EXPECT_TRUE(showing(doctor, "Front_Body"));
  EXPECT_EQ(backArm(doctor), 0);
}

TEST_F(Animation, NeitherAGestureNorAnEarlierPoseStopsTheDoctorsWork) {
  Character& doctor = enter(kDoctor);
  doctor.showCharacterAngle(kBackAngle);
  doctor.Animation_Injection(1);
  doctor.Animation_PlayActivity();
  // Long enough to pass both the end of the one-second injection, which could turn her to the
  // front, and the tenth second, when a gesture could come.
  wait(11);
  EXPECT_TRUE(showing(doctor, "Back_Body"));
  EXPECT_EQ(backArm(doctor), -90);
}

TEST_F(Animation, FeverPropsShowForTheirTimeOnEveryPatientWhoCanLie) {
  for (CharacterType type : {kBoy1, kBoy2, kGirl2, kGirl3, kKidBoy1, kKid2}) {
    Character& patient = enter(type);
    patient.showCharacterAngle(kLyingAngle);
    // Each prop keeps its own time: after 1.1 seconds the first is gone and the second, asked to
    // last 9, still shows. releasePose then has to remove that one early.
    patient.Animation_FeverThermoMeter(1);
    patient.Animation_FeverGreenBag(9);
    EXPECT_TRUE(showing(patient, "GH_Tool_1_1"));
    wait(1.1);
    EXPECT_FALSE(showing(patient, "GH_Tool_1_1"));
    EXPECT_TRUE(showing(patient, "GH_Tool_2_1"));
    patient.releasePose();
    EXPECT_FALSE(showing(patient, "GH_Tool_2_1"));
  }
}

TEST_F(Animation, EveryTypeGlowsAndBlinksAndShowsItsFrontForAViewThatItLacks) {
  for (CharacterType type : kCharacterTypes) {
    Character& character = enter(type);
    character.enableGlow();
    character.Animation_FeverGreenBag(0.1);
    wait(2.05);
    // No time passes in this loop, so the views are all looked at in the same instant of the
    // blink.
    for (int angle = kFrontAngle; angle <= kLyingMirroredAngle; ++angle) {
      character.showCharacterAngle(angle);
      EXPECT_EQ(showing(character, "SelectionGlow")->opacity(), kOpaque);
      if (angle != kBackAngle && type != kNurse) {
        EXPECT_TRUE(showing(character, "EyeBlink")) << angle;
      }
    }
    // The last view asked for was kLyingMirroredAngle. Types after kKid2 cannot lie and show their
    // front, so this check leans on the order of CharacterType.
    EXPECT_EQ(showing(character, "Front_Body") != nullptr, type > kKid2);
    character.disableGlow();
    EXPECT_FALSE(character.isGlowing());
  }
}

}  // namespace
}  // namespace wardrun
