// The base of every screen, popup, floor and mini-game: it reports itself to analytics, puts the
// promotions away, listens to touches and, after its first second, to the back key.
#pragma once

#include <string>

#include "engine/Node.h"

namespace wardrun {

// What popups, prompts and mini-games lay over the screen beneath.
inline constexpr char kShadePicture[] = "Complete_PopupBg.png";

class Screen : public Layer {
 public:
  void EnableTouch() { listener()->touchEnabled = true; }
  void DisableTouch() { listener()->touchEnabled = false; }
  void EnableKeyBack() { listener()->backEnabled = true; }
  void DisableKeyBack();
  // For a screen that is on its way out: neither touches nor the back key reach it any more.
  void disableInput();

 protected:
  // Whether the touches that the screen takes are kept from what lies beneath it.
  enum class Touches { kShared, kSwallowed };

  Screen(const std::string& analyticsName, Touches touches);

  // Points are on screen, as `Node::isHit` wants them; `toLocal` gives them in the screen's space.
  // Says whether the screen takes the touch.
  virtual bool onTouchesBegan(Vec2 /*point*/) { return true; }
  virtual void onTouchesMoved(Vec2 /*point*/) {}
  virtual void onTouchesEnded(Vec2 /*point*/) {}
  // The back key, which is the only one.
  virtual void onKeyReleased() {}

  // Drops the screen's own pending actions, timers and update.
  void cancelPendingSteps();

  // The input lock: by custom a screen ignores taps while one node of its own, mostly its
  // background, runs any action.
  void setLockNode(Node* node) { lockNode_ = node; }
  bool isLocked() const { return lockNode_ && lockNode_->isBusy(); }
  // Replaces whatever the lock node is running with a delay of that length.
  void Touch_Method(double seconds);

 private:
  Node* lockNode_ = nullptr;
};

// Opacity doubles as state. Most things take taps only at `kOpaque`; this looks the same.
inline constexpr int kMarked = 254;

// Whether a point hits a button that is not still pulsing from its last tap.
inline bool hitsIdle(const Node* button, Vec2 point) {
  return button->isHit(point) && !button->isBusy();
}

}  // namespace wardrun
