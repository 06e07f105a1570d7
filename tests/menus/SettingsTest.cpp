/*
 * Checks the settings popup: the sound switches, the leaderboard and sign-out, the links and
 * rating prompt, and its use over the pause popup. The fixture opens it over the hospital choice
 * before each test body. Effects outside the game are observed through the debug log and a
 * replaced URL launcher, and the switches through the audio volumes, the globals and the pictures.
 */
#include <algorithm>

#include "engine/UrlOpener.h"
#include "frame/Globals.h"
#include "frame/Links.h"
#include "hospital/PauseScreen.h"
#include "menus/settings/RateUs.h"
#include "menus/settings/SettingsPopup.h"
#include "tests/menus/MenuTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

class Settings : public MenuTest {
 protected:
  Settings() {
    openCards();
    tapAndSettle("SettingPopup_thumb.png");
  }
};

TEST_F(Settings, ASwitchSilencesItsOwnSoundOnlyAndStaysSoWhenReopened) {
  // The left point switches music and the right one sound. The second tap falls in the lock of the
  // first, so the effects keep their volume of 1.
  tap({393, 211});
  tap({747, 211});  // too soon after the first
  wait(1);
  EXPECT_EQ(audio().musicVolume(), 0);
  EXPECT_EQ(audio().effectsVolume(), 1);

  tapAndSettle("WL_Popup_Close.png");
  EXPECT_EQ(screen().currentSubScreen(), SubScreen::kMainView);
  tapAndSettle("SettingPopup_thumb.png");
  EXPECT_NE(shownPicture("Settings_MusicOff.png"), nullptr);
  EXPECT_NE(shownPicture("Settings_SoundOn.png"), nullptr);
}

TEST_F(Settings, TheLeaderboardSignsInFirstAndTheLabelFollows) {
  // Captures the log of this one tap, so a method named by an earlier tap can't satisfy a later
  // check.
  const auto asksHostFor = [this](std::string_view picture, std::string_view method) {
    const LogCapture log;
    tapAndSettle(picture);
    return std::ranges::any_of(log.debugLines, [&](const std::string& line) {
      return line.find(method) != std::string::npos;
    });
  };
  EXPECT_TRUE(asksHostFor("Settings_leaderboard.png", "signin"));
  isSignIn = true;
  EXPECT_TRUE(asksHostFor("Settings_leaderboard.png", "showLeaderboard"));
  EXPECT_NE(shownText("SignOut"), nullptr);
  EXPECT_TRUE(asksHostFor("Settings_sign-out.png", "signout"));
}

TEST_F(Settings, TheLinksAndRateEachOpenTheirPageOnce) {
  const TempDir folder;
  // Gives the links hosts of the test's own, which lets the last expectation tell the store page
  // from the others.
  loadSettings(folder.write("Settings.plist", R"(<plist><dict>
    <key>AppStoreHost</key><string>store.example</string>
    <key>PolicyHost</key><string>legal.example</string>
  </dict></plist>)"));
  std::vector<std::string> opened;
  // Records the address and then answers true through the comma operator, as a launch that worked.
  setUrlLauncher([&](const std::string& url) { return opened.push_back(url), true; });
  tapText("Privacy Policy");
  tapText("Terms of Service");
  tapAndSettle("Settings_rate-us.png");
  // Only the first of these taps may open a page, which makes three in all with the two links.
  for (int taps = 0; taps < 3; ++taps) {
    tapText("Rate");
    wait(0.3);
  }
  wait(1);
  // The launcher refers to the local list and must be removed before that list goes out of scope.
  setUrlLauncher({});

  EXPECT_EQ(shown<RateUs>(), nullptr);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_TRUE(opened[0].ends_with("privacy-policy.html"));
  EXPECT_TRUE(opened[1].ends_with("terms-of-use.html"));
  EXPECT_TRUE(opened[2].starts_with("https://store.example/"));
}

TEST_F(Settings, NoTapFallsThroughTheRatingPrompt) {
  tapAndSettle("Settings_rate-us.png");
  // This point lies on the music switch under the prompt. The same tap after the prompt is gone
  // does switch the music, which proves that the point is right.
  tap({393, 211});
  wait(1);
  EXPECT_TRUE(music);

  tapText("Later");
  wait(1);
  EXPECT_EQ(shown<RateUs>(), nullptr);
  tap({393, 211});
  EXPECT_FALSE(music);
}

TEST_F(Settings, OverThePausePopupItKeepsThatOnesSwitchesInStep) {
  goTo(sceneWith<PauseScreen>(), kNoFade);
  wait(kSettle);
  tapText("Options");
  wait(kSettle);
  tap({747, 211});
  wait(1);
  tapAndSettle("WL_Popup_Close.png");
  EXPECT_EQ(shown<SettingsPopup>(), nullptr);
  // The settings popup is already gone, so this picture can only belong to the pause popup below
  // it.
  EXPECT_NE(shownPicture("Settings_SoundOff.png"), nullptr);
}

}  // namespace
}  // namespace wardrun
