/*
 * Plays the dragon-tiger table as a user would: widgets are pressed by name, then the test waits
 * until the practice server, the shared model or the scene shows the result. Bets are judged by
 * the server's gold and the rest by what is on screen or in the model. The fixture's helpers top
 * up gold, open the chat and take a rich seat. Waits have an upper limit in game time, and steps
 * that depend on a round first wait for its state, since bets count only while betting is open.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/ui/ListView.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "practice/server/Server.h"
#include "rooms/common/ChatPanel.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/HundredRoom.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"
#include "rooms/hundred/RQ_LhdTrend.h"
#include "tests/Classes/rooms/hundred/DragonTigerRoomFixture.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

/// The dragon-tiger table played by touches only, as far as its widgets reach.
class DragonTigerTouches : public DragonTigerRoom {
 protected:
  // Dialogs hang on the running scene under a fixed tag, so a null result also serves as the sign
  // that one has closed.
  engine::Node* onScene(int tag) { return engine::Director::getInstance()->getRunningScene()->getChildByTag(tag); }
  std::string textAt(const std::string& path) { return harness::textOf(harness::findVisible(player.scene(), path)); }
  /// Gold the server and the table agree on.
  void richer(int64_t gold) {
    harness.server()->wallet().credit(model()->uid, gold);
    // The message carries the wallet's new total and not the sum added, so the credit has to come
    // first.
    deliver(R"({"cmd":5001,"money":)" + std::to_string(serverGold()) + "}");
  }
  // Finds the panel by its type among the room's direct children and gives null while none is
  // open, which openChat uses as its waiting condition.
  rooms::ChatPanel* chat() {
    for (engine::Node* child : room()->getChildren())
      if (auto* panel = dynamic_cast<rooms::ChatPanel*>(child)) return panel;
    return nullptr;
  }
  /// The crowd's button opens the chat panel.
  void openChat() {
    press("seat_8");
    // A failed ASSERT in a helper leaves only the helper; the caller still goes on to its next
    // line with the test marked as failed.
    ASSERT_TRUE(harness.runUntil([&] { return chat() != nullptr; }, 1));
    player.run(0.3);
  }
  /// Into the field of a panel just opened, which starts empty.
  void sendLine(const std::string& line) {
    player.type("chat_text", line);
    press("send_btn");
    player.run(0.5);
  }
  /// Taps a free rich seat; the seat, or -1.
  int sitByTouch() {
    // Gold comes before the tap, because the seat has to be granted to the user for the wait below
    // to end well.
    richer(200'000);
    // Goes from seat 7 down to 0 and taps the first one the server holds as free, which is a uid
    // of 0.
    for (int seat = 7; seat >= 0; --seat) {
      if (game().richSeat(seat) != 0) continue;
      press("seat_" + std::to_string(seat));
      // Both the room and the model must know the seat. If they do not within 2 seconds the answer
      // is -1, and no other seat is tried.
      return harness.runUntil([&] { return room()->onRichSeat() && model()->ownSeat == seat; }, 2) ? seat : -1;
    }
    return -1;
  }
};

TEST_F(DragonTigerTouches, TheRepeatButtonPlacesLastRoundsBetsAgain) {
  ASSERT_TRUE(untilBetting());
  press("chouma1");
  const int64_t before = serverGold();
  press(area(0));
  press(area(2));
  // Two areas with a chip of 1,000 each take 2,000; the wait is on the server's gold, so the bets
  // have really been accepted.
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() == before - 2'000; }, 2));
  // Betting has to close first. Without this wait untilBetting would be satisfied at once by the
  // round that is still open.
  ASSERT_TRUE(harness.runUntil([&] { return !room()->round().bettingOpen; }, kRound));
  ASSERT_TRUE(untilBetting());
  player.run(1);
  ASSERT_TRUE(pressable("repeat")) << "the game end let the repeat back";
  // Read again because the settled round may have paid out, so the earlier figure no longer serves
  // as a base.
  const int64_t again = serverGold();
  press("repeat");
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() == again - 2'000; }, 2));
  EXPECT_TRUE(harness.runUntil([&] { return textAt("bet2_per") == "1000"; }, 1)) << textAt("bet2_per");
  EXPECT_FALSE(pressable("repeat")) << "once a round";
}

TEST_F(DragonTigerTouches, AFreeRichSeatSeatsTheUserAndATakenOneShowsItsPlayer) {
  const int seat = sitByTouch();
  ASSERT_GE(seat, 0);
  EXPECT_EQ(game().richSeat(seat), model()->uid);
  for (int other = 0; other < 8; ++other) {
    // The user's own seat and free ones are passed over; the first seat held by somebody else is
    // enough.
    if (other == seat || game().richSeat(other) == 0) continue;
    press("seat_" + std::to_string(other));
    EXPECT_TRUE(harness.runUntil([] { return rooms::RQ_RoomUserInfo::find() != nullptr; }, 1))
        << "the player card of seat " << other;
    break;
  }
}

TEST_F(DragonTigerTouches, TheUserQueuesHoldsAndLeavesTheBank) {
  richer(5'000'000);
  press("shangzhuang_btn");
  ASSERT_TRUE(harness.runUntil([&] { return onScene(hundred::RoomDialogs::kBankerTag) != nullptr; }, 1));
  player.run(0.5);
  // One button serves the whole course, and its label follows the state: asking for the bank,
  // asking to leave it, then waiting to leave.
  EXPECT_EQ(textAt("assure/label"), "我要上庄");
  press("assure");
  ASSERT_TRUE(harness.runUntil([&] { return model()->inBankerList; }, 3)) << "queued";
  // Being queued is not yet being banker, so up to two full rounds are allowed for the change.
  ASSERT_TRUE(harness.runUntil([&] { return room()->round().banker; }, 2 * kRound)) << "the house gave way";
  EXPECT_TRUE(pressable("xiazhuang_btn"));
  press("xiazhuang_btn");
  ASSERT_TRUE(harness.runUntil([&] { return textAt("assure/label") == "我要下庄"; }, 2));
  press("assure");
  // State 2 means that the wish to leave is noted. The user remains banker until the round is
  // over, and only then does the state go back to 0.
  ASSERT_TRUE(harness.runUntil([&] { return model()->bankerState == 2; }, 2));
  EXPECT_TRUE(harness.runUntil([&] { return textAt("assure/label") == "等待下庄"; }, 1));
  ASSERT_TRUE(harness.runUntil([&] { return !room()->round().banker; }, 2 * kRound)) << "off after the round";
  EXPECT_EQ(model()->bankerState, 0);
  EXPECT_EQ(game().banker(), 1);
}

TEST_F(DragonTigerTouches, TheTrendButtonAndTheStripOpenTheTrendWithTheRoad) {
  // The button and the strip must lead to the same window, so both go through the same checks.
  for (const char* button : {"qushi_btn", "trend_bg"}) {
    press(button);
    ASSERT_TRUE(harness.runUntil([&] { return RQ_LhdTrend::open() != nullptr; }, 1)) << button;
    ASSERT_TRUE(harness.runUntil([&] { return !RQ_LhdRoomInfo::getInstance()->trend.empty(); }, 2));
    player.run(0.5);
    EXPECT_NE(harness::findVisible(player.scene(), "zhupan_root/Panel_0/Image_0"), nullptr) << "the road drawn";
    press("shengfu_tab");
    player.run(0.2);
    EXPECT_NE(harness::findVisible(player.scene(), "shenfu_root/Panel_9"), nullptr) << "the newest result, right";
    press("close");
    ASSERT_TRUE(harness.runUntil([&] { return RQ_LhdTrend::open() == nullptr; }, 1));
    // Emptied so that the second pass has to wait for a fresh answer; otherwise the first pass's
    // trend would satisfy its wait at once.
    RQ_LhdRoomInfo::getInstance()->trend.clear();
  }
}

TEST_F(DragonTigerTouches, TheMenuShowsTheWinnersOfTheDragonTigerBoard) {
  press("menu_btn");
  ASSERT_TRUE(harness.runUntil([] { return rooms::RoomMenu::find() != nullptr; }, 1));
  player.run(0.4);
  press("menu_rank");
  ASSERT_TRUE(harness.runUntil([&] { return onScene(hundred::WinnersBoard::kTag) != nullptr; }, 1));
  auto* list = engine::seekWidgetByName<engine::ListView>(onScene(hundred::WinnersBoard::kTag), "caifu_list");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(harness.runUntil([&] { return !list->getItems().empty(); }, 3)) << "today's lhd list";
  // The reply is looked up by the request code that belongs to the room's board type, so a list
  // fetched for another board would not pass.
  const CCHttpPacket* reply = CCHttpAgent::getInstance()->packetOf(requests::rankListCode(room()->rules().boardType));
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->status, CCHttpPacket::kParsed) << "the board of the room's own type";
  EXPECT_EQ(room()->rules().boardType, 3);
  press("close");
  EXPECT_TRUE(harness.runUntil([&] { return onScene(hundred::WinnersBoard::kTag) == nullptr; }, 1));
}

TEST_F(DragonTigerTouches, APhraseGoesToTheTableAndTheBulletChatFliesItAcross) {
  richer(200'000);
  // Starts switched off, so that the tap on danmu further down has to turn it to 1.
  model()->bulletChatOn = 0;
  openChat();
  auto* list = engine::seekWidgetByName<engine::ListView>(chat(), "listview");
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->getItems().empty());
  // The running count is compared rather than the list's length, as the list drops old lines and
  // may stay the same size.
  const int before = RQ_LhdRoomInfo::getInstance()->messageCount;
  const engine::Rect box = harness::worldBox(list->getItem(1));
  player.tap(box.midX(), box.midY());
  ASSERT_TRUE(harness.runUntil([&] { return RQ_LhdRoomInfo::getInstance()->messageCount > before; }, 3))
      << "the server told the table";
  // New lines are added at the back, so the last entry is the phrase just sent.
  const std::string phrase = RQ_LhdRoomInfo::getInstance()->messages.back().text;
  EXPECT_FALSE(phrase.empty());

  player.run(0.5);
  openChat();
  press("danmu");
  EXPECT_EQ(model()->bulletChatOn, 1);
  sendLine("龙来了");
  EXPECT_TRUE(harness.runUntil([&] { return shows("龙来了"); }, 3)) << "flying across the strip";
}

TEST_F(DragonTigerTouches, TheTypedCommandsTurnOnTheAutomaticModeOfARichSeat) {
  ASSERT_GE(sitByTouch(), 0);
  // Cleared first, so the 1 checked below can come only from the typed command.
  model()->autoChatMode = 0;
  for (const char* command : {"@setadon", "@setadcoin 2000", "@setadmsg 来玩啊"}) {
    openChat();
    sendLine(command);
  }
  EXPECT_EQ(model()->autoChatMode, 1);
  EXPECT_EQ(model()->autoChatAmount, 2'000);
  // Everything behind the command word is kept, including the space that separates them.
  EXPECT_EQ(model()->autoAdText, " 来玩啊");
  // Has to come after the checks above, since it writes its own mode, text and amount into the
  // same model fields; it also needs the rich seat taken at the start.
  theAutomaticModeBetsOnceARound();
}

TEST_F(DragonTigerTouches, TheRedPacketIsTakenOnce) { theRedPacketIsTakenOnce(); }

TEST_F(DragonTigerTouches, TheMenusBackButtonLeavesForTheHall) {
  // Cleared beforehand, so the flag seen at the end was set by leaving through the menu.
  model()->leavingRoom = false;
  press("menu_btn");
  ASSERT_TRUE(harness.runUntil([] { return rooms::RoomMenu::find() != nullptr; }, 1));
  player.run(0.4);
  press("menu_back");
  // room() searches the player's current scene, so it turns null once that scene is no longer the
  // table.
  ASSERT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 3));
  EXPECT_TRUE(model()->leavingRoom);
  EXPECT_FALSE(model()->inHundredRoom);
}

}  // namespace
}  // namespace test
