// The people: which views each has, and where each view departs from the template.
#pragma once

#include "looks/Draft.h"

namespace wardrun {

std::vector<Draft> draftsOf(CharacterType type);

}  // namespace wardrun
