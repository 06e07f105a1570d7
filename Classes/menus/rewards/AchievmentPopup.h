// The list of the current hospital's achievements. Whoever makes one keeps it and shows it again
// and again. Hidden or not, it announces a completed achievement once and keeps the level map's
// mark up to date.
#pragma once

#include <vector>

#include "frame/Popup.h"

namespace wardrun {

class AchievementRow;
class ScrollView;

class AchievmentPopup : public Popup {
 public:
  static constexpr int kTag = 6060;

  // It starts hidden.
  AchievmentPopup();

  void EntryEffect();
  // Hides it at once.
  void ExitEffect();

 private:
  static constexpr int kNoRow = -1;

  void addList(Node& board);
  void UpdateProgress();

  void update(float seconds) override;
  // The lowest row that can be claimed.
  int isAchievmentUnlocked() const;
  void CreateUperNotificationPopup(int row);

  bool onTouchesBegan(Vec2 point) override;

  bool shown_ = false;
  Sprite* closeButton_;
  ScrollView* list_ = nullptr;
  std::vector<AchievementRow*> rows_;
};

}  // namespace wardrun
