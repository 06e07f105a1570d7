#include "character/Gestures.h"

#include "character/Clips.h"

namespace wardrun {
namespace {

// Those without gestures of their own borrow from the type that is built most like them.
CharacterType modelOf(CharacterType type) {
  using enum CharacterType;
  if (type == kKidBoy3 || type == kKidGirl1) return kKidBoy1;
  return type == kNurse ? kBoy2 : type;
}

}  // namespace

Clip gestureClip(Gesture gesture, CharacterType type, View view) {
  if (view == View::kFront) return frontGesture(gesture, modelOf(type));
  if (!isPatient(type)) return {};
  if (view == View::kSittingFront) return sittingFrontGesture(gesture, modelOf(type));
  if (view == View::kSittingSide) return sittingSideGesture(gesture, modelOf(type));
  return {};
}

}  // namespace wardrun
