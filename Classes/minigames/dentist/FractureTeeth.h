// Tap the broken tooth to pull it, then drag a new one into the gap. No floor opens it.
#pragma once

#include "minigames/DraggedTool.h"
#include "minigames/SpecialistGame.h"

namespace wardrun {

class FractureTeeth : public SpecialistGame {
 public:
  explicit FractureTeeth(const MiniGameCard& card);

 private:
  // This game keeps its stars.
  void Start_Vocal() override {}
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;
  void pullBrokenTooth();
  void demonstrateDrag();
  void placeNewTooth();

  Sprite* brokenTooth_;
  Sprite* fullTooth_;
  DraggedTool* newTooth_;
};

}  // namespace wardrun
