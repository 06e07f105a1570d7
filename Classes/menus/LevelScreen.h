// The level map of the current hospital: thirty thumbs on three pages, and the buttons that open
// the popups around them. A thumb leads to the power-ups, and those to the level's intro.
#pragma once

#include <vector>

#include "hospital/WelcomeScreen.h"
#include "menus/MenuScreen.h"
#include "menus/Pager.h"

namespace wardrun {

class AchievmentPopup;
class LevelThumb;

class LevelScreen : public MenuScreen, public LevelIntroOwner {
 public:
  LevelScreen();

  void returnToMainView() override;
  void enter(SubScreen id) override;
  // Puts the intro of `WhichLevel` in place of whatever shows.
  void EnterWelcomePopup();

  void HideShowAchievementExclm(bool show) { achievementMark_->setVisible(show); }
  void checkDailyChallengeCompleted();

 private:
  bool onTouchesBegan(Vec2 point) override;
  void ExitCurrentScreen() override;
  int tagOf(SubScreen id) const override;
  Vec2 mainLayerPosition() const override;

  void lockInput(double seconds) override { lockTaps(seconds); }
  void spendEnergy(int amount) override;
  void showNotEnoughEnergy(Node& intro) override;

  void addButtons();
  Sprite* addDailyChallengeButton();
  void createPlayArea();
  // Lets the side buttons settle where they show.
  void ShowLevelButtons();
  void DailyRewardCallback();
  bool tapLeaderboard(Vec2 point);
  void tapThumb(Vec2 point);

  Pager pager_;
  std::vector<LevelThumb*> thumbs_;
  Sprite* homeButton_ = nullptr;
  std::vector<Sprite*> sideButtons_;
  Sprite* leaderboardButton_ = nullptr;
  Sprite* achievementMark_ = nullptr;
  Sprite* challengeMark_ = nullptr;
  // Kept for the map's life, as it watches for completed achievements while hidden.
  AchievmentPopup* achievements_ = nullptr;
};

}  // namespace wardrun
