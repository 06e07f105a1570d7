// A contact sheet for artists: a sheet's pictures in rows, each with its box and its name.
#pragma once

#include "tools/bake/Files.h"

namespace wardrun::bake {

void writePreview(const fs::path& sheet, const fs::path& file, double scale);

}  // namespace wardrun::bake
