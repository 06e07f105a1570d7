// Drag the stethoscope over four points on the patient's chest.
#pragma once

#include "minigames/DraggedTool.h"
#include "minigames/general/GeneralGame.h"

namespace wardrun {

class GH_PP_HeartBeat : public GeneralGame {
 public:
  explicit GH_PP_HeartBeat(const MiniGameCard& card);

 private:
  void StartingHint() override;
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 /*point*/) override { stethoscope_->release(); }
  void listenTo(Sprite* checkPoint);

  Sprites checkPoints_;
  DraggedTool* stethoscope_;
};

}  // namespace wardrun
