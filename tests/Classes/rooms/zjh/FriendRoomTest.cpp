/*
 * Drives the friend rooms end to end: a launched client taps its way through the hall window while
 * a second player talks to the same practice server by raw messages. The tests cover joining from
 * the list, by number and by invitation, creating a room, and returning to one after a lost
 * connection. Each waits for an effect on screen or in a message, then usually checks the server's
 * own tables, so a client that merely looks seated does not pass. The room number in the model is
 * shared by these paths, and several tests change it on purpose to see which room the client then
 * asks for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "practice/base/HouseRules.h"
#include "practice/games/zjh/ZjhRoom.h"
#include "practice/server/Server.h"
#include "rooms/common/RQ_AssureInviteDialog.h"
#include "services/wheel/RQ_LoginBonus.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/support/Nodes.h"
#include "tests/support/PracticePeer.h"
#include "tests/support/ZjhTable.h"

namespace test {
namespace {

constexpr int kLoudspeaker = practice::rules::kLoudspeakerEndpoint;
// Commands the peer waits for: the reply that seats him in a room, the result of an invitation he
// sent, and an invitation sent to him.
constexpr int kRoomReply = 4000;
constexpr int kInviteResult = 8802;
constexpr int kInvitation = 8803;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

/// The library's player in the hall, and a second player of the practice server on another device.
class FriendRoom : public LoginFixture {
 protected:
  // The client starts and reaches the hall first; the peer is then created on the server that the
  // harness already runs.
  void SetUp() override {
    // A player who has seen the hall's guide before.
    engine::KeyValueStore::shared().setInt("Defaults_Guide_Flag", 1);
    launch();
    ASSERT_TRUE(reachesHall());
    player.run(1);
    // A player back the same day: the day's wheel is spun.
    model()->loginRewardGot = 1;
    for (engine::Node* child : player.scene()->getChildren()) {
      if (dynamic_cast<RQ_LoginBonus*>(child)) child->removeFromParent(true);
    }
    peer = std::make_unique<harness::PracticePeer>(*harness.server(), "阿杰", 500'000);
  }

  // The server's side of the friend venue, valid once SetUp has run. Tests read seats and room
  // numbers here instead of trusting the client's model.
  practice::zjh::ZjhRoom& game() {
    return *dynamic_cast<practice::zjh::ZjhRoom*>(harness.server()->game(practice::rules::kFriendVenue));
  }
  /// The peer's message with `cmd` on the endpoint, once it comes within `seconds`.
  std::optional<Json::Value> peerHears(int endpoint, int cmd, double seconds = 3) {
    std::optional<Json::Value> heard;
    // The predicate stores what it takes, so the message is kept when the wait ends, and a timeout
    // returns an empty optional.
    harness.runUntil([&] { return (heard = peer->take(endpoint, cmd)).has_value(); }, seconds);
    return heard;
  }
  /// The peer opens a friend room of his own.
  void peerOpensARoom() {
    // Number 0 asks for a new room, which the server numbers by its creator's uid; another number
    // joins that existing room, as the invited peer does further down.
    peer->logIntoFriendRoom(0);
    ASSERT_TRUE(peerHears(practice::rules::kFriendVenue, kRoomReply)) << "the peer is seated";
    ASSERT_EQ(game().friendRoomOf(peer->uid()), peer->uid());
  }
  /// The peer invites the library's player into his room.
  void peerInvites() {
    // Sends without waiting for an answer. The peer must have logged into the loudspeaker endpoint
    // before, because the result comes back to him there.
    Json::Value invite(Json::objectValue);
    invite["cmd"] = 8801;
    invite["uid"] = peer->uid();
    invite["targetuid"] = model()->uid;
    invite["minmoney"] = 100;
    peer->send(kLoudspeaker, invite);
  }
  void typeOnKeypad(int64_t number) {
    // The digits go in one tap at a time after whatever the pad holds, so tests clear an earlier
    // entry first. The number must not be negative, as a minus sign would be looked up as a key.
    for (char digit : std::to_string(number)) player.tap(std::string("key_") + digit);
  }
  /// The library's player sits at the peer's table.
  bool untilTogether() {
    return harness.runUntil(
        [&] {
          // Two players without a seat would both give nullptr and compare equal, hence the check
          // that the own table exists. The room scene is awaited too, since the server seats the
          // player before the client has necessarily drawn it.
          const practice::zjh::Table* own = game().tableOf(model()->uid);
          return own && own == game().tableOf(peer->uid()) && harness::zjhRoom(player.scene()) != nullptr;
        },
        10);
  }
  void openWindow() {
    player.tap("friend_pk");
    // The window grows in, then asks for its list.
    player.run(0.8);
  }

  std::unique_ptr<harness::PracticePeer> peer;
};

TEST_F(FriendRoom, TheListShowsAnOpenRoomAndATouchJoinsIt) {
  peerOpensARoom();
  // The room is opened before the window, so that the list the window asks for already holds it.
  openWindow();
  player.until(std::to_string(peer->uid()));
  auto* list = engine::seekWidgetByName<engine::ListView>(player.scene(), "roomlist");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->getItems().size(), 1u);
  auto* number = engine::seekWidgetByName<engine::Text>(list->getItem(0), "roomId");
  EXPECT_EQ(number->getString(), std::to_string(peer->uid()));
  EXPECT_EQ(engine::seekWidgetByName<engine::Text>(list->getItem(0), "dizhu")->getString(), "100");
  // The row is touched at its centre by coordinates, so the touch has to find its way through the
  // list as a finger's would.
  const engine::Rect row = harness::worldBox(list->getItem(0));
  player.tap(row.midX(), row.midY());
  ASSERT_TRUE(untilTogether());
  // A touch in the list leaves the room's number in the same model field that an invitation fills.
  EXPECT_EQ(model()->inviteRoomId, peer->uid());
}

TEST_F(FriendRoom, TheSearchJoinsARoomByItsNumber) {
  peerOpensARoom();
  openWindow();
  player.tap("search").run(0.4);
  player.tap("key_assure").run(0.2);
  EXPECT_TRUE(shows("请输入正确的房间ID")) << "nothing typed";
  // Gives the first message time to go, so that the same text below belongs to the second attempt.
  player.run(2);
  // Twelve digits do not go in, and a number past 32 bits names no room.
  for (int i = 0; i < 12; ++i) player.tap("key_9");
  EXPECT_TRUE(shows("99999999999"));
  EXPECT_FALSE(shows("999999999999"));
  player.tap("key_assure").run(0.2);
  EXPECT_TRUE(shows("请输入正确的房间ID"));
  EXPECT_EQ(harness::zjhRoom(player.scene()), nullptr);
  player.run(2);
  // Removing the one digit leaves 0 rather than an empty field, and the number typed after that 0
  // must still find the room.
  player.tap("key_clear").tap("key_5").tap("key_jian");
  EXPECT_EQ(engine::seekWidgetByName<engine::TextField>(player.scene(), "input_text")->getString(), "0");
  typeOnKeypad(peer->uid());
  player.tap("key_assure");
  ASSERT_TRUE(untilTogether());
}

TEST_F(FriendRoom, AnInvitationAcceptedTakesThePlayerToTheInvitersTable) {
  // The peer needs both logins: the loudspeaker carries the invitation and its result, the friend
  // venue gives him the room he invites into.
  peer->logIntoLoudspeaker();
  peerOpensARoom();
  peerInvites();
  const std::optional<Json::Value> result = peerHears(kLoudspeaker, kInviteResult);
  ASSERT_TRUE(result);
  EXPECT_EQ((*result)["res"].asInt(), 0);
  player.until("阿杰(ID:" + std::to_string(peer->uid()) + ") 邀请您PK吗?");
  EXPECT_TRUE(model()->inviteDialogOpen);

  // A second invitation while the first is open changes nothing.
  peerInvites();
  // Time for the second invitation to arrive; counting at once would find one dialog even if a
  // second were about to open.
  player.run(0.5);
  int dialogs = 0;
  for (engine::Node* child : player.scene()->getChildren())
    dialogs += dynamic_cast<RQ_AssureInviteDialog*>(child) != nullptr;
  EXPECT_EQ(dialogs, 1);

  player.tap("assure");
  ASSERT_TRUE(untilTogether());
  EXPECT_FALSE(model()->inviteDialogOpen);
}

TEST_F(FriendRoom, ABankerCannotAcceptAndARefusedInvitationLeavesTheOwnRoomToReconnectTo) {
  peer->logIntoLoudspeaker();
  peerOpensARoom();
  peerInvites();
  player.until("邀请您PK吗?");
  // Set straight in the model, so the refusal tested here is the client's own check on its banker
  // flag.
  model()->isBanker = true;
  player.tap("assure").run(0.2);
  EXPECT_TRUE(shows("你正在上庄中~"));
  EXPECT_TRUE(model()->inviteDialogOpen) << "the dialog stays";
  model()->isBanker = false;
  player.tap("cancel").run(0.2);
  EXPECT_FALSE(model()->inviteDialogOpen);
  EXPECT_EQ(game().tableOf(model()->uid), nullptr) << "a refusal goes nowhere";
  EXPECT_EQ(model()->inviteRoomId, peer->uid()) << "the invitation's room stays in the model";

  // Seated in a room of his own, he logs in again to it after a cut, whatever room the model names meanwhile.
  openWindow();
  player.tap("create_tab").run(0.3);
  player.tap("create_btn");
  ASSERT_TRUE(harness.runUntil([&] { return harness::zjhRoom(player.scene()) != nullptr; }, 10));
  player.run(1);
  // The model now names the peer's room while the player sits in his own, so a login by that field
  // would land him at the wrong table.
  model()->inviteRoomId = peer->uid();
  player.cut();
  player.run(6);
  ASSERT_NE(game().tableOf(model()->uid), nullptr);
  // Checked from both sides: his room carries his own number, and his table is not the one where
  // the peer sits.
  EXPECT_EQ(game().friendRoomOf(model()->uid), model()->uid);
  EXPECT_NE(game().tableOf(model()->uid), game().tableOf(peer->uid()));
}

TEST_F(FriendRoom, AJoinerWhoLostHisSeatAsksForTheRoomHeSatInWhateverRoomTheModelNamesMeanwhile) {
  peerOpensARoom();
  harness::PracticePeer other(*harness.server(), "小美", 500'000);
  // A second open room gives the model a real but wrong number to name, one the client could
  // actually join by mistake.
  other.logIntoFriendRoom(0);
  ASSERT_TRUE(harness.runUntil([&] { return game().friendRoomOf(other.uid()) == other.uid(); }, 3));
  openWindow();
  player.tap("search").run(0.4);
  typeOnKeypad(peer->uid());
  player.tap("key_assure");
  ASSERT_TRUE(untilTogether());
  player.run(1);
  // An invitation into the other room, turned down.
  model()->inviteRoomId = other.uid();
  // Gone long enough for the server to give his seat away: back, he names his room by its number.
  harness.server()->cutSockets(model()->uid);
  // The server's time is pushed one second past the period a seat is kept, so the seat is given
  // away without the test waiting for it.
  const practice::Time now(engine::Clock::epochMillis());
  game().advance(now + practice::zjh::ZjhRoom::kSeatKept + std::chrono::seconds(1));
  // Read before the harness runs again, so the client has had no chance to log back in.
  ASSERT_EQ(game().tableOf(model()->uid), nullptr) << "his seat is gone";
  // The other room is a different table, so this succeeds when the client asks for the peer's
  // number and fails if it follows the model's field.
  ASSERT_TRUE(untilTogether());
}

TEST_F(FriendRoom, TheCreatorInvitesAPlayerByHisIdAndHeSitsDown) {
  peer->logIntoLoudspeaker();
  openWindow();
  player.tap("create_tab").run(0.3);
  player.tap("create_btn");
  ASSERT_TRUE(harness.runUntil([&] { return harness::zjhRoom(player.scene()) != nullptr; }, 10));
  player.run(1);
  ASSERT_EQ(game().friendRoomOf(model()->uid), model()->uid) << "a room of his own, numbered by him";

  player.tap("friendBtn").run(0.4);
  // His own id is a valid number, so it gets a message of its own, and the peer's empty inbox
  // shows that no invitation went out.
  typeOnKeypad(model()->uid);
  player.tap("key_assure").run(0.2);
  EXPECT_TRUE(shows("不能邀请自己~"));
  ASSERT_FALSE(peer->take(kLoudspeaker, kInvitation)) << "nothing was sent";
  player.run(2);
  // An id past 32 bits would be cut into somebody else's.
  player.tap("key_clear");
  // 2,147,483,648 is the first number that a signed 32-bit id cannot hold.
  typeOnKeypad(int64_t{INT32_MAX} + 1);
  player.tap("key_assure").run(0.2);
  EXPECT_TRUE(shows("请输入对方游戏ID"));
  EXPECT_TRUE(shows("key_assure")) << "the pad stays open, nothing sent";
  player.run(2);
  player.tap("key_clear");
  typeOnKeypad(peer->uid());
  player.tap("key_assure");
  const std::optional<Json::Value> invitation = peerHears(kLoudspeaker, kInvitation);
  ASSERT_TRUE(invitation);
  EXPECT_EQ((*invitation)["roomid"].asInt(), model()->uid);

  // The peer answers by hand with the room number out of the message, which proves that the
  // invitation carries enough to find the table.
  peer->logIntoFriendRoom((*invitation)["roomid"].asInt());
  ASSERT_TRUE(untilTogether());
  player.until("阿杰");
}

TEST_F(FriendRoom, TheStepsAddToTheRunningBetAndABetBelowOneHundredOpensNothing) {
  openWindow();
  player.tap("create_tab").run(0.3);
  EXPECT_TRUE(shows("+500"));
  // Had the step been added to the typed 500, the field would show more than 500; 200 shows that
  // typing leaves the running bet alone.
  player.type("dizhu_text", "500");
  player.tap("add_btn1");
  EXPECT_EQ(engine::seekWidgetByName<engine::TextField>(player.scene(), "dizhu_text")->getString(), "200")
      << "the steps start from the running bet, not from what was typed";
  player.tap("delete_dizhu");
  // One below the minimum. The server is asked as well, since a room could exist there without
  // being shown yet.
  player.type("dizhu_text", "99");
  player.tap("create_btn").run(0.2);
  EXPECT_TRUE(shows("房间底注不能低于100"));
  EXPECT_EQ(harness::zjhRoom(player.scene()), nullptr);
  EXPECT_EQ(game().friendRoomOf(model()->uid), std::nullopt);
}

}  // namespace
}  // namespace test
