#include "character/Gestures.h"

#include "character/Clips.h"

namespace wardrun {
namespace {

using enum CharacterType;

// Those without gestures of their own borrow from the type that is built most like them.
CharacterType modelOf(CharacterType type) {
  if (type == kKidBoy3 || type == kKidGirl1) return kKidBoy1;
  return type == kNurse ? kBoy2 : type;
}

Clip borrowedFrontGesture(Gesture gesture, CharacterType type) {
  Clip clip = frontGesture(gesture, modelOf(type));
  // The footballer's arms are built behind his body, and the freckled boy's in front of it, where
  // his right hand goes to the watch or the chin.
  const bool crossesBody = gesture != Gesture::kHandOnWaist && gesture != Gesture::kBody;
  if (type == kKidBoy3 && crossesBody) clip.add({fixed(Slot::kHandRightUp, order(5))});
  return clip;
}

}  // namespace

Clip gestureClip(Gesture gesture, CharacterType type, View view) {
  if (view == View::kFront) return borrowedFrontGesture(gesture, type);
  if (!isPatient(type)) return {};
  if (view == View::kSittingFront) return sittingFrontGesture(gesture, modelOf(type));
  if (view == View::kSittingSide) return sittingSideGesture(gesture, modelOf(type));
  return {};
}

}  // namespace wardrun
