// What a hostile or confused server may send the hundred-player rooms.

#include <gtest/gtest.h>

#include <string>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"
#include "rooms/hundred/HundredDialogs.h"
#include "tests/Classes/rooms/hundred/DragonTigerRoomFixture.h"

namespace test {
namespace {

using DragonTigerHostile = DragonTigerRoom;

// The first end has a winner, two losing areas and a trend, so its plan holds every step; the second, a second after,
// has none of them, and the first's later steps run under the second's plan.
TEST_F(DragonTigerHostile, ASecondGameEndMidSettlementPlaysOutWithoutTheStepsItHasNoPartFor) {
  ASSERT_TRUE(untilBetting());
  deliver(R"({"cmd":3017,"cardinfos":[{"betid":0,"cards":[55],"flag":0},{"betid":1,"cards":[51],"flag":1},)"
          R"({"betid":2,"cards":[],"flag":1}]})");
  deliver(R"({"cmd":3018,"res":1,"winmoney":0,"hasmoney":1000,"newcardtypes":[0,1,2],"seatbetinfos":[],)"
          R"("bankerinfo":{"money":1,"hasmoney":2}})");
  player.run(1);
  hundred::keepShowCards(Json::Value(), hundred::kDragonTiger);
  deliver(R"({"cmd":3018,"res":0,"winmoney":500,"hasmoney":77777,"seatbetinfos":[],)"
          R"("bankerinfo":{"money":1,"hasmoney":2}})");
  // The server's own wallet comes back with its heartbeats, so the gold is watched for over the plan's time rather
  // than read at its end.
  bool newerGoldShown = false;
  for (int tenth = 0; tenth < 102; ++tenth) {
    player.run(0.1);
    newerGoldShown = newerGoldShown || model()->money == 77777;
  }
  ASSERT_NE(room(), nullptr);
  EXPECT_TRUE(newerGoldShown) << "the newer end's gold";
  player.run(0.6);
  EXPECT_TRUE(room()->round().resultShown);
}

TEST_F(DragonTigerHostile, ABankerQueueOfThousandsListsItsHeadAndStillFindsTheUserAtItsEnd) {
  std::string infos;
  for (int i = 0; i < 2'000; ++i) infos += R"({"uid":)" + std::to_string(1'000 + i) + R"(,"bankermoney":1},)";
  infos += R"({"uid":)" + std::to_string(model()->uid) + "}";
  // Open, with the server's own list come back, before the long one.
  room()->actionCallback(room()->rules().codes.applyBank);
  player.run(0.5);
  deliver(R"({"cmd":3035,"infos":[)" + infos + "]}");
  player.run(0.5);
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  auto* list = dynamic_cast<engine::ListView*>(
      engine::findWidgetByName(scene->getChildByTag(hundred::RoomDialogs::kBankerTag), "ListView_20"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getItems().size(), 50u);
  EXPECT_TRUE(model()->inBankerList) << "the whole queue is read";
}

TEST_F(DragonTigerHostile, AJackpotOfThousandsOfWinnersListsTheFirst) {
  std::string winners;
  for (int i = 0; i < 2'000; ++i) winners += std::string(i ? "," : "") + R"({"name":"w","rewardmoney":1})";
  room()->actionCallback(room()->rules().codes.jackpot);
  player.run(1);
  deliver(R"({"cmd":10033,"jackpotmoney":5,"playerinfos":[)" + winners + "]}");
  player.run(1);
  auto* list = dynamic_cast<engine::ListView*>(
      engine::findWidgetByName(engine::Director::getInstance()->getRunningScene(), "ListView_56"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getItems().size(), 50u);
}

}  // namespace
}  // namespace test
