// The driver's script language: one command a line, each answered by one line of JSON.
// docs/driver.md lists the commands.
#pragma once

#include <iosfwd>

#include "tools/play/Driver.h"

namespace wardrun {

// Says whether every command succeeded and every resource that the game asked for was there.
bool runScript(Driver& driver, std::istream& script, std::ostream& answers);

}  // namespace wardrun
