// `character TYPE VIEW [GESTURE]`: shows one character, enlarged, on a plain scene.
#pragma once

#include "tools/play/Command.h"

namespace wardrun {

Json showCharacter(Driver& driver, const Arguments& arguments);

}  // namespace wardrun
