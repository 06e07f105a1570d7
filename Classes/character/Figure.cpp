/*
 * Turns requests such as facing an angle, walking or holding a tool into visible views and clips
 * on the animator's separate channels. An angle is first mapped to a view and a mirroring, which
 * showAngle applies at once and expect uses to prepare pictures ahead. Motions are started on
 * several views together, so a later turn finds its view already moving. Tool poses have a channel
 * of their own and a timer on the owner; when it fires, the flag hasMovedOn_ decides whether she
 * goes back to idling or carries on with what she has begun since.
 */
#include "character/Figure.h"

#include <bitset>

#include "character/Clips.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Texture.h"
#include "frame/Progress.h"

namespace wardrun {
namespace {

// Both timers run on the owner and are cancelled by these names, so the two must differ.
constexpr std::string_view kPoseTimer = "pose";
constexpr std::string_view kButtonTimer = "button";
constexpr double kCuffFrameSeconds = 0.1;

struct Facing {
  View view;
  bool mirrored;
};

// Gives nothing for a number that stands for no view. The side pictures of some types face left
// and of others right, so for a type that faces left the left angle is shown as drawn and the
// right one mirrored.
std::optional<Facing> facingOf(int angle, CharacterType type) {
  // clang-format off
  switch (angle) {
    case kFrontAngle:               return {{View::kFront,        false}};
    case kBackAngle:                return {{View::kBack,         false}};
    case kLeftAngle:                return {{View::kSide,         !sideFacesLeft(type)}};
    case kRightAngle:               return {{View::kSide,         sideFacesLeft(type)}};
    case kSittingAngle:             return {{View::kSittingFront, false}};
    case kSittingSideAngle:         return {{View::kSittingSide,  false}};
    case kSittingSideMirroredAngle: return {{View::kSittingSide,  true}};
    case kCrossAngle:               return {{View::kCross,        false}};
    case kCrossMirroredAngle:       return {{View::kCross,        true}};
    case kLyingAngle:               return {{View::kSleeping,     false}};
    case kLyingMirroredAngle:       return {{View::kSleeping,     true}};
    default:                        return std::nullopt;
  }
  // clang-format on
}

// Takes null, for a look without the prop. The actions are stopped too, or a waiting hide or a
// running picture loop would outlast the putting away.
void putAway(Sprite* prop) {
  if (!prop) return;
  prop->stopAllActions();
  prop->setVisible(false);
}

}  // namespace

Figure::Figure(Node& owner, CharacterType type)
    : owner_(owner),
      look_(owner, type, type == CharacterType::kDoctor && getPowerUpGoingToUse() == kFasterDoctor),
      animator_(look_) {
  // The eyelids come and go as the eyes blink, and are to be ready whenever their view is.
  for (View view : kViews) {
    if (Sprite* eyelids = look_.has(view) ? look_.sprite(view, Slot::kEyeBlink) : nullptr) {
      eyelids->setExpected(true);
    }
  }
}

void Figure::showAngle(int angle) {
  const std::optional<Facing> facing = facingOf(angle, look_.type());
  // Starts over with the front angle, so angle() then reports the front and not what was asked
  // for. The look must have a front view, or this would not end.
  if (facing && !look_.has(facing->view)) return showAngle(kFrontAngle);

  // Kept even when the number shows no view, in which case the loop below hides them all.
  angle_ = angle;
  for (View view : kViews) {
    if (look_.has(view)) look_.root(view)->setVisible(facing && facing->view == view);
  }
  if (!facing) return;
  // Mirroring sets the owner's horizontal scale to 1 or -1, so no other width survives a turn; the
  // height is kept.
  owner_.setScale(facing->mirrored ? -1 : 1, owner_.scale().y);
  animator_.showView(facing->view);
}

void Figure::expect(std::span<const int> angles) {
  std::bitset<kViews.size()> expected;
  for (int angle : angles) {
    const std::optional<Facing> facing = facingOf(angle, look_.type());
    if (!facing) continue;
    // Falls back to the front view just as showAngle does, so that the view made ready is the one
    // that will show.
    expected.set(static_cast<size_t>(look_.has(facing->view) ? facing->view : View::kFront));
  }
  for (View view : kViews) {
    if (!look_.has(view)) continue;
    Sprite& root = *look_.root(view);
    // Views outside the list are set to false here, which is how earlier expectations are dropped.
    root.setExpected(expected.test(static_cast<size_t>(view)));
    if (!expected.test(static_cast<size_t>(view))) continue;
    // Pictures that were made ahead and then dropped unused are made again.
    root.forEachInDrawOrder(
        [](Node& node) {
          if (const auto* piece = dynamic_cast<const Sprite*>(&node)) {
            prepare(texture(piece->picture()));
          }
        },
        &Node::isOnItsWay);
  }
}

Rect Figure::box() const {
  const Sprite* root = look_.root(animator_.shownView());
  // The animator still names the last view after showAngle has hidden them all, so visibility is
  // checked and a hidden figure gets an empty box.
  return root->isVisible() ? root->boundingBox() : Rect();
}

void Figure::setGlowing(bool glowing) {
  for (View view : kViews) {
    if (!look_.glow(view)) continue;
    look_.glow(view)->setOpacity(glowing ? kOpaque : 0);
    if (glowing) animator_.play(view, Animator::kPulse, pulseClip());
  }
}

bool Figure::isGlowing() const {
  // The front stands for all views, since setGlowing gives each glow the same opacity.
  return look_.glow(View::kFront)->opacity() == kOpaque;
}

void Figure::stopMotion() {
  animator_.stopInAllViews(Animator::kMotion);
  // The press sound belongs to the motion, so a press that is cut short before the hand arrives
  // stays silent.
  owner_.unschedule(kButtonTimer);
}

// Leaves hasMovedOn_ alone, so a tool pose that ends later still turns her to the front.
void Figure::idle() {
  stopMotion();
  for (View view : kViews) {
    animator_.play(view, Animator::kBreath, breathClip(view));
    animator_.play(view, Animator::kIdle, idleClip(look_.type(), view));
  }
}

void Figure::Animation_Walk() {
  stopMotion();
  // Tells the end of a running tool pose not to idle or turn her, which would break off the walk.
  hasMovedOn_ = true;
  for (View view : {View::kFront, View::kBack, View::kSide}) {
    animator_.play(view, Animator::kMotion, walkClip(look_.type(), view));
  }
}

// The back view is left alone, so that a gesture cannot stop the doctor's work.
void Figure::gesture(Gesture gesture) {
  for (View view : {View::kFront, View::kSittingFront, View::kSittingSide}) {
    animator_.play(view, Animator::kMotion, gestureClip(gesture, look_.type(), view));
  }
}

void Figure::work() {
  // Comes before the check for the doctor, so for anyone else this call just stops the motion.
  stopMotion();
  if (!isDoctor()) return;
  hasMovedOn_ = true;
  animator_.play(View::kBack, Animator::kBreath, workingBreathClip());
  animator_.play(View::kBack, Animator::kMotion, workingClip());
}

Vec2 Figure::upperArmMiddle() const {
  const auto joint = [this](Slot slot) {
    // Needs a shown view that has both pieces of the left arm, since neither is checked for null.
    const Sprite* piece = look_.sprite(animator_.shownView(), slot);
    return piece->parent()->toScreen(piece->position());
  };
  return (joint(Slot::kHandLeftUp) + joint(Slot::kHandLeftMiddle)) / 2;
}

void Figure::pressButton() {
  if (isPatient(look_.type())) return;
  stopMotion();
  hasMovedOn_ = true;
  animator_.play(View::kBack, Animator::kMotion, buttonPressClip(look_.type()));
  owner_.scheduleOnce(kButtonTimer, kSecondsToButton,
                      [] { audio().playEffect("cash counter.mp3"); });
}

void Figure::holdArmsForward(std::initializer_list<View> views, float seconds) {
  if (!isDoctor()) return;
  // Has to come before the clips are played: it calls letGo, which stops the tool channel in all
  // views and would end the new pose at once. The same holds for the cuff in pumpCuff, which letGo
  // hides.
  endPoseAfter(seconds);
  for (View view : views) animator_.play(view, Animator::kToolPose, armsForwardClip(view));
}

void Figure::pumpCuff(float seconds) {
  if (!isDoctor()) return;
  endPoseAfter(seconds);
  animator_.play(View::kSide, Animator::kToolPose, pumpingArmClip());
  pressureCuff()->setVisible(true);
  pressureCuff()->run(
      forever(animate({"GH_CharHandTool_BloodPressure2.png", "GH_CharHandTool_BloodPressure1.png"},
                      kCuffFrameSeconds)));
}

void Figure::endPoseAfter(float seconds) {
  letGo();
  stopMotion();
  // Reset for the new pose, after which walking, working or pressing a button sets it again.
  hasMovedOn_ = false;
  owner_.scheduleOnce(kPoseTimer, seconds, [this] {
    // The arms come down and the props go away in either case; idling and facing the front are
    // skipped if she has moved on.
    letGo();
    if (hasMovedOn_) return;
    idle();
    showAngle(kFrontAngle);
  });
}

void Figure::showProp(Slot prop, float seconds) {
  Sprite* sprite = look_.sprite(View::kSleeping, prop);
  if (!sprite) return;
  // Drops the hide left from an earlier showing. Without this, a prop shown for 3 seconds and
  // again 2 seconds later would vanish after 1 second of the second showing.
  sprite->stopAllActions();
  sprite->setVisible(true);
  sprite->run(sequence(delay(seconds), hide()));
}

void Figure::letGo() {
  // Cancelled along with the pose, or the timer would later make her idle and turn to the front in
  // the middle of something else.
  owner_.unschedule(kPoseTimer);
  animator_.stopInAllViews(Animator::kToolPose);
  putAway(pressureCuff());
  putAway(look_.sprite(View::kSleeping, Slot::kThermometer));
  putAway(look_.sprite(View::kSleeping, Slot::kIceBag));
}

}  // namespace wardrun
