// Finds the game's files by name, and keeps track of those that were missing or malformed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wardrun {

// Where the resource called `name` is, whether or not it exists. Resources lie in one flat folder
// that is found from the executable, built or installed. An absolute path stands for itself.
std::string resourcePath(std::string_view name);

// Logs that a resource cannot be used, once a name.
void reportBadResource(std::string_view name, std::string_view why);

// The names reported since the last call. Tests and the driver fail on any.
std::vector<std::string> takeBadResources();

}  // namespace wardrun
