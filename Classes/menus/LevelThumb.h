// One level on the map: its number, the stars and the diamond won in it, and what it brings. It
// shows the progress of the moment it is made.
#pragma once

#include <string_view>

#include "engine/Sprite.h"

namespace wardrun {

class LevelThumb : public Sprite {
 public:
  // The stars of a level that was just won fly in; those of the others are simply there.
  LevelThumb(int level, bool justWon);

  int level() const { return level_; }
  bool isOpen() const { return opacity() == kOpaque; }
  void hideSurpriseBox() { surpriseBox_->setVisible(false); }

 private:
  void addNumber();
  void addToolIcon();
  Sprite* addDiamond(bool won);
  void addStars(int stars, bool justWon);
  void addNextLevelMarker();
  void dropIn(Sprite* prize, double wait, std::string_view burst);

  int level_;
  Sprite* surpriseBox_ = nullptr;
};

}  // namespace wardrun
