// Cuts a person's sheet into the part pictures that the game's rigs ask for. See
// art/characters/README.md.
#pragma once

#include "tools/bake/Picture.h"

namespace wardrun::bake {

// A sheet that is not a person's gives none.
std::vector<Picture> cutPerson(const fs::path& sheet, Drawings& drawings);

}  // namespace wardrun::bake
