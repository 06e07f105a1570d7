#include "engine/sdl/LeakCheck.h"

#include <dlfcn.h>
#include <link.h>

// SDL talks to the desktop through D-Bus, whose library loses a buffer of its own.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

namespace wardrun::sdl {

void keepDriversLoadedForLeakCheck() {
  if (!dlsym(RTLD_DEFAULT, "__lsan_do_leak_check")) return;
  link_map* library = nullptr;
  dlinfo(dlopen(nullptr, RTLD_LAZY), RTLD_DI_LINKMAP, &library);
  for (; library; library = library->l_next) {
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace wardrun::sdl
