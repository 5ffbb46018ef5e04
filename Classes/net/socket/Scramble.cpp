/*
 * Reads the scramble byte from the deployment on first use and XORs texts with it; the
 * initialisation of the function's static is thread-safe, so concurrent first callers get one
 * value.
 */
#include "net/socket/Scramble.h"

#include "core/config/Deployment.h"
#include "engine/base/Log.h"

uint8_t scrambleByte() {
  // Read once; every connection's threads use it.
  static const uint8_t byte = [] {
    int64_t value = core::deployment::number("scramble");
    if (value < 0 || value > 255)
      engine::logf("the deployment's scramble %lld is no byte", static_cast<long long>(value));
    return static_cast<uint8_t>(value);
  }();
  return byte;
}

void xorfunc(std::string& text) {
  const auto key = static_cast<char>(scrambleByte());
  for (char& byte : text) byte ^= key;
}
