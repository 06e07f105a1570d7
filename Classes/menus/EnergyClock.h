// Brings energy back: while there is less than 50, every three minutes add 5. The time spent
// outside the menus or outside the game is credited when a clock is made or the game returns.
#pragma once

#include "menus/Countdown.h"

namespace wardrun {

class TopPanel;

class EnergyClock : public Countdown {
 public:
  explicit EnergyClock(TopPanel& panel);

  // Starts a cycle, or goes on with the stored one, if energy is short.
  void TimerStart();
  void SaveTimer() const;
  // For a credit from elsewhere, which may have made the clock needless.
  void stopIfOverfull();

 private:
  void update(float seconds) override;
  void startCycle(int seconds);
  void completeCycle();
  void catchUp();
  void switchOff();

  TopPanel& panel_;
};

}  // namespace wardrun
