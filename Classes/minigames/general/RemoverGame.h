// The games in which the tip of a dragged remover picks small things off the patient.
#pragma once

#include "minigames/DraggedTool.h"
#include "minigames/general/GeneralGame.h"

namespace wardrun {

class RemoverGame : public GeneralGame {
 protected:
  struct Plan {
    Vec2 removerHome;
    Vec2 hintEnd;
    Rect targetBox;  // from the middle of a target
    Rect tipBox;     // from the remover's top right corner
    float burstScale = 0.5;
    int burstZ = 2;
    int removerZ = 10;
    // Whether the hint comes back, once, for a player who let go without removing anything.
    bool reminds = true;
  };

  RemoverGame(const MiniGameCard& card, const Plan& plan);

  void addTarget(Build<Sprite> target, Color burstColor);
  // The first half are of one kind and burst green, the rest of another and burst red.
  void addInsects(std::string_view pictureStem, std::span<const Vec2> positions, int z);
  virtual void onAllRemoved() {}

  DraggedTool* remover_;

 private:
  void StartingHint() override;
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;
  int targetUnderTip() const;

  Plan plan_;
  Sprites targets_;
  std::vector<Color> burstColors_;
  bool hintPending_ = false;
};

}  // namespace wardrun
