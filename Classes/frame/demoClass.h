// What the game asks of its host: advertisements, promotions, sign-in and leaderboards. A request
// that the host cannot serve does nothing, and the caller is not told.
#pragma once

#include <string>

namespace wardrun {

class demoClass {
 public:
  demoClass() = delete;

  // The back key on the title screen: the host decides whether the game ends.
  static void getInstance();

  static void MOXPromotion_ShowMoreButton();
  static void MOXPromotion_HideMoreButton();
  static void MOXPromotion_ShowHomeScreenPopup(bool show);
  static void ShowFullScreenAd();
  static void Show_Banner();
  static void Hide_Banner();

  // Offers a rewarded video. Once it has been watched, true is stored under `flagKey`, which the
  // asking screen polls with the function below.
  static void showVideoAd(const std::string& flagKey);
  static bool checkInApp(const std::string& flagKey);

  static void signIn();
  static void signOut();
  static void submitScore(int score, const std::string& leaderboardId);
  static void showLeaderboard(const std::string& leaderboardId);

  static void rateThisApp();
  // In seconds; 0 when the host cannot tell.
  static float GetSoundDuration(const std::string& fileName);
  static void setMultiTouchOn(bool on);

  // Eases the running scene to `ScalePixels` per cent of its height, clear of the host's banner.
  static void ScaleMyView_Global();
};

// Holds the key of the flag that the next video reward sets.
inline constexpr char kPendingRewardKey[] = "TempItem";

}  // namespace wardrun
