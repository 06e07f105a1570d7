// The names by which characters, their views and their parts are known.
#pragma once

#include <array>
#include <cstddef>

namespace wardrun {

enum class CharacterType {
  kBoy1 = 1,  // the young man
  kBoy2,      // the elderly gentleman
  kGirl2,     // the young woman with the ponytail
  kGirl3,     // the woman with the headband
  kKidBoy1,   // the freckled boy
  kKid2,      // the boy in the hoodie
  kKidBoy3,   // the footballer
  kKidGirl1,  // the girl with pigtails
  kDoctor = 10,
  kNurse,
};

inline constexpr std::array kCharacterTypes = {CharacterType::kBoy1,    CharacterType::kBoy2,
                                               CharacterType::kGirl2,   CharacterType::kGirl3,
                                               CharacterType::kKidBoy1, CharacterType::kKid2,
                                               CharacterType::kKidBoy3, CharacterType::kKidGirl1,
                                               CharacterType::kDoctor,  CharacterType::kNurse};

enum class View { kFront, kBack, kSide, kSittingFront, kSittingSide, kSleeping, kCross };

inline constexpr std::array kViews = {View::kFront,        View::kBack,        View::kSide,
                                      View::kSittingFront, View::kSittingSide, View::kSleeping,
                                      View::kCross};

// A limb is a chain: Up hangs from the root, Middle from Up and Down from Middle. Seen from the
// side, the left limbs are the near ones, except where kGirl3 and kKid2 sit sideways.
enum class Slot {
  kShadow,
  kBody,
  kBodyBottom,
  kFace,
  kEyeBlink,
  kHair,
  kHairBack,
  kHead,  // the back of the head, in the back view
  kHandLeftUp,
  kHandLeftMiddle,
  kHandLeftDown,
  kHandRightUp,
  kHandRightMiddle,
  kHandRightDown,
  kLegLeftUp,
  kLegLeftMiddle,
  kLegLeftDown,
  kLegRightUp,
  kLegRightMiddle,
  kLegRightDown,
  // Props, which are built hidden.
  kThermometer,
  kIceBag,
  kPressureCuff,
};

inline constexpr int kSlotCount = static_cast<int>(Slot::kPressureCuff) + 1;

enum class Mood { kNormal, kSad, kAngry };

inline constexpr float kPatientScale = 0.8f;
inline constexpr float kStaffScale = 0.6f;

constexpr bool isPatient(CharacterType type) {
  return type < CharacterType::kDoctor;
}

// The scale at which a type's views breathe.
constexpr float scaleOf(CharacterType type) {
  return type == CharacterType::kDoctor ? kStaffScale : kPatientScale;
}

// Which way the unmirrored side view looks.
constexpr bool sideFacesLeft(CharacterType type) {
  using enum CharacterType;
  return type == kBoy1 || type == kGirl2 || type == kGirl3 || type == kKid2;
}

}  // namespace wardrun
