// The board that ends a level, won or lost. It counts up the result that the top panel stored, and
// leads back to the level map.
#pragma once

#include <array>
#include <string>

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "frame/Popup.h"
#include "frame/Progress.h"

namespace wardrun {

class ResultPopup : public Popup {
 protected:
  // The moment, in seconds after its creation, at which the bar has filled.
  static constexpr double kBarFilled = 5;

  // `title` is a text key; `message` is in the player's language already.
  ResultPopup(const std::string& analyticsName, std::string_view title, const std::string& message);

  // A button that pops in after `wait`.
  Sprite* addButton(std::string_view picture, Vec2 position, double wait, std::string sound);
  // Answers a tap on `button`: no input is taken any more, and `leave` runs after `wait`.
  void leaveBy(Node* button, double wait, Callback leave);
  static void retryLevel();
  static void showLevelMap();

  Sprite* coinBoard_;

 private:
  void addTitle(std::string_view title);
  void addBar();
  void addFigures();
  void addCoinBoard();
  void Start_Vocal();
  void update(float seconds) override;

  ProgressTimer* resultBar_;
  std::array<Sprite*, kMaxStars> earnedStars_{};
  int poppedStars_ = 0;
};

}  // namespace wardrun
