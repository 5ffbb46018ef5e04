#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/Level.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "hall/login/RQ_LoadTableScene.h"
#include "hall/login/RoomScenes.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/socket/CCTcpClient.h"
#include "net/socket/JPacket.h"
#include "practice/server/Server.h"
#include "rooms/common/RoomPreparation.h"
#include "tests/Classes/hall/login/LoginFixture.h"

namespace test {
namespace {

using login::RoomScene;

constexpr int kZjhVenue = 5;
constexpr engine::Vec2 kCloseButton{1230, 360};  // on the strip across the window's middle

// What the stand-in room found in the texture cache as it was built.
bool layoutPictureHeld = false;
bool roomPictureHeld = false;
constexpr const char* kLayout = "zjh_room/zjh_room_layout_1.json";
constexpr const char* kLayoutPicture = "zjh_room/zjh_btn_chat.png";
constexpr const char* kRoomPicture = "zjh_room/zjh_qipai_card.png";

int roomsBuilt = 0;

engine::Scene* zjhRoom() {
  ++roomsBuilt;
  auto* cache = engine::TextureCache::getInstance();
  layoutPictureHeld = cache->getTextureForKey(kLayoutPicture) != nullptr;
  roomPictureHeld = cache->getTextureForKey(kRoomPicture) != nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->setName("zjh-room");
  return scene;
}

// A sheet and the layout read ahead, then a step that takes every frame the director gives a preparation: long
// enough for the loader's polls of every 0.3 s, had they gone on.
engine::Preparation slowRoomPreparation() {
  constexpr const char* kSheets[] = {"zjh_room/chip"};
  engine::Preparation preparation = rooms::prepareRoom(kSheets, {}, kLayout);
  std::vector<engine::Preparation::Step> slow;
  slow.emplace_back([](std::chrono::steady_clock::time_point) { return false; });
  preparation.add(engine::Preparation({}, std::move(slow)));
  return preparation;
}

std::string packetOf(int cmd, int order) {
  JPacket packet;
  packet.tojson()["cmd"] = cmd;
  packet.tojson()["order"] = order;
  packet.end();
  return packet.tostring();
}

/// Logged in over the practice server, in front of the hall, with a ZJH room in the build.
class TableLoader : public LoginFixture {
 protected:
  void SetUp() override {
    roomsBuilt = 0;
    login::setRoomScene(RoomScene::Zjh, &zjhRoom);
    launch();
    ASSERT_TRUE(reachesHall());
    model()->roomSelector = {notices_.get(), &Notices::heard};
  }
  void TearDown() override { login::setRoomScene(RoomScene::Zjh, nullptr); }

  static RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
  RQ_LoadTableScene* loader() const {
    return player.scene() ? player.scene()->getChildByTag<RQ_LoadTableScene>(RQ_LoadTableScene::kTag) : nullptr;
  }
  static void emptyHosts(int venue) {
    ConnTCPModel* room = RQ_NetWorkDataManager::getInstance()->endpoints.at(venue).get();
    room->currentHosts.clear();
    room->freshHosts.clear();
  }
  /// Opens the ZJH loader on the venue served by `peer` alone, and takes its connection.
  std::optional<support::ScriptedPeer::Link> loadFrom(support::ScriptedPeer& peer) {
    RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
    hosts->endpoints.erase(kZjhVenue);
    hosts->addRoomInfo(kZjhVenue, peer.port(), "127.0.0.1");
    core::screens().openTableLoader(RoomType::Zjh, kZjhVenue);
    return peer.accept(1);
  }
  /// What the room beneath a friend-room join was told: 0 wait, 1 go on.
  const std::vector<int>& notices() const { return notices_->values; }

 private:
  struct Notices : engine::Ref {
    std::vector<int> values;
    void heard(int value) { values.push_back(value); }
  };
  engine::RefPtr<Notices> notices_ = made();
  static engine::RefPtr<Notices> made() {
    engine::RefPtr<Notices> notices(new Notices);
    notices->release();
    return notices;
  }
};

TEST_F(TableLoader, LogsInToTheRoomAndHandsItTheOpenConnection) {
  core::screens().openTableLoader(RoomType::Zjh, kZjhVenue);
  ASSERT_TRUE(loader());
  EXPECT_EQ(Level::getInstance()->getLevel(), RQ_LoadTableScene::kTouchLevel);
  EXPECT_TRUE(shows("正在加载房间信息,马上就开始...")) << "the kit's tip line";
  ASSERT_TRUE(harness.runUntil([&] { return player.scene()->getName() == "zjh-room"; }, 3));
  EXPECT_EQ(model()->venueId, kZjhVenue);
  EXPECT_EQ(model()->tableLoading, 0);
  EXPECT_TRUE(CCTcpClient::getInstance()->isConnect());
}

TEST_F(TableLoader, TheRoomsPicturesAndItsLayoutsAreOnTheGpuBeforeTheRoomIsBuilt) {
  auto* cache = engine::TextureCache::getInstance();
  ASSERT_EQ(cache->getTextureForKey(kLayoutPicture), nullptr);
  ASSERT_EQ(cache->getTextureForKey(kRoomPicture), nullptr);
  login::setRoomPictures(RoomScene::Zjh, {kRoomPicture});
  login::setRoomLayout(RoomScene::Zjh, kLayout);
  // The reply waits for the pictures: how long the decoders take against the server is no matter here.
  support::ScriptedPeer server;
  auto link = loadFrom(server);
  ASSERT_TRUE(link);
  ASSERT_TRUE(harness.runUntil(
      [&] { return cache->getTextureForKey(kRoomPicture) && cache->getTextureForKey(kLayoutPicture); }, 3));
  EXPECT_NE(player.scene()->getName(), "zjh-room");
  link->send(packetOf(login::kZjhLoginReply, 0));
  ASSERT_TRUE(harness.runUntil([&] { return player.scene()->getName() == "zjh-room"; }, 3));
  EXPECT_TRUE(roomPictureHeld);
  EXPECT_TRUE(layoutPictureHeld);
  // Kept by the loader only until the room is built: what the room does not hold goes with the other unused ones.
  EXPECT_EQ(cache->getTextureForKey(kLayoutPicture), nullptr);
}

TEST_F(TableLoader, ALoadGivenUpLetsGoOfThePicturesItSentAhead) {
  auto* cache = engine::TextureCache::getInstance();
  login::setRoomPictures(RoomScene::Zjh, {kRoomPicture});
  login::setRoomLayout(RoomScene::Zjh, kLayout);
  core::screens().openTableLoader(RoomType::Zjh, kZjhVenue);
  ASSERT_TRUE(harness.runUntil([&] { return cache->getTextureForKey(kRoomPicture) != nullptr || !loader(); }, 3));
  ASSERT_TRUE(loader()) << "the room was entered before its picture went ahead";
  loader()->cancelConnectDialog(0);
  EXPECT_FALSE(loader());
  EXPECT_EQ(cache->getTextureForKey(kRoomPicture), nullptr);
  EXPECT_EQ(cache->getTextureForKey(kLayoutPicture), nullptr);
}

// The room reads the connection only once it is in; the loader, which read the reply, reads nothing after it.
TEST_F(TableLoader, WhatComesWhileTheRoomIsPreparedWaitsForTheRoomInOrder) {
  login::setRoomScene(RoomScene::Zjh, &zjhRoom, &slowRoomPreparation);
  support::ScriptedPeer server;
  auto link = loadFrom(server);
  ASSERT_TRUE(link);
  constexpr int kTableInfo = 4009;
  link->send(packetOf(login::kZjhLoginReply, 0) + packetOf(kTableInfo, 1) + packetOf(kTableInfo, 2) +
             packetOf(kTableInfo, 3));
  ASSERT_TRUE(harness.runUntil([] { return engine::Director::getInstance()->isPreparingScene(); }, 3));
  int frames = 0;
  ASSERT_TRUE(harness.runUntil([&] { return ++frames, player.scene()->getName() == "zjh-room"; }, 3));
  ASSERT_GT(frames, 0.3 * 60) << "the preparation outlasts a poll of the loader";
  std::vector<int> read;
  while (std::unique_ptr<CCTcpResponse> response{CCTcpClient::getInstance()->get()}) {
    JPacket packet;
    if (response->type == CCTcpResponse::Message && packet.parse(response->data) == 0) {
      read.push_back(packet.tojson()["order"].asInt());
    }
  }
  EXPECT_EQ(read, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(roomsBuilt, 1);
}

// A room's preparation done leaves its set-up the sheets it loaded; one given up, even when all was done, leaves none.
TEST_F(TableLoader, ARoomsPreparationGivenUpLeavesItsSetUpNothingDoneAhead) {
  constexpr const char* kSheets[] = {"zjh_room/chip"};
  const auto runAll = [](engine::Preparation& preparation) {
    while (!preparation.runSlice(std::chrono::steady_clock::now() + std::chrono::seconds(1))) {
    }
  };
  engine::Preparation done = rooms::prepareRoom(kSheets, {}, kLayout);
  runAll(done);
  done.release();
  EXPECT_TRUE(rooms::takeSheetsLoadedAhead(kLayout));
  EXPECT_FALSE(rooms::takeSheetsLoadedAhead(kLayout)) << "taken once";

  engine::Preparation givenUp = rooms::prepareRoom(kSheets, {}, kLayout);
  runAll(givenUp);
  givenUp.drop();
  EXPECT_FALSE(rooms::takeSheetsLoadedAhead(kLayout));
}

// Until the room is built the loader stays up, but as the room is on its way it takes no close; another screen
// asked for meanwhile gives the room up, and leaves the table as a close would.
TEST_F(TableLoader, ARoomGivenUpWhileItIsPreparedLeavesNothingBehind) {
  login::setRoomScene(RoomScene::Zjh, &zjhRoom, &slowRoomPreparation);
  login::setRoomPictures(RoomScene::Zjh, {kRoomPicture});
  auto* cache = engine::TextureCache::getInstance();
  const int level = Level::getInstance()->getLevel();
  core::screens().openTableLoader(RoomType::Zjh, kZjhVenue);
  ASSERT_TRUE(harness.runUntil([] { return engine::Director::getInstance()->isPreparingScene(); }, 3));
  player.tap(kCloseButton.x, kCloseButton.y);
  player.run(0.05);
  ASSERT_TRUE(loader());
  ASSERT_TRUE(engine::Director::getInstance()->isPreparingScene());
  ASSERT_TRUE(cache->getTextureForKey(kRoomPicture));

  engine::Scene* elsewhere = engine::Scene::create();
  elsewhere->setName("elsewhere");
  engine::Director::getInstance()->replaceScene(elsewhere);
  player.run(0.5);
  EXPECT_EQ(player.scene(), elsewhere);
  EXPECT_EQ(roomsBuilt, 0);
  EXPECT_FALSE(CCTcpClient::getInstance()->isConnect());
  EXPECT_EQ(model()->tableLoading, 0);
  EXPECT_EQ(Level::getInstance()->getLevel(), level);
  EXPECT_EQ(cache->getTextureForKey(kRoomPicture), nullptr);

  // The next load enters as ever.
  login::setRoomScene(RoomScene::Zjh, &zjhRoom);
  core::screens().openTableLoader(RoomType::Zjh, kZjhVenue);
  EXPECT_TRUE(harness.runUntil([&] { return player.scene()->getName() == "zjh-room"; }, 3));
}

TEST_F(TableLoader, OneLoadAtATime) {
  core::screens().openTableLoader(RoomType::Zjh, kZjhVenue);
  RQ_LoadTableScene* first = loader();
  core::screens().openTableLoader(RoomType::Zjh, kZjhVenue + 1);
  EXPECT_EQ(loader(), first);
  EXPECT_EQ(first->roomId(), kZjhVenue);
}

TEST_F(TableLoader, ARefusedSessionEndsInAFullLogin) {
  harness.server()->sessions().open(model()->uid, practice::Time(engine::Clock::epochMillis()));
  core::screens().openTableLoader(RoomType::Zjh, kZjhVenue);
  player.until(RQ_LoadTableScene::kAuthFailed);
  answerAlert("assure");
  EXPECT_TRUE(harness.runUntil([&] { return screens->halls.size() == 2; }, 5)) << "through a new first scene";
}

// Cancelling gives back the touch level of before, or every dialog of the hall opened next would lie beneath it.
TEST_F(TableLoader, WithNoHostTheNetworkAlertComesAtOnceAndCancellingLeavesNoTrace) {
  struct Row {
    int type;
    std::size_t hallsAfter;
    int levelAfter;  // the hall that a table change goes back to sets its own level
  } rows[] = {{RoomType::Zjh, 1, 50}, {RoomType::TableChange, 2, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    emptyHosts(kZjhVenue);
    Level::getInstance()->setLevel(50);
    core::screens().openTableLoader(row.type, kZjhVenue);
    player.run(0.1);
    EXPECT_EQ(alertText(), RQ_LoadTableScene::kNetworkFailed);
    answerAlert("close");
    EXPECT_FALSE(loader());
    EXPECT_EQ(Level::getInstance()->getLevel(), row.levelAfter);
    EXPECT_EQ(model()->tableLoading, 0);
    EXPECT_EQ(screens->halls.size(), row.hallsAfter) << "the table change goes back to the hall";
  }
}

TEST_F(TableLoader, ARoomThatNeverAnswersIsLeftAfterTwentySeconds) {
  support::ScriptedPeer silent;
  auto link = loadFrom(silent);
  ASSERT_TRUE(link);
  player.run(19);
  EXPECT_EQ(alertText(), "");
  EXPECT_TRUE(harness.runUntil([&] { return alertText() == RQ_LoadTableScene::kNetworkFailed; }, 2.5));
}

TEST_F(TableLoader, AFriendRoomJoinTellsTheRoomBeneathOnceItClosesWithoutEntering) {
  struct Row {
    const char* how;
    std::vector<int> told;
  } rows[] = {{"close button", {0, 1}}, {"network alert, cancel", {0, 1}}, {"network alert, retry", {0, 1, 0}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    const std::string how = row.how;
    if (how != "close button") emptyHosts(kFriendRoomVenue);
    const std::size_t before = notices().size();
    core::screens().openTableLoader(RoomType::FriendJoin, kFriendRoomVenue);
    player.run(0.1);
    if (how == "close button") {
      player.tap(kCloseButton.x, kCloseButton.y);
    } else {
      answerAlert(how == "network alert, retry" ? "assure" : "close");
    }
    player.run(0.1);
    EXPECT_EQ(std::vector<int>(notices().begin() + static_cast<long>(before), notices().end()), row.told);
    RQ_CommAlert::stop();
    if (loader()) loader()->cancelConnectDialog(0);
    player.run(0.1);
  }
}

TEST_F(TableLoader, AFriendRoomJoinThatEntersTellsNothingMore) {
  core::screens().openTableLoader(RoomType::FriendJoin, kFriendRoomVenue);
  ASSERT_TRUE(harness.runUntil([&] { return player.scene()->getName() == "zjh-room"; }, 3));
  EXPECT_EQ(notices(), std::vector<int>{0});
}

}  // namespace
}  // namespace test
