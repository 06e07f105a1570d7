// Lays screenshots out on one sheet, as a layout file says: a line a shot or a caption.
#pragma once

#include "tools/bake/Files.h"

namespace wardrun::bake {

void writeMontage(const fs::path& layout, const fs::path& file);

}  // namespace wardrun::bake
