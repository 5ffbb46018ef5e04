#pragma once

#include <dlfcn.h>
#include <link.h>

namespace test {

/// Keeps every library loaded so far in memory to the end of the process; called once a window is open. The GL
/// driver comes in with the window and goes out when the window closes, leaving behind what it holds for the life of
/// the process; the leak check at exit would then report those blocks against a module that is no longer there,
/// which no suppression can name. Kept loaded, the driver's blocks stay reachable from its globals, and what it truly
/// loses is reported by name.
inline void keepLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace test
