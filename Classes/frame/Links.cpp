/*
 * Opens the game's web pages at addresses made from a setting and a fixed path. `loadSettings`
 * must run first, as the settings are empty until then and every page would only be logged.
 */
#include "frame/Links.h"

#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/UrlOpener.h"
#include "frame/Globals.h"

namespace wardrun {
namespace {

Plist settings;

void openPage(std::string_view setting, std::string_view path) {
  std::string base = settings.text(setting);
  if (base.empty()) {
    logDebug("no page to open: the setting {} is empty", setting);
    return;
  }
  // A setting may leave out the scheme.
  if (base.find("://") == std::string::npos) base.insert(0, "https://");
  // Avoids a double slash at the join. If neither side has a slash, none is added.
  if (base.ends_with('/') && path.starts_with('/')) base.pop_back();
  openURL(base.append(path));
}

}  // namespace

void loadSettings(std::string_view resource) {
  settings = loadPlist(resource);
  const auto ids = settings.texts("LeaderboardIds");
  LeaderboardId.assign(ids.begin(), ids.end());
  // Surplus ids are dropped and absent ones become empty entries, so the list fits the number of
  // hospitals whatever the settings hold.
  LeaderboardId.resize(kHospitalCount);
}

void openAppStorePage() {
  openPage("AppStoreHost", "/store/apps/details?id=com.quorbelt.zimbarowplay");
}

void openDeveloperPage() {
  openPage("DeveloperStorePage", "");
}

void openPrivacyPolicy() {
  openPage("PolicyHost", "/2018/05/privacy-policy.html");
}

void openTermsOfUse() {
  openPage("PolicyHost", "/2018/10/terms-of-use.html");
}

}  // namespace wardrun
