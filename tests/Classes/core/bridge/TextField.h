#pragma once

#include <string_view>

#include "engine/input/KeyDispatcher.h"
#include "engine/scene/Node.h"

namespace bridge::testing {

/// The least a node needs to hold the keyboard's text focus.
class TextField : public engine::Node, public engine::TextReceiver {
 public:
  void insertText(std::string_view) override {}
  void deleteBackward() override {}
  void onFocusLost() override { lost = true; }
  bool lost = false;
};

}  // namespace bridge::testing
