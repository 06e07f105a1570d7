// The choice among the three hospitals, where a locked one can be bought early. On the first visit
// of a day it opens with the daily reward.
#pragma once

#include <vector>

#include "engine/Label.h"
#include "menus/MenuScreen.h"

namespace wardrun {

class EarlyUnlock;
class HospitalCard;

class HospitalSelectionScreen : public MenuScreen {
 public:
  HospitalSelectionScreen();

 private:
  bool onTouchesBegan(Vec2 point) override;
  void ExitCurrentScreen() override;
  int tagOf(SubScreen id) const override;

  void addCards();
  void openDailyReward();
  void tapCard(HospitalCard* card, Vec2 point);
  void ShowIntruction(const HospitalCard& card);

  // Answers a tap on `button` with `step`, after half a second in which nothing else is taken.
  void afterPress(Node* button, Callback step);
  void ShowEarlyUnlock(HospitalCard* card);
  void HideEarlyUnlock();
  void tapEarlyUnlock(Vec2 point);
  void buyOfferedHospital();
  void UnlockEffect(HospitalCard* card);

  Sprite* backButton_;
  EarlyUnlock* earlyUnlock_;
  std::vector<HospitalCard*> cards_;
  HospitalCard* offered_ = nullptr;
  Sprite* bubble_ = nullptr;
  Label* bubbleText_ = nullptr;
};

}  // namespace wardrun
