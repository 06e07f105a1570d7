/*
 * Opens the four pages through a launcher that only records their addresses, first with settings
 * written for the test, then with the shipped ones. Settings are global, so each test loads its
 * own before it opens a page.
 */
#include "frame/Links.h"

#include <gmock/gmock.h>

#include "engine/UrlOpener.h"
#include "frame/Globals.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

using testing::ElementsAre;

std::vector<std::string> openEveryPage() {
  std::vector<std::string> opened;
  setUrlLauncher([&](const std::string& url) { return opened.push_back(url), true; });
  openAppStorePage();
  openDeveloperPage();
  openPrivacyPolicy();
  openTermsOfUse();
  // The launcher holds a reference to the local vector, so it has to go before this function
  // returns.
  setUrlLauncher({});
  return opened;
}

TEST(Links, PagesLieOnTheConfiguredHosts) {
  const TempDir folder;
  loadSettings(folder.write("Settings.plist", R"(<plist><dict>
    <key>AppStoreHost</key><string>store.example</string>
    <key>PolicyHost</key><string>http://legal.example/</string>
    <key>DeveloperStorePage</key><string>https://store.example/us/</string>
    <key>LeaderboardIds</key><array><string>only</string></array>
  </dict></plist>)"));

  EXPECT_THAT(
      openEveryPage(),
      ElementsAre("https://store.example/store/apps/details?id=com.quorbelt.zimbarowplay",
                  "https://store.example/us/", "http://legal.example/2018/05/privacy-policy.html",
                  "http://legal.example/2018/10/terms-of-use.html"));
  // One configured id still gives three entries, with the rest empty.
  EXPECT_THAT(LeaderboardId, ElementsAre("only", "", ""));
}

TEST(Links, ShippedSettingsOpenNothingAndNameALeaderboardAHospital) {
  loadSettings();
  // Loading twice shows that the ids are replaced: three remain, not six.
  loadSettings();
  const LogCapture log;
  EXPECT_THAT(openEveryPage(), testing::IsEmpty());
  EXPECT_EQ(log.debugLines.size(), 4);
  EXPECT_THAT(LeaderboardId, ElementsAre("wardrun.general", "wardrun.dentist", "wardrun.surgery"));
}

}  // namespace
}  // namespace wardrun
