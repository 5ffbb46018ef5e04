#pragma once

#include <cstdint>
#include <optional>

namespace harness {

/// What the library itself believes about its player, read from its model.
struct LibraryView {
  /// The user id of the player logged in, or nothing.
  static std::optional<int> uid();
  /// His gold as the library shows it, or nothing while nobody is logged in.
  static std::optional<int64_t> gold();
};

}  // namespace harness
