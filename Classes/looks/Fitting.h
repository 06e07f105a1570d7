// Lays a draft's pieces along its skeleton, which gives each its picture's box and its position.
#pragma once

#include "looks/Draft.h"

namespace wardrun {

ViewRig fitted(const Draft& draft);

}  // namespace wardrun
