#include "engine/base/Wakeup.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace engine {

namespace {
int openDescriptor() {
  static const int fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  return fd;
}
}  // namespace

void Wakeup::ring() {
  const int fd = openDescriptor();
  if (fd < 0) return;
  const uint64_t one = 1;
  // A full counter (after 2^64 - 2 rings nobody cleared) is still readable, which is all a ring must achieve.
  [[maybe_unused]] ssize_t written = write(fd, &one, sizeof one);
}

int Wakeup::descriptor() { return openDescriptor(); }

void Wakeup::clear() {
  const int fd = openDescriptor();
  if (fd < 0) return;
  uint64_t count = 0;
  [[maybe_unused]] ssize_t taken = read(fd, &count, sizeof count);
}

}  // namespace engine
