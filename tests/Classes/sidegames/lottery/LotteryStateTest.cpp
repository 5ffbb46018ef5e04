/*
 * Feeds JSON messages straight into the lottery data manager's handler and checks the state it
 * keeps from them. No practice server takes part; the reconnect test has a peer that refuses
 * connections. State builds up from one message to the next, so their order within a test matters,
 * and the fixture resets the shared manager before and after. The last test only reads the card
 * type tables.
 */
#include <gtest/gtest.h>

#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/socket/JPacket.h"
#include "sidegames/lottery/LotteryCardTypes.h"
#include "sidegames/lottery/LotteryCommands.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"
#include "tests/support/ScriptedPeer.h"

namespace {

JPacket message(const char* json) {
  JPacket packet;
  std::string text = json;
  // A text that doesn't parse is reported with its JSON, but the test goes on with the packet as
  // it is.
  EXPECT_EQ(packet.parse1(text), 0) << json;
  return packet;
}

struct LotteryState : testing::Test {
  LotteryState() { lottery->init(); }
  ~LotteryState() override { lottery->init(); }
  void hear(const char* json) {
    JPacket packet = message(json);
    lottery->handler_lottery_cmd(packet);
  }
  RQ_LotteryDataManager* lottery = RQ_LotteryDataManager::getInstance();
};

TEST_F(LotteryState, PhaseChangesResetTheRoundAsTheyMust) {
  hear(R"({"cmd":10004,"res":0,"betid":2,"money":3000})");
  hear(R"({"cmd":10005,"betinfos":[{"betid":2,"totalbet":90000}]})");
  EXPECT_TRUE(lottery->hasRoundBets);
  EXPECT_EQ(lottery->ownBets[2], 3000);
  // Set by hand so that the reset made by the settlement can be seen.
  lottery->repeatDone = 1;
  hear(R"({"cmd":10006,"state":0,"cd":5})");
  EXPECT_EQ(lottery->countdown, 0) << "settlement counts nothing down, whatever cd says";
  EXPECT_EQ(lottery->repeatDone, 0);
  EXPECT_EQ(lottery->ownBets[2], 3000) << "the stakes stay to be shown with the draw";
  // State 1 opens a new round, and only here are the stakes and totals of the old one dropped.
  hear(R"({"cmd":10006,"state":1,"cd":55})");
  EXPECT_EQ(lottery->countdown, 55);
  EXPECT_FALSE(lottery->hasRoundBets);
  EXPECT_TRUE(lottery->ownBets.empty());
  EXPECT_TRUE(lottery->totalBets.empty());
}

TEST_F(LotteryState, TheFirstWinnerIsTakenThenOnlyRealWins) {
  // This winner is taken although his money is 0, because none is held yet. The next with 0 is
  // passed over, and the one with 120 replaces him. The jackpot of 5'000'000'000 doesn't fit in 32
  // bits.
  hear(
      R"({"cmd":10011,"bigplayerinfo":{"uid":7,"name":"a","money":0},"cardinfos":{"cardtype":3},"rewardmoney":5000000000})");
  EXPECT_EQ(lottery->bigWinner.uid, 7);
  EXPECT_EQ(lottery->lastCardType, 3);
  EXPECT_EQ(lottery->jackpot, 5'000'000'000);
  hear(R"({"cmd":10011,"bigplayerinfo":{"uid":8,"name":"b","money":0},"cardinfos":{"cardtype":1}})");
  EXPECT_EQ(lottery->bigWinner.uid, 7);
  hear(R"({"cmd":10002,"bigplayerinfo":{"uid":9,"name":"c","money":120,"viplevel":4},"cd":40})");
  EXPECT_EQ(lottery->bigWinner.uid, 9);
  EXPECT_EQ(lottery->bigWinner.vipLevel, 4);
}

TEST_F(LotteryState, TableInformationKeepsTheChipWithoutCurbetAndSkipsUnknownBets) {
  lottery->currentChip = 5000;
  // Without a curbet key the chip set above stays. Bet ids run from 0 to 5, so the entry for 6 is
  // skipped and one own bet remains.
  hear(
      R"({"cmd":10002,"cd":30,"betinfos":[{"betid":1,"mybet":200,"totalbet":900},{"betid":6,"mybet":1,"totalbet":1}]})");
  EXPECT_EQ(lottery->currentChip, 5000);
  EXPECT_EQ(lottery->countdown, 30);
  EXPECT_TRUE(lottery->tableKnown);
  EXPECT_EQ(lottery->ownBets.size(), 1u);
  EXPECT_EQ(lottery->totalBets[1], 900);
  hear(R"({"cmd":10002,"curbet":10000})");
  EXPECT_EQ(lottery->currentChip, 10000);
}

TEST_F(LotteryState, AutoFollowAnswersTakeTheLastStakes) {
  // A refusal still counts as an answer, but the stakes it carries are not taken.
  hear(R"({"cmd":10008,"res":1,"lastBetMoneys":[1,2]})");
  EXPECT_TRUE(lottery->autoFollowAnswered);
  EXPECT_TRUE(lottery->ownBets.empty());
  // The position in the list is the bet id: 1'000 goes to bet 1 and 500 to bet 5.
  hear(R"({"cmd":10017,"res":0,"lastBetMoneys":[0,1000,0,0,0,500]})");
  EXPECT_EQ(lottery->ownBets[1], 1000);
  EXPECT_EQ(lottery->ownBets[5], 500);
  EXPECT_TRUE(lottery->hasRoundBets);
}

// A stand-alone window that notes the cmd of what reaches it. It is a node as well, so it can be
// released while the manager still has it attached.
struct Window : engine::Node, LotteryWindow {
  std::vector<int> heard;
  void handler_lottery_cmd(JPacket& packet) override { heard.push_back(packet.tojson()["cmd"].asInt()); }
};

TEST_F(LotteryState, TheAttachedWindowHearsEveryMessageUntilItGoes) {
  auto* window = new Window;
  lottery->setParentDialog(window);
  hear(R"({"cmd":10013,"playerinfos":[]})");
  EXPECT_EQ(window->heard, std::vector<int>{10013});
  // The test gives up its reference without detaching the window first. The manager has to notice
  // by itself that the window is gone before it passes on the next message.
  window->release();
  hear(R"({"cmd":10015})");
  EXPECT_FALSE(lottery->attachedWindow());
  lottery->setParentDialog(nullptr);
  EXPECT_FALSE(lottery->dialogAttached);
}

TEST_F(LotteryState, TheCountdownStopsAtZeroWhileLoggedInAndStartsOverWhileNot) {
  // Each row holds the login flag, the countdown before one tick, and the countdown after it.
  // Logged in, 0 stays 0; not logged in, it starts over at 59.
  for (auto [loggedIn, before, after] : {std::tuple{true, 3, 2}, {true, 0, 0}, {false, 0, 59}}) {
    lottery->connected = loggedIn;
    lottery->countdown = before;
    lottery->updatelotteryTime(1);
    EXPECT_EQ(lottery->countdown, after) << loggedIn << " " << before;
  }
}

TEST_F(LotteryState, SilenceReconnectsOnceAtEachThresholdThenWaitsForTheNextHeartbeat) {
  // Stepped time lets the forty seconds pass without waiting. The system clock must be put back at
  // the end, since the clock is shared with the tests that follow.
  engine::Clock::useSteppedTime();
  // A peer that refuses keeps any login or heartbeat from coming through, so the silence lasts
  // through the whole loop.
  support::ScriptedPeer refusing(support::ScriptedPeer::Start::Refusing);
  RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
  hosts->addRoomInfo(lottery::kEndpoint, refusing.port(), "127.0.0.1");
  ConnTCPModel& endpoint = *hosts->endpoints.at(lottery::kEndpoint);
  // Eight entries are more than the four reconnects need, so the host list doesn't run out within
  // the loop.
  endpoint.currentHosts.assign(8, "127.0.0.1");
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->heartbeatThresholds = {8, 14, 20, 28};
  model->lotteryHeartTime = Utils::getCurrentTime();
  lottery->heartWarn1 = lottery->heartWarn2 = lottery->heartWarn3 = true;
  std::vector<int> reconnects;
  for (int second = 1; second <= 40; ++second) {
    engine::Clock::advance(1);
    // Each reconnect moves on to another host, so growth of usedHosts within a second marks that
    // second as one with a reconnect.
    const std::size_t before = endpoint.usedHosts.size();
    lottery->dealHeartPacket();
    if (endpoint.usedHosts.size() > before) reconnects.push_back(second);
  }
  EXPECT_EQ(reconnects, (std::vector<int>{8, 14, 20, 28}));
  // After the fourth threshold the heartbeat time is zero, which is why seconds 29 to 40 add
  // nothing to the list.
  EXPECT_EQ(model->lotteryHeartTime, 0);
  engine::Clock::useSystemTime();
}

TEST(LotteryCardTypes, NamesAndPicturesOfTheSixTypes) {
  EXPECT_EQ(lottery::cardTypeText(1), "豹子");
  EXPECT_EQ(lottery::cardTypeText(6), "散牌");
  // Types outside 1 to 6 give an empty text or picture name.
  EXPECT_EQ(lottery::cardTypeText(7), "");
  EXPECT_EQ(lottery::cardTypeIcon(2), "zjh_sscicon_wenzi_sj.png");
  EXPECT_EQ(lottery::cardTypeIcon(0), "");
  EXPECT_EQ(lottery::betIdOf(lottery::kHighCard), 5);
}

}  // namespace
