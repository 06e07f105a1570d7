// The level map's popup with the hospital's three challenges of the day, their rewards, and the
// time left until midnight.
#pragma once

#include <array>
#include <ctime>
#include <string>

#include "engine/Label.h"
#include "frame/DailyCounters.h"
#include "frame/Popup.h"

namespace wardrun {

// Such as "13:30:00". At midnight itself a whole day is left.
std::string timeUntilMidnight(const std::tm& now);

class DailyChallenge : public Popup {
 public:
  DailyChallenge();

 private:
  void Create_PlayArea();
  void DailyChallengeSetInPopup(int slot);
  void TimerStart();
  void Start_Vocal();

  bool onTouchesBegan(Vec2 point) override;
  void claim(int slot);
  void leave();

  Sprite* closeButton_;
  Label* title_ = nullptr;
  Label* countdown_ = nullptr;
  std::array<Sprite*, kChallengeSlots> panels_{};
  std::array<Sprite*, kChallengeSlots> claimPlates_{};
};

}  // namespace wardrun
