#include "character/Animator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/Ticker.h"

namespace wardrun {
namespace {

constexpr double kEyesOpenSeconds = 2;
constexpr double kBlinkSeconds = 0.1;
constexpr float kJointPlay = 0.5;

bool isArm(Slot slot) {
  return slot >= Slot::kHandLeftUp && slot <= Slot::kHandRightDown;
}

// However far a clip pushes a forearm or a hand, it slides no further than its joint stays closed.
Vec2 withinJoint(Slot slot, Vec2 offset) {
  if (!isArm(slot) || slot == Slot::kHandLeftUp || slot == Slot::kHandRightUp) return offset;
  const float length = offset.length();
  return length > kJointPlay ? offset * (kJointPlay / length) : offset;
}

// The woman with the ponytail stands with her arms behind her body.
int restZ(const Look& look, View view, Slot slot) {
  const bool behind = look.type() == CharacterType::kGirl2 && view == View::kFront && isArm(slot);
  return behind ? 0 : look.part(view, slot).builtZ;
}

}  // namespace

Animator::Animator(const Look& look) : look_(look) {
  for (View view : kViews) {
    if (!look.has(view)) continue;
    state(view).rootPosition = look.root(view)->position();
    state(view).builtOrder = look.root(view)->children();
    // The props keep the pose in which they were built.
    state(view).moved.set();
    for (Bone prop : {Slot::kThermometer, Slot::kIceBag, Slot::kPressureCuff}) {
      state(view).moved.reset(prop.index);
    }
  }
}

void Animator::play(View view, Channel channel, Clip clip) {
  state(view).channels[channel] = {std::move(clip), now_};
  if (view == shown_) pose();
}

void Animator::stopInAllViews(Channel channel) {
  for (View view : kViews) play(view, channel, {});
}

void Animator::showView(View view) {
  shown_ = view;
  pose();
}

void Animator::tick() {
  now_ += kTickSeconds;
  pose();
}

void Animator::pose() {
  ViewState& view = state(shown_);
  std::array<Pose, Bone::kCount> poses;
  Bones moved;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    const Playing& playing = view.channels[channel];
    double since = playing.startedAt;
    if (channel == kIdle) since = std::max(since, view.channels[kMotion].endsAt());
    if (now_ < since || hasReached(now_ - since, playing.clip.seconds)) continue;
    for (const Track& track : playing.clip.tracks) {
      const int index = track.bone().index;
      poses[index] = poses[index] + track.poseAt(static_cast<float>(now_ - since));
      moved.set(index);
    }
  }

  for (auto left = (std::exchange(view.moved, moved) | moved).to_ulong(); left; left &= left - 1) {
    const int index = std::countr_zero(left);
    poseBone(index, poses[index]);
  }
  // The nurse has only the doctor's eyelids, which do not fit him.
  Sprite* eyelids = look_.sprite(shown_, Slot::kEyeBlink);
  if (eyelids && look_.type() != CharacterType::kNurse) {
    eyelids->setVisible(std::fmod(now_, kEyesOpenSeconds + kBlinkSeconds) >= kEyesOpenSeconds);
  }
}

void Animator::poseBone(int index, const Pose& pose) {
  const bool isRoot = index == kRoot.index;
  const auto slot = static_cast<Slot>(index);
  Sprite* sprite = isRoot ? look_.root(shown_) : look_.sprite(shown_, slot);
  if (!sprite) return;

  const float restScale = isRoot ? scaleOf(look_.type()) : 1;
  const Vec2 rest = isRoot ? state(shown_).rootPosition : look_.part(shown_, slot).restPosition;
  sprite->setPosition(rest + withinJoint(slot, pose.offset));
  sprite->setScale(restScale + pose.growth.x, restScale + pose.growth.y);
  sprite->setRotation(pose.degrees);
  sprite->setFlippedX(pose.flipped);
  if (pose.z) {
    sprite->setZ(*pose.z);
  } else if (!isRoot) {
    returnToRestZ(*sprite, restZ(look_, shown_, slot));
  }
}

// A new z puts a node last among its equals, so those that were built after it go last again.
void Animator::returnToRestZ(Sprite& sprite, int z) {
  if (sprite.z() == z) return;
  sprite.setZ(z);
  const std::vector<Node*>& order = state(shown_).builtOrder;
  for (auto later = std::ranges::find(order, &sprite); later != order.end(); ++later) {
    if ((*later)->z() != z) continue;
    (*later)->setZ(z + 1);
    (*later)->setZ(z);
  }
}

}  // namespace wardrun
