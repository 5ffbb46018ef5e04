#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Widget.h"
#include "practice/server/Server.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/support/Nodes.h"

namespace test {

/// Seated at a table of one of the five-seat rooms, with the practice server's bots: the room type and venue that
/// the table loader opens, and the player's ways of reaching the table's widgets.
class RoomTableFixture : public LoginFixture {
 protected:
  RoomTableFixture(int roomType, int venue) : roomType_(roomType), venue_(venue) {}

  void SetUp() override {
    launch();
    ASSERT_TRUE(reachesHall());
    core::screens().openTableLoader(roomType_, venue_);
    ASSERT_TRUE(harness.runUntil([&] { return seated(); }, 5));
    player.run(1);
  }
  /// The room's scene runs.
  virtual bool seated() = 0;
  /// What the table loader decodes ahead for the room is what the room's building asked for: a name that it never
  /// asks for is decoded for nothing, and one mistyped is never taken.
  static void firstPicturesWereAllTaken(const std::vector<std::string>& first) {
    ASSERT_FALSE(first.empty());
    for (const std::string& picture : first) {
      EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(picture), nullptr) << picture;
    }
  }

  int64_t serverGold() { return harness.server()->wallet().gold(RQ_ZJHModel::getInstance()->uid); }
  engine::Widget* widget(const std::string& name) {
    return player.scene() ? engine::findWidgetByName(player.scene(), name) : nullptr;
  }
  bool pressable(const std::string& name) { return pressable(widget(name)); }
  bool pressable(engine::Widget* w) { return w && w->isVisibleInTree() && w->isTouchEnabled(); }
  void press(const std::string& name) { press(widget(name)); }
  void press(engine::Widget* w) {
    const engine::Rect box = harness::worldBox(w);
    player.tap(box.midX(), box.midY());
  }

  int roomType_;
  int venue_;
};

}  // namespace test
