// What the top panel and the pause popup need of the floor that is their ancestor, and where on
// that floor the popups go.
#pragma once

namespace wardrun {

inline constexpr int kLevelPopupZ = 10000;
inline constexpr int kResultPopupTag = 2222;
inline constexpr int kPausePopupTag = 101011;

class LevelFloor {
 public:
  // The level timer has run out.
  virtual void TimerOverCallback() = 0;
  // The pause popup is about to remove itself.
  virtual void ResumeAllActivity() = 0;

 protected:
  ~LevelFloor() = default;
};

}  // namespace wardrun
