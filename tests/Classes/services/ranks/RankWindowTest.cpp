/*
 * Tests the rank window with its gold and profit boards, and the player card that opens from a
 * row. The reply is written straight into the HTTP agent's slot, where the window looks for it a
 * fifth of a second after opening. A tapped row passes on through the model: it stores a list and
 * an index there, and the card reads both to find its entry. The slot and the model are shared, so
 * they must be filled before the window or the card opens.
 */
#include <gtest/gtest.h>

#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "net/http/CCHttpAgent.h"
#include "services/ranks/RQ_PlayerInfoLayer.h"
#include "services/ranks/RQ_RankScene.h"
#include "services/ranks/RankRows.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace test {
namespace {

constexpr int kOwnUid = 100'007;

// Builds one row of a board. The amounts are beyond 32 bits, hence the explicit Int64, and every
// field except no, uid and name is the same in all rows.
Json::Value entry(int no, int uid, const char* name) {
  Json::Value row(Json::objectValue);
  row["no"] = no;
  row["uid"] = uid;
  row["name"] = name;
  row["amount"] = Json::Int64(5'000'000'000);
  row["money"] = Json::Int64(7'000'000'000);
  row["vlevel"] = 2;
  row["sex"] = 1;
  row["avatar"] = "gg_1.png";
  row["ps"] = "稳字当头";
  row["total_board"] = 12;
  row["win_rate"] = "50%";
  return row;
}

// Numbers the entries from 1 and gives them uids from 200, so none of them is the player's own
// unless a test changes it.
Json::Value board(int rows) {
  Json::Value list(Json::arrayValue);
  for (int i = 0; i < rows; ++i) list.append(entry(i + 1, 200 + i, "玩家"));
  return list;
}

/// The rank reply as the window finds it in its slot, parsed.
void rankReply(Json::Value gold, Json::Value profit) {
  CCHttpPacket& slot = *CCHttpAgent::getInstance()->packetOf(ranks::kRankReply);
  // The status decides whether the window takes the reply as it is. In any state other than
  // parsed, the data below would not count as an answer.
  slot.status = CCHttpPacket::kParsed;
  slot.respValue = Json::Value(Json::objectValue);
  slot.respValue["ret"] = 0;
  slot.respValue["data"]["caifu_list"] = std::move(gold);
  slot.respValue["data"]["yingli_list"] = std::move(profit);
}

struct RankWindow : KitFixture {
  RankWindow() { RQ_ZJHModel::getInstance()->uid = kOwnUid; }
  // Only creates and adds the window. The rows are drawn later, so a test lets time pass before it
  // reads a list.
  RQ_RankScene* open() {
    RQ_RankScene* window = RQ_RankScene::create();
    scene().addChild(window, RQ_RankScene::kZOrder);
    return window;
  }
  static engine::ListView* list(RQ_RankScene* window, const char* name) {
    return engine::seekWidgetByName<engine::ListView>(window->root(), name);
  }
  static engine::Widget* tip(RQ_RankScene* window) { return engine::seekWidgetByName(window->root(), "tip"); }
};

TEST_F(RankWindow, AReplyInTheSlotIsDrawnAfterAFifthOfASecondWithoutAsking) {
  rankReply(board(12), board(0));
  RQ_RankScene* window = open();
  // At 0.15 seconds nothing is drawn yet; at 0.25 in total the delay of 0.2 has run out and all
  // twelve rows are there.
  seconds(0.15f);
  EXPECT_TRUE(list(window, "caifu_list")->getItems().empty());
  seconds(0.1f);
  ASSERT_EQ(list(window, "caifu_list")->getItems().size(), 12u);
  // Asking again would have put the slot back to waiting.
  EXPECT_EQ(CCHttpAgent::getInstance()->packetOf(ranks::kRankReply)->status, CCHttpPacket::kParsed);
}

TEST_F(RankWindow, MedalsForTheFirstThreeThenNumbersSmallerFromTen) {
  rankReply(board(12), board(0));
  RQ_RankScene* window = open();
  seconds(0.3f);
  const auto& rows = list(window, "caifu_list")->getItems();
  struct Row {
    int rank;
    bool number;
    float scale;
  } cases[] = {{1, false, 1}, {3, false, 1}, {4, true, 1}, {9, true, 1}, {10, true, 0.8f}, {12, true, 0.8f}};
  for (const Row& c : cases) {
    auto* label = engine::seekWidgetByName<engine::Text>(rows[static_cast<size_t>(c.rank - 1)], "label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->isVisible(), c.number) << c.rank;
    if (c.number) EXPECT_EQ(label->getString(), std::to_string(c.rank));
    EXPECT_FLOAT_EQ(label->getScaleX(), c.scale) << c.rank;
  }
}

TEST_F(RankWindow, EmptyBoardShowsTheTipAndBoardsAreFilledOnce) {
  RQ_RankScene* window = open();
  // Without a gold board the window would ask; the reply that comes back is this one.
  window->unschedule(&RQ_RankScene::delayExecute);
  rankReply(board(0), board(3));
  window->listenRankServer(0);
  EXPECT_TRUE(tip(window)->isVisible());
  window->touchYingLiBangBtnEvent();
  EXPECT_FALSE(tip(window)->isVisible());
  EXPECT_EQ(list(window, "yinli_list")->getItems().size(), 3u);
  window->touchJinBiBangBtnEvent();
  EXPECT_TRUE(tip(window)->isVisible());
  window->touchYingLiBangBtnEvent();
  // Coming back to a board must not append its entries again, which would give 6 rows here.
  EXPECT_EQ(list(window, "yinli_list")->getItems().size(), 3u);
}

TEST_F(RankWindow, TheRowOfTheRankIsTheEntryWithThatNumber) {
  Json::Value gold(Json::arrayValue);
  // The reply is out of order and has a gap. Row 1 looks for no 1, row 2 for no 2 and row 3 for no
  // 3. Nothing is numbered 3, so the last row falls back to entry 0, "second", and the entry
  // numbered 7 is never shown.
  gold.append(entry(2, 301, "second"));
  gold.append(entry(1, 302, "first"));
  gold.append(entry(7, 303, "stray"));
  rankReply(gold, board(0));
  RQ_RankScene* window = open();
  seconds(0.3f);
  const auto& rows = list(window, "caifu_list")->getItems();
  ASSERT_EQ(rows.size(), 3u);
  auto name = [](engine::Widget* row) { return engine::seekWidgetByName<engine::Text>(row, "userName")->getString(); };
  EXPECT_EQ(name(rows[0]), "first");
  EXPECT_EQ(name(rows[1]), "second");
  EXPECT_EQ(name(rows[2]), "second") << "no entry numbered 3: entry 0";
}

// The player's own row is told by its uid, not by its place on the board.
TEST_F(RankWindow, ARowOpensThePlayerCardOnItsEntryOrOnThePlayerHimself) {
  Json::Value gold = board(3);
  gold[1]["uid"] = kOwnUid;
  rankReply(gold, board(0));
  // Returns -1 when the entry at the index carries the player's own uid, and otherwise the index
  // unchanged. In the last case index and own uid are both 2, but entry 2 has uid 202.
  EXPECT_EQ(ranks::playerCardIndex(gold, 1, kOwnUid), -1);
  EXPECT_EQ(ranks::playerCardIndex(gold, 2, kOwnUid), 2);
  EXPECT_EQ(ranks::playerCardIndex(gold, 2, 2), 2) << "an index that equals a uid is no reason";

  RQ_RankScene* window = open();
  seconds(0.3f);
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  window->touchHeadKuangEvent(list(window, "caifu_list")->getItems()[2]);
  EXPECT_EQ(model->playerCardList, 1);
  EXPECT_EQ(model->playerCardIndex, 2);
  // The first card is closed before the next row is tapped, so the card found at the end is the
  // one opened by the player's own row.
  RQ_PlayerInfoLayer::stopSettings();
  window->touchHeadKuangEvent(list(window, "caifu_list")->getItems()[1]);
  EXPECT_EQ(model->playerCardIndex, RQ_PlayerInfoLayer::kOwnPlayer);
  EXPECT_TRUE(kit::findOnScene<RQ_PlayerInfoLayer>(RQ_PlayerInfoLayer::kTag));
}

TEST(PlayerCard, OwnWinRateIsWholePercentOfGamesPlayed) {
  // 7 of 9 is 77.8 percent and is cut to 77, not rounded. With no games played the rate is 0
  // instead of a division by zero.
  EXPECT_EQ(ownWinRateText(7, 9), "77%");
  EXPECT_EQ(ownWinRateText(0, 0), "0%");
  EXPECT_EQ(ownWinRateText(3, 3), "100%");
}

// Reads labels from whichever card is on the scene; "(none)" stands for a missing card as well as
// a missing label.
struct PlayerCardShown : KitFixture {
  static std::string text(const char* name) {
    auto* card = kit::findOnScene<RQ_PlayerInfoLayer>(RQ_PlayerInfoLayer::kTag);
    auto* label = card ? engine::seekWidgetByName<engine::Text>(card->root(), name) : nullptr;
    return label ? label->getString() : "(none)";
  }
};

TEST_F(PlayerCardShown, AnEntryShowsItsOwnWinRateAndTheListsStayLockedWhileItIsUp) {
  rankReply(board(2), board(0));
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // List and index are what a tapped row would have stored. The card reads them when it starts, so
  // they have to be set first.
  model->playerCardList = 1;
  model->playerCardIndex = 1;
  RQ_PlayerInfoLayer::startSettings();
  EXPECT_TRUE(model->listLock);
  EXPECT_EQ(text("total_win_num"), "50%");
  EXPECT_EQ(text("total_ju_num"), "12");
  EXPECT_EQ(text("sex"), "男");
  // The lock goes with the card, also when its scene goes.
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  frames(2);
  EXPECT_FALSE(model->listLock);
}

}  // namespace
}  // namespace test
