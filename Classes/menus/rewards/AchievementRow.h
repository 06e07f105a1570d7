// One achievement in the list: its text, rewards and progress, and the button that claims it.
#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "menus/rewards/Achievements.h"

namespace wardrun {

class AchievementRow : public Sprite {
 public:
  AchievementRow(int row, const Achievement& achievement);

  void UpdateProgress(const Achievement& achievement);
  bool isClaimable() const;
  // The news that this one is complete, which slides in at the top of the screen and out again.
  Build<Sprite> banner() const;

 private:
  void addClaimButton();
  void addProgressBar();
  void AchivHolderPressed();

  int row_;
  Achievement achievement_;
  Sprite* diamond_ = nullptr;
  Sprite* button_ = nullptr;
  Label* buttonText_ = nullptr;
  ProgressTimer* bar_ = nullptr;
  std::array<Sprite*, 3> stars_{};
  Label* count_ = nullptr;
};

}  // namespace wardrun
