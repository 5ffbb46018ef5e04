/*
 * Opens the friend-room window in a test scene and plays the server's part by writing replies
 * straight into the request slots. The window picks them up as frames run, so each test has to
 * advance time between an action and its check. Opening a table is only recorded, which lets the
 * tests count how often a tap really led to a room. The screens, the HTTP agent and the model are
 * shared, so what the fixture replaces it also puts back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/RecordingScreens.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/CCHttpPacket.h"
#include "rooms/common/RQ_HallPkRoomDialog.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"
#include "tests/support/Nodes.h"
#include "tests/support/ScriptedPeer.h"

namespace test {
namespace {

// These codes pick the slots in which the window looks for the room list and for the room
// configuration.
constexpr int kListCode = 1133;
constexpr int kConfigCode = 1034;

/// The friend-room window over an empty scene, with the table loader written down in place of opened, and an API
/// that never answers, so that the replies are the test's own.
class FriendRoomWindow : public KitFixture {
 protected:
  FriendRoomWindow() {
    auto made = std::make_unique<core::RecordingScreens>();
    // Ownership moves to the screens holder on the next line, so the plain pointer is kept for
    // reading the counts later.
    screens = made.get();
    core::setScreens(std::move(made));
    CCHttpAgent::getInstance()->setUrl("http://127.0.0.1:" + std::to_string(silent.port()) + "/api.php?");
  }
  // The agent and the screens outlive the fixture; left as they are, later tests would go on using
  // this peer's address and this recorder.
  ~FriendRoomWindow() override {
    CCHttpAgent::getInstance()->setUrl("");
    core::setScreens(nullptr);
  }

  RQ_HallPkRoomDialog* open() {
    RQ_HallPkRoomDialog* dialog = RQ_HallPkRoomDialog::create();
    scene().addChild(dialog, RQ_HallPkRoomDialog::kZOrder);
    frames(1);
    return dialog;
  }
  // Fills a slot as a finished, parsed reply would. Nothing on screen changes until a frame has
  // run and the window has looked at the slot.
  static void answer(int code, const Json::Value& reply) {
    CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(code);
    slot->status = CCHttpPacket::kParsed;
    slot->respValue = reply;
  }
  static void tapOn(engine::Node* node) {
    const engine::Rect box = harness::worldBox(node);
    tap(box.midX(), box.midY());
    frames(1);
  }
  // A missing widget, or one that is no text, gives a marker string, so a comparison fails with a
  // readable message and no null is followed.
  static std::string textOf(const char* name) {
    auto* text = dynamic_cast<engine::Text*>(engine::seekWidgetByName(&scene(), name));
    return text ? text->getString() : "(none)";
  }

  support::ScriptedPeer silent{support::ScriptedPeer::Start::Silent};
  core::RecordingScreens* screens = nullptr;
};

TEST_F(FriendRoomWindow, TheListTabShowsAtOnceAndItsRoomsAreAskedForOnceTheWindowStands) {
  RQ_HallPkRoomDialog* dialog = open();
  EXPECT_EQ(dialog->tab(), RQ_HallPkRoomDialog::kListTab);
  EXPECT_TRUE(engine::seekWidgetByName(dialog, "list_layout")->isVisible());
  EXPECT_FALSE(engine::seekWidgetByName(dialog, "create_layout")->isVisible());
  EXPECT_TRUE(engine::seekWidgetByName(dialog, "search")->isVisible());
  EXPECT_TRUE(CCHttpAgent::getInstance()->packetOf(kListCode)->paramText.empty()) << "not while growing in";
  // The request goes out only after the window has finished growing in; parameters in the slot
  // show that it was made.
  seconds(0.3f);
  EXPECT_FALSE(CCHttpAgent::getInstance()->packetOf(kListCode)->paramText.empty());
}

TEST_F(FriendRoomWindow, ARoomWhoseNumberPassesThirtyTwoBitsIsNotJoinedUnderAnotherNumber) {
  RQ_HallPkRoomDialog* dialog = open();
  seconds(0.3f);
  Json::Value reply(Json::objectValue);
  reply["ret"] = 0;
  // 4,294,971,617 is 4,294,967,296 plus 4,321, so its low 32 bits are exactly the second room's
  // number.
  const int64_t ids[] = {4'294'971'617, 4321};  // the first cut to 32 bits names room 4321
  for (int64_t id : ids) {
    Json::Value room(Json::objectValue);
    room["roomid"] = Json::Int64(id);
    room["basemoney"] = 100;
    // A limit of 0 in the list means unlimited and is written so below, while the 3 of the next
    // field is shown as three rounds.
    room["allin_rn"] = 0;
    room["see_rn"] = 3;
    room["pnum"] = 2;
    reply["data"].append(room);
  }
  auto* list = dynamic_cast<engine::ListView*>(engine::seekWidgetByName(dialog, "roomlist"));
  ASSERT_NE(list, nullptr);
  answer(kListCode, reply);
  frames(1);
  ASSERT_EQ(list->getItems().size(), 2u);
  EXPECT_EQ(dynamic_cast<engine::Text*>(engine::seekWidgetByName(list->getItem(0), "roomId"))->getString(),
            "4294971617");
  EXPECT_EQ(dynamic_cast<engine::Text*>(engine::seekWidgetByName(list->getItem(0), "quya"))->getString(), "不限");
  EXPECT_EQ(dynamic_cast<engine::Text*>(engine::seekWidgetByName(list->getItem(0), "bimen"))->getString(), "3轮");

  // The model is shared and may hold a number from before; clearing it shows that the refused tap
  // stored nothing.
  RQ_ZJHModel::getInstance()->inviteRoomId = 0;
  tapOn(list->getItem(0));
  EXPECT_TRUE(harness::shows(&scene(), "请输入正确的房间ID"));
  EXPECT_EQ(screens->count("openTableLoader"), 0);
  EXPECT_EQ(RQ_ZJHModel::getInstance()->inviteRoomId, 0);
  // The true room 4321 is tapped second and does open, so the refusal above came from the large
  // number and not from the tap or the list.
  tapOn(list->getItem(1));
  EXPECT_EQ(screens->count("openTableLoader"), 1);
  EXPECT_EQ(RQ_ZJHModel::getInstance()->inviteRoomId, 4321);
}

TEST_F(FriendRoomWindow, TheCreateTabWritesTheConfiguredRoundsAsRoundsEvenWhenNone) {
  Json::Value config(Json::objectValue);
  config["ret"] = 0;
  Json::Value& pk = config["data"]["pk_room"];
  pk["is_show"] = 1;
  pk["vlevel"] = 0;
  // Zero is used on purpose: the room list words it as unlimited, but this tab has to write it as
  // zero rounds.
  pk["allin_num"] = 0;
  pk["men_num"] = 5;
  for (int step : {100, 500, 1000, 5000}) pk["raise"].append(step);
  // The configuration is in its slot before the window opens, so the window finds it there
  // already.
  answer(kConfigCode, config);
  RQ_HallPkRoomDialog* dialog = open();
  // The tab is tapped only after the opening animation, when its box on the scene has come to
  // rest.
  seconds(0.3f);
  tapOn(engine::seekWidgetByName(dialog, "create_tab"));
  ASSERT_EQ(dialog->tab(), RQ_HallPkRoomDialog::kCreateTab);
  EXPECT_EQ(textOf("quya_text2"), "0轮");
  EXPECT_EQ(textOf("mp_text2"), "5轮");
}

}  // namespace
}  // namespace test
