#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// Where the window sends what the player does, in design points (origin lower left). The mouse is the finger.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void touchBegan(Vec2 point) = 0;
  virtual void touchMoved(Vec2 point) = 0;
  virtual void touchEnded(Vec2 point) = 0;
  /// The wheel: positive `lines` scroll the content up, as dragging it up does.
  virtual void scrolled(Vec2 point, float lines) = 0;
  /// Esc.
  virtual void backKey() = 0;
  /// Typed or composed text for the focused text field; a line break for Return.
  virtual void insertText(std::string_view text) = 0;
  virtual void deleteBackward() = 0;
  /// What the input method is composing for the focused field; "" once it is typed or dropped.
  virtual void composeText(std::string_view /*text*/) {}
};

}  // namespace engine
