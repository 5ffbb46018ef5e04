#pragma once

#include <stdexcept>

namespace harness {

/// Something the harness was asked to do did not happen. The text says what was asked and what stood in the way, so
/// that a test or the driver can show it as it stands.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace harness
