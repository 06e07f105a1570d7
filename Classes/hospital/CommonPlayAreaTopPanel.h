// The strip at the top of every floor: patients served, coins against the target, and the timer.
// It shows every payment and bonus, and stores the level's result whenever its timer stops. The
// floor above it is a `LevelFloor`, and both use the same coordinates.
#pragma once

#include "engine/Label.h"

namespace wardrun {

class CoinMeter;

class CommonPlayAreaTopPanel : public Layer {
 public:
  enum Word { kQuick = 1, kNice, kCool, kGreat, kCombo, kAnyPraise };

  CommonPlayAreaTopPanel();

  const Node& strip() const { return *strip_; }
  // Where the strip lies on the screen, known before any panel is made, for what is put up under
  // it and has to keep clear of it.
  static Rect area();

  void setCoinTarget(int target) { coinTarget_ = target; }
  void setCustomerTarget(int target);
  int customerTarget() const { return customerTarget_; }
  int servedCount() const { return servedCount_; }
  int coinCount() const { return coinCount_; }

  void setTimer(int minutes, int seconds);
  // Starts the timer.
  void ActivateTopPanel();
  // Stores the result too.
  void stopTimer();

  // A payment and a bonus. They count once their coins have landed in the bar.
  void AddCoinToPanel(int coins, Vec2 position, float patience, int tips);
  void AddAppriciationCoin(int amount, Vec2 position, int word);
  void IncreaseCoinProgress(int amount);
  // The bar and its stars do not move back.
  void DecreseCoinInpanel(int amount);

  void IncreaseCustomerCount();
  bool checkIsAllCustomerServed() const;

 private:
  void Timer();
  void showTime();
  void setAllStatus() const;
  void addRisingText(std::string text, const LabelStyle& style, Vec2 position, double wait);
  void AddComputerCoin(Vec2 position);
  void flyBonusCoin(int amount, Vec2 position);

  Node* strip_;
  CoinMeter* meter_;
  Label* servedLabel_;
  Label* targetLabel_;
  Label* minutesLabel_;
  Label* secondsLabel_;
  int coinTarget_ = 0;
  int coinCount_ = 0;
  int tipsTotal_ = 0;
  int customerTarget_ = 0;
  int servedCount_ = 0;
  int timerMinutes_ = 0;
  int timerSeconds_ = 0;  // -1 once the time has run out
};

}  // namespace wardrun
