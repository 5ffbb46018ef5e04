#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Json.h"
#include "engine/jni/FakeJavaBridge.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "hall/login/RoomLogin.h"
#include "practice/games/niuniu/NiuNiuRoom.h"
#include "practice/server/Server.h"
#include "rooms/common/ChatPanel.h"
#include "rooms/niuniu/RQ_NiuNiuCardType.h"
#include "rooms/niuniu/RQ_NiuNiuCards.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"
#include "rooms/niuniu/RQ_NiuNiuHelp.h"
#include "rooms/niuniu/RQ_NiuNiuInfo.h"
#include "rooms/niuniu/RQ_NiuNiuRoomScene.h"
#include "rooms/niuniu/RQ_NiuNiuTip.h"
#include "tests/Classes/rooms/common/RoomTableFixture.h"
#include "tests/support/NiuNiuTable.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

constexpr double kGame = 90;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

/// Seated at a table of the lowest NiuNiu venue (or crazy-NiuNiu venue), with the practice server's bots.
class NiuNiuRoom : public RoomTableFixture {
 protected:
  NiuNiuRoom() : RoomTableFixture(login::kRoomNiuNiu, 1) {}
  bool seated() override { return room() != nullptr; }

  RQ_NiuNiuRoomScene* room() { return harness::niuniuRoom(player.scene()); }
  RQ_NiuNiuDataManager* table() { return room()->table(); }
  practice::niuniu::NiuNiuRoom& game() {
    return *dynamic_cast<practice::niuniu::NiuNiuRoom*>(harness.server()->game(venue_));
  }
  bool visible(const std::string& name) {
    engine::Widget* w = widget(name);
    return w && w->isVisibleInTree();
  }
  std::string text(const std::string& name) {
    if (auto* label = dynamic_cast<engine::Text*>(widget(name))) return label->getString();
    if (auto* label = dynamic_cast<engine::TextBMFont*>(widget(name))) return label->getString();
    return "";
  }
  /// Taps the topmost visible text that reads `text`.
  void tapText(const std::string& text) {
    const std::vector<engine::Node*> nodes = harness::visibleNodes(player.scene());
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
      if (harness::textOf(*it) != text) continue;
      const engine::Rect box = harness::worldBox(*it);
      player.tap(box.midX(), box.midY());
      return;
    }
    ADD_FAILURE() << "no text " << text;
  }
  engine::Node* tipNode(int tag) {
    engine::Widget* tips = widget("tip_root");
    return tips ? tips->getNodeByTag(tag) : nullptr;
  }
  /// Runs until `reached`, getting ready at the crazy table whenever asked.
  bool until(const std::function<bool()>& reached, double seconds = kGame) {
    return harness.runUntil(
        [&] {
          if (pressable("ready_btn")) press("ready_btn");
          return reached();
        },
        seconds);
  }
  bool untilSettled() {
    return until([&] { return room()->settling(); }) && until([&] { return !room()->settling(); }, 10);
  }
  /// Arranging has opened and the best-card hint, if the room gives one, has run.
  bool arranging() { return table()->gameState == 3 && pressable("hasNiu_btn") && pressable("card0_0"); }
  /// Hands a message to the room as if the server had sent it; "$uid" stands for the user's id.
  void deliver(std::string text) {
    for (std::size_t at; (at = text.find("$uid")) != std::string::npos;) {
      text.replace(at, 4, std::to_string(model()->uid));
    }
    JPacket packet;
    packet.tojson() = *engine::parseJson(text);
    room()->handler_cmd(packet);
  }
  std::string seatText(int offset) const { return std::to_string((roomSeat_ + offset) % 5); }
  /// A banker roulette over three seats other than the own, the banker second: it ends 1.4 s later in the bet
  /// phase with a countdown of 37 s that nothing else gives.
  void startRoulette() {
    roomSeat_ = table()->ownSeat;
    deliver(R"({"cmd":4032,"dealseatid":)" + seatText(2) + R"(,"betcd":37,"qiangzhuang":[)" + seatText(1) + "," +
            seatText(2) + "," + seatText(3) + "]}");
    ASSERT_EQ(table()->gameState, 0) << "the roulette runs";
  }
  bool rouletteEnded() { return table()->countdown >= 30; }

  /// A cut connection and a return from the background in each game state bring the table back, and the game
  /// goes on to be paid out to the coin.
  void restoresInEveryState() {
    struct Stage {
      const char* what;
      std::function<bool()> reached;
    };
    const Stage stages[] = {
        {"grabbing", [&] { return table()->inGame && table()->gameState == 1; }},
        {"betting", [&] { return table()->inGame && table()->gameState == 2; }},
        {"arranging", [&] { return table()->inGame && table()->gameState == 3; }},
        {"opening", [&] { return table()->inGame && !table()->openingOrder.empty() && table()->gameState == 0; }},
        {"settling", [&] { return room()->settling(); }},
    };
    for (const Stage& stage : stages) {
      for (const bool cut : {true, false}) {
        const std::string what = std::string(stage.what) + (cut ? ", cut" : ", background");
        ASSERT_TRUE(until(stage.reached)) << what;
        const int seat = table()->ownSeat;
        const std::vector<int> cards = table()->hand(0);
        const bool settling = room()->settling();
        if (cut) {
          player.cut();
          // The first reconnect goes to the same host; after that, with no other host left, the room asks.
          player.run(1);
          if (alertText() == "网络发生异常，是否重试？") answerAlert("assure");
        } else {
          player.background(20);
        }
        player.run(2);
        ASSERT_NE(room(), nullptr) << what;
        EXPECT_EQ(table()->ownSeat, seat) << what;
        if (!settling) {
          EXPECT_TRUE(table()->inGame) << what;
          EXPECT_GE(table()->hand(0).size(), cards.size()) << what << ": the own cards come back";
          EXPECT_TRUE(visible("card0_0")) << what;
        }
        ASSERT_TRUE(until([&] { return !room()->settling(); }, 30)) << what;
        if (!settling) ASSERT_TRUE(untilSettled()) << what;
        EXPECT_EQ(model()->money, serverGold()) << what;
      }
    }
  }

  /// A lost game whose new money falls below the table minimum: the crazy room opens the charge offer right after
  /// the reset, the NiuNiu room does nothing.
  void aLostGameChecksTheMoney(bool checks) {
    ASSERT_TRUE(harness.runUntil([&] { return !table()->inGame && !room()->settling(); }, kGame));
    RQ_ZJHModel* m = model();
    m->brokePayStat = 0;
    m->purchaseState = 9;
    const int own = table()->ownSeat;
    roomSeat_ = own;
    deliver(R"({"cmd":4009,"basemoney":10,"seatinfos":[{"flag":1,"seatid":)" + std::to_string(own) +
            R"(,"money":5000}]})");
    ASSERT_TRUE(table()->inGame);
    deliver(R"({"cmd":4040,"playercounts":[{"seatid":)" + std::to_string(own) +
            R"(,"uid":$uid,"iswin":1,"winmoney":-4999,"money":1},{"seatid":)" + seatText(1) +
            R"(,"uid":4321,"iswin":0,"winmoney":4999,"money":9999}]})");
    player.run(4.6);
    EXPECT_EQ(table()->seat(own)->money, 1);
    EXPECT_EQ(m->purchaseState, 9) << "nothing before the reset";
    player.run(1);
    if (checks) {
      EXPECT_NE(m->purchaseState, 9) << "the money check after the reset";
    } else {
      EXPECT_EQ(m->purchaseState, 9);
    }
  }

  /// What a table information adds to the received-message log while the debug-pay switch is on.
  std::string logOfATableInformation() {
    harness.java().clear();
    RQ_ChannelManager::getInstance()->payDebug = true;
    deliver(R"({"cmd":4006,"state":0,"players":[{"seatid":0,"uid":$uid,"money":5000,"action":0}]})");
    RQ_ChannelManager::getInstance()->payDebug = false;
    std::string log;
    for (const engine::JavaCall& call : harness.java().callsOf("saveFileToLog")) {
      if (call.args.size() < 2) continue;
      if (auto* name = std::get_if<std::string>(&call.args[0]); !name || *name != RQ_NiuNiuRoomScene::kReceivedLog) {
        continue;
      }
      if (auto* bytes = std::get_if<engine::JavaBytes>(&call.args[1])) log.append(bytes->begin(), bytes->end());
      if (auto* text = std::get_if<std::string>(&call.args[1])) log += *text;
    }
    return log;
  }

  int roomSeat_ = 0;
};

class CrazyNiuNiuRoom : public NiuNiuRoom {
 protected:
  CrazyNiuNiuRoom() {
    roomType_ = login::kRoomCrazyNiuNiu;
    venue_ = 18;
  }
};

TEST_F(NiuNiuRoom, GamesWithBotsEndPaidOutToTheCoin) {
  player.rounds(3);
  EXPECT_EQ(model()->money, serverGold());
  EXPECT_EQ(table()->seat(table()->ownSeat)->money, serverGold());
}

TEST_F(CrazyNiuNiuRoom, GamesWithBotsEndPaidOutToTheCoin) {
  player.rounds(3);
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(NiuNiuRoom, ThePlayerGrabsBetsLiftsHisBullAndClaimsIt) {
  ASSERT_TRUE(until([&] { return pressable("qiang_btn2"); }));
  press("qiang_btn2");
  ASSERT_TRUE(until([&] { return table()->grabDone; }, 5));
  EXPECT_EQ(text("qiangzhu_tip1"), "抢X1");
  EXPECT_FALSE(pressable("qiang_btn2")) << "the grab buttons go once the grab is taken";

  // Unless he became the banker, he bets the second multiple.
  ASSERT_TRUE(until([&] { return table()->gameState >= 2 && table()->gameState != 7; }, 20));
  if (until([&] { return pressable("qiang_btn2"); }, 4)) {
    const int multiple = table()->betPowers[1];
    press("qiang_btn2");
    ASSERT_TRUE(until([&] { return table()->betDone; }, 5));
    EXPECT_EQ(text("qiangzhu_tip1"), std::to_string(multiple) + "倍");
  }

  // The hint lifts the best bull and the calculator adds it up.
  ASSERT_TRUE(until([&] { return arranging(); }, 20));
  const std::vector<int> hand = table()->hand(0);
  ASSERT_EQ(hand.size(), 5u);
  const auto best = niuniu::bestTriple(hand);
  for (int i = 0; i < 5; ++i) {
    const bool wanted = best && (i == (*best)[0] || i == (*best)[1] || i == (*best)[2]);
    EXPECT_EQ(room()->cards()->lifted(i), wanted) << "card " << i;
  }
  if (best) {
    int total = 0;
    for (int i : *best) total += niuniu::pointsOf(hand[i]);
    EXPECT_EQ(text("total"), std::to_string(total));
  }

  // First the wrong claim, which only tells him so; then the right one, which ends his arrangement.
  const bool bull = table()->ownCardType != niuniu::kNoBull;
  press(bull ? "noNiu_btn" : "hasNiu_btn");
  player.run(0.3);
  EXPECT_TRUE(shows(bull ? "手中的牌是有牛的哦" : "当前牌型没牛哦"));
  EXPECT_EQ(table()->gameState, 3);
  press(bull ? "hasNiu_btn" : "noNiu_btn");
  ASSERT_TRUE(until([&] { return table()->gameState == 6; }, 5));
  EXPECT_TRUE(visible("card0_fill"));
  EXPECT_FALSE(pressable("hasNiu_btn"));
  EXPECT_TRUE(pressable("chat1")) << "the quick faces come back";
  ASSERT_TRUE(untilSettled());
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(NiuNiuRoom, ThePlayerWhoGrabsTheMostBecomesTheBankerAndBetsNothing) {
  bool banker = false;
  for (int game = 0; game < 8 && !banker; ++game) {
    ASSERT_TRUE(until([&] { return pressable("qiang_btn5"); }));
    press("qiang_btn5");
    ASSERT_TRUE(until([&] { return table()->gameState == 2 || table()->gameState == 5; }, 20));
    banker = table()->isMyPlayer(table()->dealseatid);
    if (!banker) ASSERT_TRUE(untilSettled());
  }
  ASSERT_TRUE(banker) << "the highest grab won the bank in none of eight games";
  player.run(1.1);
  EXPECT_EQ(text("state_tip"), "等待玩家选择下分倍数：" + std::to_string(table()->countdown));
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(pressable("qiang_btn" + std::to_string(i))) << "the banker bets nothing";
  ASSERT_TRUE(until([&] { return arranging(); }, 20));
  ASSERT_TRUE(untilSettled());
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(NiuNiuRoom, AJoinerOfARunningGameWatchesWithTheWaitingHint) {
  const int own = table()->ownSeat;
  const int other = (own + 1) % 5;
  JPacket info;
  Json::Value& m = info.tojson();
  m["cmd"] = 4006;
  m["state"] = 0;
  m["baseMoney"] = 100;
  m["min_money"] = 1000;
  m["shownum"] = 4;
  Json::Value me(Json::objectValue);
  me["seatid"] = own;
  me["uid"] = model()->uid;
  me["money"] = Json::Int64(model()->money);
  me["action"] = 0;
  Json::Value bot(Json::objectValue);
  bot["seatid"] = other;
  bot["uid"] = 1234;
  bot["name"] = "旁人";
  bot["money"] = 5000;
  bot["action"] = 2;
  bot["betting"] = 1;
  bot["qiangzhuang"] = 2;
  bot["playerpower"] = -1;
  for (int card : {1, 2, 3, 4}) bot["face"].append(card);
  m["players"].append(me);
  m["players"].append(bot);
  room()->handler_cmd(info);
  EXPECT_TRUE(visible("client_tip"));
  EXPECT_FALSE(table()->inGame);
  EXPECT_EQ(table()->gameState, 2);
  EXPECT_EQ(table()->countdown, 10);
  EXPECT_TRUE(visible("card1_0")) << "the players' cards show face down";
  EXPECT_EQ(text("qiangzhu_tip2"), "抢X2");
  EXPECT_FALSE(visible("card0_0"));
}

TEST_F(NiuNiuRoom, ATableOfPlayersWithValuesOfTheWrongTypeIsTaken) {
  // A uid, action or betting that was text, or beyond 32 bits, ended the process while the table was logged.
  const std::string other = std::to_string((table()->ownSeat + 1) % 5);
  deliver(R"({"cmd":4006,"state":0,"players":[{"seatid":)" + other +
          R"(,"uid":"x","action":1e300,"betting":{},"face":["a",[]]}]})");
  EXPECT_TRUE(room());
}

TEST_F(NiuNiuRoom, ACardTypeBeyondTheKnownOnesOpensWithoutAVoice) {
  // The voice's number overflowed for the least int (a fault that UBSan reports).
  const std::string other = std::to_string((table()->ownSeat + 1) % 5);
  deliver(R"({"cmd":4039,"playerinfos":[{"seatid":)" + other + R"(,"cardtype":-2147483648,"face":[1,2,3,4,5]}]})");
  player.run(2);
  EXPECT_TRUE(room());
}

TEST_F(NiuNiuRoom, APhraseAndAFaceFromTheChatShowOverTheOwnSeat) {
  press("chat_btn");
  player.run(0.3);
  tapText("亮出底牌吓死你");
  ASSERT_TRUE(harness.runUntil([&] { return tipNode(20000) != nullptr; }, 3)) << "the bubble over the own seat";
  EXPECT_EQ(table()->chatRecords.front(), "【" + table()->seat(table()->ownSeat)->name + "】：亮出底牌吓死你");
  player.run(0.5);
  press("chat_btn");
  player.run(0.3);
  tapText("表情");
  player.run(0.2);
  press("face3");
  ASSERT_TRUE(harness.runUntil([&] { return tipNode(1200) != nullptr; }, 3)) << "the face on the own seat";
  // The record tab shows the line, the oldest on top.
  player.run(0.5);
  press("chat_btn");
  player.run(0.3);
  tapText("聊天记录");
  player.run(0.2);
  EXPECT_TRUE(shows("【" + table()->seat(table()->ownSeat)->name + "】：亮出底牌吓死你"));
}

TEST_F(NiuNiuRoom, ThePhraseListIsBuiltOncePerPanel) {
  press("chat_btn");
  player.run(0.3);
  rooms::ChatPanel* panel = nullptr;
  for (engine::Node* child : room()->getChildren()) {
    if (auto* open = dynamic_cast<rooms::ChatPanel*>(child)) panel = open;
  }
  ASSERT_NE(panel, nullptr);
  auto* list = dynamic_cast<engine::ListView*>(widget("listview"));
  ASSERT_NE(list, nullptr);
  panel->changeTab(rooms::ChatPanel::kPhrases);
  const std::vector<engine::Widget*> phrases = list->getItems();
  ASSERT_FALSE(phrases.empty());
  phrases.front()->setName("seen before");
  panel->changeTab(rooms::ChatPanel::kFaces);
  panel->changeTab(rooms::ChatPanel::kPhrases);
  EXPECT_EQ(list->getItems().size(), phrases.size());
  ASSERT_NE(list->getItem(0), nullptr);
  EXPECT_EQ(list->getItem(0)->getName(), "seen before") << "the same rows, not a new list";
}

TEST_F(NiuNiuRoom, TheMenuLeavesOnlyOutsideAGameAndLocksTheSwitchInOne) {
  ASSERT_TRUE(until([&] { return table()->inGame && table()->gameState == 1; }));
  press("back_btn");
  player.run(0.5);
  EXPECT_FALSE(pressable("menu_switch")) << "no table switch while taking part";
  press("menu_back");
  player.run(0.5);
  EXPECT_EQ(alertText(), "您正在游戏中，牌局结束才可以返回大厅~");
  EXPECT_NE(room(), nullptr);
  answerAlert("close");
  ASSERT_TRUE(untilSettled());
  ASSERT_TRUE(until([&] { return !table()->inGame; }, 10));
  press("back_btn");
  player.run(0.5);
  press("menu_back");
  ASSERT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 5));
  EXPECT_TRUE(model()->leavingRoom);
}

TEST_F(NiuNiuRoom, ATapOnACardLiftsItAndAFourthCardStaysDown) {
  ASSERT_TRUE(until([&] { return arranging(); }));
  // Taps wait for the best-card hint.
  player.run(1.1);
  for (int i = 0; i < 5; ++i) {
    if (room()->cards()->lifted(i)) press("card0_" + std::to_string(i));
  }
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(room()->cards()->lifted(i)) << "card " << i << " is lowered by a tap";
  for (int i = 0; i < 4; ++i) press("card0_" + std::to_string(i));
  EXPECT_TRUE(room()->cards()->lifted(2));
  EXPECT_FALSE(room()->cards()->lifted(3));
  EXPECT_TRUE(shows("没办法在选择更多牌了哦~"));
  EXPECT_EQ(table()->getSelectedCardCount(), 3);
}

TEST_F(NiuNiuRoom, ThePlayerWhoDoesNothingBetsTheFirstMultipleAndIsStillPaid) {
  ASSERT_TRUE(until([&] { return table()->inGame && table()->gameState == 2; }));
  ASSERT_TRUE(harness.runUntil([&] { return table()->gameState == 6 || table()->gameState == 3; }, 30));
  if (!table()->isMyPlayer(table()->dealseatid)) EXPECT_EQ(room()->ownBetMultiple(), table()->betPowers.front());
  ASSERT_TRUE(harness.runUntil([&] { return room()->settling(); }, 40));
  ASSERT_TRUE(harness.runUntil([&] { return !room()->settling(); }, 10));
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(CrazyNiuNiuRoom, HasBullWantsThreeCardsLifted) {
  ASSERT_TRUE(until([&] { return table()->gameState == 3 && pressable("hasNiu_btn"); }));
  for (int i = 0; i < 5; ++i) {
    if (room()->cards()->lifted(i)) press("card0_" + std::to_string(i));
  }
  press("card0_0");
  press("hasNiu_btn");
  player.run(0.3);
  EXPECT_TRUE(shows("请选择组成十或十的倍数的牌"));
  EXPECT_EQ(table()->gameState, 3);
}

TEST_F(NiuNiuRoom, ACutConnectionOrTheBackgroundRestoresTheTableInEveryState) { restoresInEveryState(); }

TEST_F(CrazyNiuNiuRoom, ACutConnectionOrTheBackgroundRestoresTheTableInEveryState) { restoresInEveryState(); }

TEST_F(CrazyNiuNiuRoom, AWatcherBackFromTheBackgroundStillWatches) {
  // Never ready: the player watches the bots' game.
  ASSERT_TRUE(harness.runUntil([&] { return !table()->takingPart.empty() && table()->gameState == 6; }, kGame));
  ASSERT_FALSE(table()->inGame);
  player.background(1);
  player.run(1.5);
  ASSERT_NE(room(), nullptr);
  EXPECT_FALSE(table()->inGame);
  EXPECT_TRUE(visible("client_tip")) << "the waiting hint";
  EXPECT_NE(table()->gameState, 3) << "no arrangement of his own";
  EXPECT_FALSE(pressable("hasNiu_btn"));
  EXPECT_TRUE(visible("player0"));
  ASSERT_TRUE(harness.runUntil([&] { return table()->takingPart.empty() || room()->settling(); }, 30));
}

TEST_F(NiuNiuRoom, ATableInformationStopsTheLastGamesRouletteAndSettlement) {
  ASSERT_TRUE(until([&] { return table()->inGame && table()->gameState == 1; }));
  startRoulette();
  player.run(0.5);
  const std::string own = std::to_string(table()->ownSeat);
  const std::string restore = R"({"cmd":4006,"state":1,"min_money":100,"players":[{"seatid":)" + own +
                              R"(,"uid":$uid,"money":5000,"action":1,"betting":1,"qiangzhuang":-1,"face":[1,2,3,4]}]})";
  deliver(restore);
  EXPECT_EQ(table()->gameState, 1);
  ASSERT_FALSE(harness.runUntil([&] { return rouletteEnded() || table()->gameState == 2; }, 1.5))
      << "the roulette of before the restore ran on";

  deliver(R"({"cmd":4040,"playercounts":[{"seatid":)" + own + R"(,"uid":$uid,"iswin":1,"winmoney":-5,"money":4995}]})");
  ASSERT_TRUE(room()->settling());
  deliver(restore);
  EXPECT_FALSE(room()->settling());
  // Its reset would have come 5 s after it.
  ASSERT_FALSE(harness.runUntil([&] { return !table()->inGame; }, 5.5)) << "the settlement's reset ran on";
}

TEST_F(NiuNiuRoom, AMoveToAnotherTableMidRouletteLeavesTheNewTableAlone) {
  ASSERT_TRUE(until([&] { return table()->inGame && table()->gameState == 1; }));
  RQ_NiuNiuDataManager* data = table();
  startRoulette();
  player.run(1.1);
  // A grant asked for at the old table is not paid to it.
  model()->setRoomCallback(room(), &RQ_NiuNiuRoomScene::send_request_update_player_money);
  deliver(R"({"cmd":4004,"type":2,"seatid":)" + std::to_string(data->ownSeat) + "}");
  EXPECT_FALSE(model()->roomCallback);
  EXPECT_FALSE(harness.runUntil([&] { return data->countdown >= 30 || data->gameState == 2; }, 2))
      << "the old table's roulette ended on the new one";
  EXPECT_NE(room(), nullptr);
}

TEST_F(NiuNiuRoom, TheTableInformationLogsItsProgressWithTheReceivedMessages) {
  const std::string log = logOfATableInformation();
  EXPECT_NE(log.find("\"cmd\" : 4006"), std::string::npos) << log;
  EXPECT_NE(log.find("table info: seat 0"), std::string::npos) << log;
}

TEST_F(CrazyNiuNiuRoom, TheTableInformationLogsOnlyTheMessage) {
  const std::string log = logOfATableInformation();
  EXPECT_NE(log.find("\"cmd\" : 4006"), std::string::npos) << log;
  EXPECT_EQ(log.find("table info:"), std::string::npos) << log;
}

TEST_F(NiuNiuRoom, ALostGameLeavesTheMoneyCheckToTheNextReady) { aLostGameChecksTheMoney(false); }

TEST_F(CrazyNiuNiuRoom, ALostGameWithTooLittleMoneyLeftOpensTheChargeOffer) { aLostGameChecksTheMoney(true); }

TEST_F(CrazyNiuNiuRoom, GettingReadyWantsTheVenuesMinimum) {
  ASSERT_TRUE(harness.runUntil([&] { return pressable("ready_btn"); }, kGame));
  RQ_ZJHModel* m = model();
  const int64_t money = m->money;
  const int64_t minimum = m->venues.at(venue_)->minMoney;
  ASSERT_GT(minimum, 0);
  m->money = minimum - 1;
  m->purchaseState = 9;
  press("ready_btn");
  player.run(1);
  EXPECT_TRUE(pressable("ready_btn")) << "no 4041: the server never saw him ready";
  EXPECT_EQ(m->purchaseState, 9) << "the money check found the table's minimum met";
  m->money = money;
  press("ready_btn");
  ASSERT_TRUE(harness.runUntil([&] { return !pressable("ready_btn"); }, 3));
}

TEST_F(CrazyNiuNiuRoom, TheServersReadyAskShowsTheButtonAndTheCountdownMessagesDoNothing) {
  ASSERT_TRUE(harness.runUntil([&] { return !table()->inGame && !room()->settling(); }, kGame));
  deliver(R"({"cmd":4015,"seatid":0,"startcd":9})");
  EXPECT_TRUE(pressable("ready_btn"));
  EXPECT_EQ(table()->gameState, 7);
  EXPECT_EQ(table()->countdown, 9);
  deliver(R"({"cmd":4062,"cd":5})");
  EXPECT_EQ(table()->countdown, 9);
  deliver(R"({"cmd":4063})");
  EXPECT_EQ(table()->gameState, 7);
}

TEST_F(NiuNiuRoom, ACutWhileTheHandsOpenBringsThemBackOpened) {
  ASSERT_TRUE(until([&] { return table()->inGame && !table()->openingOrder.empty() && table()->gameState == 0; }));
  player.cut();
  player.run(2);
  ASSERT_NE(room(), nullptr);
  EXPECT_TRUE(visible("card0_0"));
  EXPECT_EQ(table()->hand(0).size(), 5u) << "the own hand comes back whole";
  ASSERT_TRUE(untilSettled());
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(NiuNiuRoom, SwitchingTablesSitsThePlayerAtAnother) {
  ASSERT_TRUE(harness.runUntil([&] { return game().tableOf(model()->uid) != nullptr; }, 5));
  const practice::niuniu::Table* before = game().tableOf(model()->uid);
  ASSERT_TRUE(until([&] { return !table()->inGame && !room()->settling(); }));
  room()->actionCallback(2);
  ASSERT_TRUE(harness.runUntil([&] { return game().tableOf(model()->uid) != before; }, 5));
  player.run(1.5);
  ASSERT_NE(room(), nullptr);
  EXPECT_TRUE(visible("player0"));
}

TEST_F(NiuNiuRoom, AnOfferClosedAfterTheRoomWasLeftReachesNoRoom) {
  ASSERT_TRUE(until([&] { return !table()->inGame && !room()->settling(); }));
  const engine::Callback<void(int)> offerClosed(room(), &RQ_NiuNiuRoomScene::chargeCallBack);
  model()->purchaseState = 5;
  model()->brokeInRoom = 0;
  room()->actionCallback(26);
  ASSERT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 5));
  offerClosed(0);
  EXPECT_EQ(model()->purchaseState, 5);
  EXPECT_EQ(model()->brokeInRoom, 0);
}

// Messages that the server should never send are read with care.
TEST_F(NiuNiuRoom, ABankerWhomTheCandidatesDoNotNameIsShownAtOnce) {
  ASSERT_TRUE(until([&] { return table()->inGame && table()->gameState == 1; }));
  JPacket bet;
  bet.tojson() = Json::Value(Json::objectValue);
  bet.tojson()["cmd"] = 4032;
  bet.tojson()["dealseatid"] = (table()->ownSeat + 1) % 5;
  bet.tojson()["betcd"] = 6;
  for (int seat : {(table()->ownSeat + 2) % 5, (table()->ownSeat + 3) % 5}) bet.tojson()["qiangzhuang"].append(seat);
  room()->handler_cmd(bet);
  EXPECT_EQ(table()->gameState, 2) << "no roulette: the bet phase is on";
  EXPECT_EQ(table()->countdown, 6);
}

TEST_F(NiuNiuRoom, MessagesNamingASeatOutsideTheTableChangeNothing) {
  const int seat = table()->ownSeat;
  const int state = table()->gameState;
  const bool grabbed = table()->grabDone;
  for (int cmd : {4001, 4004, 4031, 4035, 4042, 4044, 4071, 4017, 4021}) {
    JPacket packet;
    packet.tojson()["cmd"] = cmd;
    packet.tojson()["seatid"] = 7;
    packet.tojson()["sendseatid"] = -1;
    packet.tojson()["reciveseatid"] = 9;
    packet.tojson()["uid"] = model()->uid;
    packet.tojson()["power"] = 3;
    packet.tojson()["type"] = 1;
    room()->handler_cmd(packet);
  }
  EXPECT_EQ(table()->ownSeat, seat);
  EXPECT_EQ(table()->gameState, state);
  EXPECT_EQ(table()->grabDone, grabbed);
  EXPECT_NE(room(), nullptr);
  EXPECT_FALSE(model()->leavingRoom);

  // A banker, a bettor, a talker, a hand or a settled seat outside the table.
  const int banker = table()->dealseatid;
  const int bet = room()->ownBetMultiple();
  const std::vector<int> powers = table()->betPowers;
  const int64_t winnings = table()->lastWinnings;
  const std::size_t lines = table()->chatRecords.size();
  for (const char* message : {
           R"({"cmd":4032,"dealseatid":7,"betcd":30,"betpowers":[{"betpower":9,"state":0}],"qiangzhuang":[1,2]})",
           R"({"cmd":4016,"seatid":7,"chatid":1,"text":"x"})",
           R"({"cmd":4039,"playerinfos":[{"seatid":7,"cardtype":3,"face":[1,2,3,4,5]}]})",
           R"({"cmd":4009,"basemoney":5,"seatinfos":[{"flag":1,"seatid":-1,"money":1}]})",
           R"({"cmd":4040,"playercounts":[{"seatid":7,"uid":$uid,"iswin":0,"winmoney":999,"money":1}]})",
       }) {
    deliver(message);
  }
  EXPECT_EQ(table()->dealseatid, banker);
  EXPECT_EQ(room()->ownBetMultiple(), bet);
  EXPECT_EQ(table()->betPowers, powers);
  EXPECT_NE(table()->countdown, 30);
  EXPECT_EQ(table()->chatRecords.size(), lines);
  EXPECT_TRUE(table()->openingOrder.empty());
  EXPECT_TRUE(table()->takingPart.empty());
  EXPECT_EQ(table()->lastWinnings, winnings);
}

TEST_F(NiuNiuRoom, TheHelpDialogGoesByItsOwnStopAndTheCardTypesByTheirUnboundHandler) {
  engine::Scene* scene = player.scene();
  ASSERT_NE(RQ_NiuNiuHelp::startHelpInfo(0), nullptr);
  player.run(0.3);
  RQ_NiuNiuHelp::stopRQ_FastBuy();
  player.run(0.1);
  EXPECT_EQ(scene->getChildByTag(RQ_NiuNiuHelp::kTag), nullptr);

  RQ_NiuNiuCardType* types = RQ_NiuNiuCardType::start();
  ASSERT_NE(types, nullptr);
  int reported = -1;
  types->setResultCallback({room(), [&reported](RQ_NiuNiuRoomScene*, int tag) { reported = tag; }});
  engine::Widget* sender = types->root();
  sender->setTag(61);
  types->touchEvent(sender, engine::Widget::TouchEventType::Ended);
  player.run(0.5);
  EXPECT_EQ(reported, 61);
  EXPECT_EQ(scene->getChildByTag(RQ_NiuNiuCardType::kTag), nullptr) << "it slid out and went";
}

TEST_F(NiuNiuRoom, EveryCoinInTheAirIsDrawnAtOnce) {
  ASSERT_TRUE(harness.runUntil([&] { return !table()->inGame && !room()->settling(); }, kGame));
  const std::size_t before = player.stats().drawCalls;
  // Four flights at once, as a settlement with four losers sends them.
  for (int from = 1; from < 5; ++from) room()->tips()->sendGoldToTargetSeatId(from, 0);
  player.run(0.45);
  ASSERT_GT(room()->tips()->coinsFlying(), 20u);
  EXPECT_LE(player.stats().drawCalls, before + 1) << "the coins cost one draw together";
}

TEST_F(NiuNiuRoom, AFloatingWinOfMoreThan32BitsShowsWhole) {
  room()->tips()->showFloatNumTipView(5'000'000'000LL, 1);
  room()->tips()->showFloatNumTipView(-3'000'000'000LL, 2);
  player.run(0.3);
  EXPECT_TRUE(shows("+5000000000"));
  EXPECT_TRUE(shows("-3000000000"));
}

}  // namespace
}  // namespace test
