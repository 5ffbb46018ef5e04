#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, OneMinusDstAlpha, DstColor };

/// How a picture is laid over what is already drawn. Colours are premultiplied, so the usual mode is
/// (One, OneMinusSrcAlpha).
struct BlendMode {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSrcAlpha;
  constexpr bool operator==(const BlendMode&) const = default;
  static constexpr BlendMode premultiplied() { return {}; }
  static constexpr BlendMode additive() { return {BlendFactor::One, BlendFactor::One}; }
  static constexpr BlendMode replace() { return {BlendFactor::One, BlendFactor::Zero}; }
  /// True when a fully transparent source leaves the destination as it was, so such a quad can be skipped.
  constexpr bool keepsDestinationUnderClearSource() const {
    return destination == BlendFactor::One || destination == BlendFactor::OneMinusSrcAlpha;
  }
};

}  // namespace engine
