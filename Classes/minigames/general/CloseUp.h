// The patient of `SelectedCharacter`, seen close up.
#pragma once

#include "engine/Node.h"
#include "frame/Globals.h"

namespace wardrun {

// Levels bring patients of the types 1 to 6 only.
inline constexpr int kCloseUpTypes = 6;

// The patient's row of a table that has one for each type.
template <class Row>
const Row& forPatient(const Row (&table)[kCloseUpTypes]) {
  return table[SelectedCharacter - 1];
}

// The patient, blinking in a chair, placed for a game's board.
Build<Layer> createCharacter();

}  // namespace wardrun
