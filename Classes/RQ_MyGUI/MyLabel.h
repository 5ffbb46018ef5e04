#pragma once

#include <string>

#include "engine/scene/Label.h"

/// A system-font label broken into lines by columns: a line ends after the character that brings it to the
/// column count or more, a one-byte character counting one column and any longer one two.
class MyLabel : public engine::Label {
 public:
  /// The last argument is not used.
  static MyLabel* createWithSize(const std::string& text, const std::string& font, float size, int columns, int);
};
