// Opens web pages in the player's browser.
#pragma once

#include <functional>
#include <string>

namespace wardrun {

// Hands `url` to the browser and returns at once. Anything but an http(s) address is refused.
// False, with a log line, when nothing was opened.
bool openURL(const std::string& url);

using UrlLauncher = std::function<bool(const std::string& url)>;

// Sends the addresses that pass the check to `launcher`. An empty one restores the browser.
void setUrlLauncher(UrlLauncher launcher);

}  // namespace wardrun
