// The intro of a level, shown over the level map. Making it sets the level up; it then shows the
// patients, the coin target, the time and the goal, and PLAY pays the energy and opens the floor.
#pragma once

#include "engine/Sprite.h"
#include "frame/Popup.h"

namespace wardrun {

inline constexpr int kLevelEnergyCost = 10;

// What the intro needs of the level map, its parent. Closing it calls `returnToMainView`.
class LevelIntroOwner : public virtual PopupOwner {
 public:
  // Neither the map nor its top panel may take a tap or the back key for that long, or act on one
  // that they took just before: the intro must stay until it is done.
  virtual void lockInput(double seconds) = 0;
  // Debits the energy at once, through the top panel.
  virtual void spendEnergy(int amount) = 0;
  // Adds the not-enough-energy popup to `intro`.
  virtual void showNotEnoughEnergy(Node& intro) = 0;

 protected:
  ~LevelIntroOwner() = default;
};

class WelcomeScreen : public Screen {
 public:
  WelcomeScreen();

 private:
  bool onTouchesBegan(Vec2 point) override;

  void addLevelPanel();
  void addPlayButton(Node* panel);
  void PrepareGoal();
  void close();
  void play();
  void showEnergyLeaving();
  LevelIntroOwner& owner() const { return *ancestor<LevelIntroOwner>(); }

  Layer* popupRoot_;
  Sprite* closeButton_;
  Sprite* playButton_;
};

}  // namespace wardrun
