#pragma once

#include <span>
#include <string_view>

namespace core {

/// The words that the player's own chat lines, loudspeaker lines, nickname and signature may not hold, in the
/// order the filter applies them.
std::span<const std::string_view> shieldWords();

}  // namespace core
