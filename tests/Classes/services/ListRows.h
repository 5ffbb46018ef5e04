#pragma once

#include <gtest/gtest.h>

#include <string>

#include "RQ_MyGUI/base/PopUps.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "services/mail/RQ_GameEmail.h"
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

/// The first node of class T that shows on the scene; null when none does.
template <class T>
T* onScene(engine::Node* scene) {
  for (engine::Node* node : harness::visibleNodes(scene)) {
    if (auto* found = dynamic_cast<T*>(node)) return found;
  }
  return nullptr;
}

/// The list of the open mail box; null while none is open.
inline engine::ListView* mailList() {
  auto* box = kit::findOnScene<RQ_GameEmail>(RQ_GameEmail::kTag);
  return box ? engine::seekWidgetByName<engine::ListView>(box->root(), "listview") : nullptr;
}

/// Taps the middle of a widget, as the player would.
inline void tapWidget(harness::Player& player, engine::Widget* widget) {
  ASSERT_TRUE(widget);
  const engine::Size size = widget->getContentSize();
  const engine::Vec2 centre = widget->convertToWorldSpace({size.width / 2, size.height / 2});
  player.tap(centre.x, centre.y);
}

}  // namespace test
