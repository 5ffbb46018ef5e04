// Preloaded into a program to time its launch: at the first finished frame (the first buffer swap of its SDL
// window) it writes one line, "SECONDS PEAK_KB", to the file that CARDHALL_FIRST_FRAME names, and ends the process.
// SECONDS is the monotonic clock, so the starter can subtract the moment it started the program; PEAK_KB is the
// process's peak resident memory so far.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long peakKilobytes() {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long kilobytes = -1;
  while (std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) kilobytes = std::strtol(line + 6, nullptr, 10);
  }
  std::fclose(status);
  return kilobytes;
}

}  // namespace

// Seen by the dynamic linker in place of SDL's own, which it calls first.
extern "C" [[gnu::visibility("default")]] void SDL_GL_SwapWindow(void* window) {
  using Swap = void (*)(void*);
  if (auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))) swap(window);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* path = std::getenv("CARDHALL_FIRST_FRAME");
  if (FILE* out = path ? std::fopen(path, "w") : nullptr) {
    std::fprintf(out, "%.6f %ld\n", static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9,
                 peakKilobytes());
    std::fclose(out);
  }
  _exit(0);
}
