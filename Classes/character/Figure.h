// A character's body: which way it faces, its glow, its mood and what its limbs are doing.
#pragma once

#include <span>

#include "character/Animator.h"
#include "character/CharacterIds.h"

namespace wardrun {

class Figure {
 public:
  // Builds the views on `owner`, whose timers end the tool poses.
  Figure(Node& owner, CharacterType type);

  void tick() { animator_.tick(); }

  // Shows one view, mirroring the owner if need be. A view that the type lacks gives the front
  // view, and a number that is no `Angle` none at all.
  void showAngle(int angle);
  // Has the pictures of the views that these angles show made ready before they show, as those
  // of a walk's turns and of where it ends. Earlier expectations are forgotten.
  void expect(std::span<const int> angles);
  int angle() const { return angle_; }
  // In the owner's space: the tap area, and what the head and the torso fill at rest.
  Rect box() const;
  Rect headBox() const { return look_.restBox(animator_.shownView(), &ViewRig::head); }
  Rect torsoBox() const { return look_.restBox(animator_.shownView(), &ViewRig::torso); }
  // On screen: halfway from the shoulder to the elbow of the shown view's left arm.
  Vec2 upperArmMiddle() const;
  void setGlowing(bool glowing);
  bool isGlowing() const;
  void showMood(Mood mood) { look_.showMood(mood); }

  // Each of these cuts the others short.
  void idle();
  void Animation_Walk();
  void gesture(Gesture gesture);
  void work();
  void pressButton();

  // The doctor's tool poses. After `seconds` she lets go, idles and faces the player.
  void holdArmsForward(std::initializer_list<View> views, float seconds);
  void pumpCuff(float seconds);
  // Shows a lying patient's thermometer or ice bag.
  void showProp(Slot prop, float seconds);
  // Ends the pose and puts all props away at once.
  void letGo();
  Sprite* pressureCuff() const { return look_.sprite(View::kSide, Slot::kPressureCuff); }

 private:
  bool isDoctor() const { return look_.type() == CharacterType::kDoctor; }
  void stopMotion();
  void endPoseAfter(float seconds);

  Node& owner_;
  Look look_;
  Animator animator_;
  int angle_ = 0;
  // Whether she has gone on to something else since she took up the pose.
  bool hasMovedOn_ = false;
};

}  // namespace wardrun
