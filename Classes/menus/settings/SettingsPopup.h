// The settings, over a menu screen or the pause popup: the games service, achievements, the rating
// prompt, the sound switches and the legal links.
#pragma once

#include "engine/Label.h"
#include "frame/Popup.h"
#include "frame/SoundSwitch.h"

namespace wardrun {

class AchievmentPopup;

class SettingsPopup : public Popup {
 public:
  SettingsPopup();

 private:
  void Create_PlayArea();
  void addButtons();
  void addLinks();
  void CheckIsSignIn();

  bool onTouchesBegan(Vec2 point) override;
  // If the point hits the button: its feedback and a short lock.
  bool press(Node* button, Vec2 point);
  void toggle(SoundSwitch& soundSwitch, void (SoundSwitchObserver::*tell)());
  void openAchievements();

  Sprite* closeButton_;
  Sprite* leaderboardButton_ = nullptr;
  Sprite* achievementsButton_ = nullptr;
  Sprite* signInButton_ = nullptr;
  Sprite* rateButton_ = nullptr;
  Label* signInLabel_ = nullptr;
  SoundSwitch* musicSwitch_ = nullptr;
  SoundSwitch* soundSwitch_ = nullptr;
  Label* privacyLink_ = nullptr;
  Label* termsLink_ = nullptr;
  // Made at its first opening.
  AchievmentPopup* achievements_ = nullptr;
};

}  // namespace wardrun
