// A contact sheet of the characters, put together from their cut pictures as the game does it: a
// row a person, with every view and then the moods.
#pragma once

#include "tools/bake/Files.h"

namespace wardrun::bake {

void writeCastSheet(const fs::path& folder, const fs::path& file, double scale);

}  // namespace wardrun::bake
