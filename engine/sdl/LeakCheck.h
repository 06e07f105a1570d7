// Keeps LeakSanitizer's reports true in programs that open a window.
#pragma once

namespace wardrun::sdl {

// The graphics driver holds memory in its globals, which would count as leaked once SDL has
// unloaded it. Keeping it loaded needs no suppression that could hide a leak of ours. Does nothing
// in a build without the sanitizer.
void keepDriversLoadedForLeakCheck();

}  // namespace wardrun::sdl
