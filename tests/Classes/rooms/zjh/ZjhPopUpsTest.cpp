/*
 * Plays the pop-ups of a running table against the practice server: chat panel, faces, room menu,
 * player card and report dialog. Touches go in by widget name or position, and results are read
 * from the scene, the chat record in the model or the player's gold on the server. Much of it is
 * timing, because panels slide, bubbles expire and dialogs close by themselves, so the short runs
 * between steps are part of what is tested. Pop-ups are looked up again after each step, since
 * they leave the scene when they close.
 */
#include <gtest/gtest.h>

#include <string>

#include "RQ_MyGUI/MyListView.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/util/ShieldWords.h"
#include "engine/scene/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "rooms/common/ChatPanel.h"
#include "rooms/common/RQ_RoomJuBaoLayer.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/common/SeatEffects.h"
#include "tests/Classes/rooms/zjh/ZjhRoomFixture.h"

namespace test {
namespace {

using namespace zjhroom;

class ZjhPopUps : public ZjhRoom {
 protected:
  // Looks among the room's direct children and returns nullptr while no panel is open, which the
  // tests use to see that it has closed.
  rooms::ChatPanel* chat() {
    for (engine::Node* child : room()->getChildren()) {
      if (auto* panel = dynamic_cast<rooms::ChatPanel*>(child)) return panel;
    }
    return nullptr;
  }
  // The node that carries bubbles, faces and flying magic, each found by its tag.
  engine::Widget* tips() { return widget("tip_root"); }
  /// Opens the chat panel from the table and waits for it.
  void openChat() {
    press("chat_btn");
    ASSERT_TRUE(harness.runUntil([&] { return chat() != nullptr; }, 1));
    player.run(0.2);
  }
  void tapWidget(engine::Widget* w) {
    const engine::Rect box = harness::worldBox(w);
    player.tap(box.midX(), box.midY());
  }
  /// Types a line into the panel's field and sends it.
  void sendLine(const std::string& line) {
    auto* field = engine::seekWidgetByName<engine::TextField>(chat(), "chat_text");
    ASSERT_NE(field, nullptr);
    // A line refused for its length stays in the field, so it is emptied first; otherwise the next
    // line would be typed after it.
    field->setString("");
    player.type("chat_text", line);
    press("send_btn");
  }
  bool untilOwnBubble(const std::string& text) {
    return harness.runUntil(
        [&] {
          // Judged by the newest record entry, which holds the sender's name and the text. The
          // record may still be empty, and back() needs an entry.
          return !model()->chatRecord.empty() && model()->chatRecord.back() == "【" + own()->name + "】：" + text;
        },
        3);
  }
};

TEST_F(ZjhPopUps, APhraseTouchedGoesToTheTableAndIntoTheRecord) {
  // The panel opens on the tab kept in the model, so the phrase tab is chosen before opening.
  model()->zjhChatTab = 0;
  openChat();
  auto* list = engine::seekWidgetByName<engine::ListView>(chat(), "listview");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->getItems().size(), 15u);
  // The row's tag, not its position, is the index into the model's phrases. It is read before the
  // touch because the list goes away with the panel.
  const int index = list->getItem(3)->getTag();
  tapWidget(list->getItem(3));
  const std::string phrase = model()->zjhTalks[index]->text;
  ASSERT_TRUE(untilOwnBubble(phrase)) << "the server echoes the phrase to the table";
  EXPECT_NE(tips()->getNodeByTag(rooms::SeatEffects::kBubbleTag), nullptr) << "a bubble over the own head";
  player.run(0.5);
  EXPECT_EQ(chat(), nullptr) << "the panel slid away after the send";
  // With the half second above this makes 2.5 s, just past the life of the bubble.
  player.run(2);
  EXPECT_EQ(tips()->getNodeByTag(rooms::SeatEffects::kBubbleTag), nullptr) << "the bubble is gone after 2.3 s";

  // A typed line, then the record tab: the newest line on top, and the tab remembered by the next panel.
  openChat();
  sendLine("晚上好");
  ASSERT_TRUE(untilOwnBubble("晚上好"));
  player.run(0.5);
  openChat();
  press("record_tab");
  player.run(0.2);
  EXPECT_EQ(model()->zjhChatTab, rooms::ChatPanel::kRecord);
  ASSERT_NE(chat()->recordList(), nullptr);
  EXPECT_TRUE(chat()->recordList()->isVisible());
  // A record row wraps its label in a holder node, so the text sits two levels below the list
  // item.
  engine::Node* holder = chat()->recordList()->getItem(0)->getChildren().front();
  auto* top = dynamic_cast<engine::Label*>(holder->getChildren().front());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->getString(), "【" + own()->name + "】：晚上好");
}

TEST_F(ZjhPopUps, TypedLinesAreCutAtFifteenCharactersAndFiltered) {
  openChat();
  // Sixteen characters, one too many. Each takes three bytes in UTF-8, so a limit counted in bytes
  // would also refuse the fifteen sent below.
  sendLine("一二三四五六七八九十一二三四五六");
  player.run(0.3);
  EXPECT_NE(kit::findOnScene<MyToast>(MyToast::kTag), nullptr);
  EXPECT_TRUE(shows("发送内容不能超过15个字符"));
  EXPECT_NE(chat(), nullptr) << "the panel stays open with the line";
  player.run(2);

  sendLine("一二三四五六七八九十一二三四五");
  EXPECT_TRUE(untilOwnBubble("一二三四五六七八九十一二三四五")) << "fifteen are sent";

  // Taken from the list itself, so the test holds whatever word comes first there.
  const std::string word(core::shieldWords().front());
  player.run(0.5);
  openChat();
  sendLine("你" + word);
  EXPECT_TRUE(untilOwnBubble("你*")) << "a word of the built-in list becomes one star";
}

TEST_F(ZjhPopUps, AFaceTouchedHopsOnTheOwnHead) {
  model()->zjhChatTab = 0;
  openChat();
  press("biaoqing_tab");
  player.run(0.2);
  EXPECT_EQ(model()->zjhChatTab, rooms::ChatPanel::kFaces);
  press("face2");
  ASSERT_TRUE(harness.runUntil([&] { return tips()->getNodeByTag(rooms::SeatEffects::kFaceTag) != nullptr; }, 3));
  player.run(3);
  EXPECT_EQ(tips()->getNodeByTag(rooms::SeatEffects::kFaceTag), nullptr) << "it goes after 2.9 s";
  // The message reads front() only when the check fails, and then the list has an entry.
  EXPECT_TRUE(player.stats().missing.empty()) << player.stats().missing.front();
}

TEST_F(ZjhPopUps, TheMenuSlidesInThenLeavesTheRoomByItsButton) {
  press("menu_btn");
  ASSERT_TRUE(harness.runUntil([] { return rooms::RoomMenu::find() != nullptr; }, 1));
  // The menu is already in the scene but still sliding, so this press must be swallowed rather
  // than close it halfway.
  player.back();
  EXPECT_NE(rooms::RoomMenu::find(), nullptr) << "the back key waits for the slide";
  player.run(0.4);
  player.back();
  player.run(0.1);
  EXPECT_EQ(rooms::RoomMenu::find(), nullptr) << "then it closes the menu at once";

  player.back();
  player.run(0.4);
  ASSERT_NE(rooms::RoomMenu::find(), nullptr) << "the back key of the room opens it";
  EXPECT_TRUE(pressable("menu_switch")) << "a table of the lowest venue may be switched";
  // Counted beforehand, because leaving is recognised by one more hall screen being opened.
  const std::size_t halls = screens->halls.size();
  press("menu_back");
  ASSERT_TRUE(harness.runUntil([&] { return screens->halls.size() == halls + 1; }, 2));
  player.run(1);
  EXPECT_EQ(room(), nullptr);
  EXPECT_EQ(table(), nullptr);
}

TEST_F(ZjhPopUps, AnotherPlayersCardThrowsMagicAndReportsHim) {
  // Position 0 is the player himself. The search stops at the first of seats 1 to 4 that can be
  // pressed, and 5 means that nobody else sits there.
  int pos = 1;
  while (pos < 5 && !pressable("player" + std::to_string(pos))) ++pos;
  ASSERT_LT(pos, 5) << "a bot sits at the table";
  press("player" + std::to_string(pos));
  ASSERT_TRUE(harness.runUntil([] { return rooms::RQ_RoomUserInfo::find() != nullptr; }, 1));
  player.run(0.3);
  EXPECT_TRUE(shows("魔法表情使用一次需要100金币！"));
  EXPECT_FALSE(shown("uid_text")) << "no ids outside a friend room";

  press("jubaoBtn");
  ASSERT_TRUE(harness.runUntil([] { return RQ_RoomJuBaoLayer::find() != nullptr; }, 1));
  player.run(0.3);
  // Touching the label selects the reason just as its box would, and the box shows the mark.
  press("ruma_label");
  EXPECT_EQ(RQ_RoomJuBaoLayer::find()->reason(), 2);
  EXPECT_TRUE(shown("ruma_btn/select"));
  press("assure");
  player.until("感谢您的正义举动", 3);
  player.run(1.5);
  EXPECT_EQ(RQ_RoomJuBaoLayer::find(), nullptr) << "it closes a second after the thanks";
  ASSERT_NE(rooms::RQ_RoomUserInfo::find(), nullptr) << "the card stays under it";

  // Read from the server before the throw, so the difference is what was really charged, not what
  // the client subtracted for itself.
  const int64_t before = serverGold();
  press("icon2");
  player.run(0.1);
  EXPECT_EQ(rooms::RQ_RoomUserInfo::find(), nullptr) << "a magic expression closes the card at once";
  ASSERT_TRUE(harness.runUntil([&] { return tips()->getNodeByTag(1) != nullptr; }, 2)) << "the beer flies";
  EXPECT_EQ(before - serverGold(), model()->magicExpressionCost);
}

TEST_F(ZjhPopUps, TheOwnCardSendsFreeFacesAndTooLittleGoldKeepsAnotherCardOpen) {
  press("player0");
  ASSERT_TRUE(harness.runUntil([] { return rooms::RQ_RoomUserInfo::find() != nullptr; }, 1));
  player.run(0.3);
  EXPECT_TRUE(shown("uid_text"));
  EXPECT_FALSE(shown("jubaoBtn"));
  EXPECT_TRUE(shows(std::to_string(model()->uid)));
  // On the own card an icon sends a face over the own head, where on another player's card it
  // throws magic for gold.
  press("icon3");
  ASSERT_TRUE(harness.runUntil([&] { return tips()->getNodeByTag(rooms::SeatEffects::kFaceTag) != nullptr; }, 2));
  player.run(0.3);
  EXPECT_EQ(rooms::RQ_RoomUserInfo::find(), nullptr);

  int pos = 1;
  while (pos < 5 && !pressable("player" + std::to_string(pos))) ++pos;
  ASSERT_LT(pos, 5);
  press("player" + std::to_string(pos));
  player.run(0.3);
  // One coin short in the client's model alone; the server's gold is untouched, so the refusal
  // comes from the client.
  model()->money = model()->magicExpressionCost - 1;
  press("icon1");
  player.run(0.1);
  EXPECT_TRUE(shows("您的金币不足~"));
  EXPECT_NE(rooms::RQ_RoomUserInfo::find(), nullptr);
}

}  // namespace
}  // namespace test
