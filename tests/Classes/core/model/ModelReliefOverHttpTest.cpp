#include "core/RecordingScreens.h"
#include "core/model/ModelTransport.h"
#include "engine/director/Director.h"
#include "tests/Classes/net/ApiFixture.h"

namespace {

// The relief grant through the real API client, slot and reply rules, against a loopback API host.
class ReliefOverHttp : public test::ApiFixture {
 protected:
  ReliefOverHttp() {
    core::setTransport(nullptr);
    auto recording = std::make_unique<core::RecordingScreens>();
    screens = recording.get();
    core::setScreens(std::move(recording));
    model->money = 300;
    model->brokeMoney = 500;
    model->brokeNum = 2;
    model->brokeGiveMoney = 2000;
  }
  /// Asks for the grant and lets frames pass until its poller has read the reply.
  void askAndWait() {
    model->checkAddMoney();
    ASSERT_TRUE(waitFor([&] {
      engine::Director::getInstance()->frame(1.0f / 60);
      return !model->isScheduled(&RQ_ZJHModel::listenerAddMoney);
    }));
    screens->lastAlert.onResult(1);  // the alert's countdown ends
  }
  core::RecordingScreens* screens = nullptr;
};

TEST_F(ReliefOverHttp, AGrantFromTheServerSetsTheGoldAndShowsTheReward) {
  server.answer("/api.php", 200, R"({"ret": 0, "data": {"money": 2300, "broke_num": 1, "broke_give_money": 2000}})");
  askAndWait();
  EXPECT_EQ(model->money, 2300);
  EXPECT_EQ(model->brokeNum, 1);
  EXPECT_EQ(screens->count("showGoldReward"), 1);
}

TEST_F(ReliefOverHttp, ARefusalOrAFailureShowsNoReward) {
  server.answer("/api.php", 200, R"({"ret": 3, "desc": "今日已领完"})");
  askAndWait();
  server.answer("/api.php", 500, "");
  askAndWait();
  EXPECT_EQ(model->money, 300);
  EXPECT_EQ(screens->count("showGoldReward"), 0);
}

}  // namespace
