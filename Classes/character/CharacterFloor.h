// What a character needs of the floor that it stands on, which is one of its ancestors.
#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace wardrun {

class Character;

class CharacterFloor {
 public:
  // The words that a character asks for with its bonus.
  static constexpr int kQuickWord = 1;
  static constexpr int kAnyWord = 6;

  // The end of a walk. It may give the character its next order, or remove it.
  virtual void CharacterReachCallback(Character& character) = 0;
  // Pays a bonus and announces it at `position`, in the floor's space.
  virtual void AddAppriciationCoin(int coins, Vec2 position, int word) = 0;
  // The boxes that this patient's bubble must keep clear of, in the floor's space.
  virtual std::vector<Rect> bubbleObstacles(const Character& patient) const = 0;

 protected:
  ~CharacterFloor() = default;
};

}  // namespace wardrun
