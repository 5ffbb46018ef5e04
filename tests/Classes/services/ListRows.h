#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "tests/support/Nodes.h"
#include "tests/support/Player.h"

namespace test {

inline std::string textIn(engine::Node* within, const char* name) {
  auto* label = within ? engine::findWidgetByName(within, name) : nullptr;
  if (auto* text = dynamic_cast<engine::Text*>(label)) return text->getString();
  return harness::textOf(label);
}

/// The row of a list whose label `name` reads `text`.
inline engine::Widget* rowWith(engine::ListView* list, const char* name, const std::string& text) {
  if (!list) return nullptr;
  for (engine::Widget* row : list->getItems()) {
    if (textIn(row, name) == text) return row;
  }
  return nullptr;
}

/// Taps the middle of a widget, as the player would.
inline void tapWidget(harness::Player& player, engine::Widget* widget) {
  ASSERT_TRUE(widget);
  const engine::Size size = widget->getContentSize();
  const engine::Vec2 centre = widget->convertToWorldSpace({size.width / 2, size.height / 2});
  player.tap(centre.x, centre.y);
}

}  // namespace test
