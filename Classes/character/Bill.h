// What one patient will pay at the counter, and the bonuses that prompt service earns on the way.
#pragma once

#include <ctime>
#include <optional>
#include <span>

namespace wardrun {

class Bill {
 public:
  Bill();

  int coins() const { return coins_; }
  int tip() const { return tip_; }
  // How many activities were charged one by one.
  int combo() const { return combo_; }

  void chargeActivity(int step, float patience);
  // The steps are added up before the patience takes its toll.
  void charge(std::span<const int> steps, float patience);
  void addTip(std::span<const int> steps, float patience);

  // For reaching a station soon after the last attention. A cheap step is quick, yet earns 0.
  std::optional<int> quickBonus(int step, float patience);
  // For a treatment that ends soon after the last attention; 0 if there is none.
  int appreciationBonus(int step, float patience);

 private:
  bool isPrompt() const;
  void resetLastAttendTime();

  int coins_ = 0;
  int tip_ = 0;
  int combo_ = 0;
  std::time_t lastAttendTime_;
};

}  // namespace wardrun
