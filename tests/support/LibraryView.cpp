#include "tests/support/LibraryView.h"

namespace harness {

// The library has no login yet, so nobody is logged in; these read the model once it keeps the player.
std::optional<int> LibraryView::uid() { return std::nullopt; }

std::optional<int64_t> LibraryView::gold() { return std::nullopt; }

}  // namespace harness
