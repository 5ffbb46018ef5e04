/*
 * Checks the state that one shared table object keeps for a red-black room: countdown, chat lines,
 * table information, trend and the last round's hands. Server answers go in as JSON and are read
 * back from the object's public fields. Every test here works on the same instance, so values left
 * by one test are still there in the next. The first test's openAutoBet and the last test's venue
 * flag are read before this code sets them, so they rest on their starting values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/model/RQ_ZJHModel.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"

namespace {

TEST(PKRoomDataManager, TheCountdownStopsAtZeroAndTheChatKeepsItsLastTenLines) {
  RQ_PKRoomDataManager& table = *RQ_PKRoomDataManager::getInstance();
  // Starting at 1 makes the second tick the telling one: without the stop at zero it would leave
  // -1.
  table.updateGameStateAndCdTime(1, 1);
  table.updateGameCdTime();
  table.updateGameCdTime();
  EXPECT_EQ(table.countdown, 0);
  EXPECT_EQ(table.gameState, 1);
  // The smallest int cannot be decremented without overflow. The setter itself has to bring it to
  // 0, as the check comes before the next tick.
  table.updateGameStateAndCdTime(1, std::numeric_limits<int>::min());
  EXPECT_EQ(table.countdown, 0);
  table.updateGameCdTime();
  EXPECT_EQ(table.countdown, 0);
  // Eleven lines, "0" to "10", go in. The limit of ten pushes out "0", so the front is "1", while
  // messageCount still counts all 11.
  for (int n = 0; n < 11; ++n) table.recordRBPkRoomMsg({.seatid = 6, .text = std::to_string(n)});
  ASSERT_EQ(table.messages.size(), 10u);
  EXPECT_EQ(table.messages.front().text, "1");
  EXPECT_EQ(table.messageCount, 11);
  EXPECT_EQ(table.openAutoBet, 1);
  table.init();
  EXPECT_TRUE(table.messages.empty());
  EXPECT_EQ(table.messageCount, 0);
}

TEST(PKRoomDataManager, TheTableInformationAndTheTrendReplaceWhatWasKept) {
  RQ_PKRoomDataManager& table = *RQ_PKRoomDataManager::getInstance();
  Json::Value info;
  info["state"] = 2;
  info["cd"] = 7;
  info["speakerminmoney"] = 50'000;
  info["megiccost"] = 1'000;
  const char* multiples[] = {"baozidouble", "shunjindouble", "jinhuadouble", "shunzidouble", "duizidouble"};
  for (int i = 0; i < 5; ++i) info[multiples[i]] = 10 - i;
  for (int c : {0, 1, 2}) info["colors"].append(c);
  for (int t : {9, 30, 21}) info["cardtypes"].append(t);
  info["betflag"] = Json::Int64(50'000'000);
  // More than 32 bits can hold, so the jackpot has to be read as a 64-bit number.
  info["rewardmoney"] = Json::Int64(7'000'000'000);
  // Set to 0 because the information has no openautobet key yet; a default of 1 for the absent key
  // would show up in the check.
  table.openAutoBet = 0;
  table.takeTable(engine::JsonView(info));
  EXPECT_EQ(table.countdown, 7);
  EXPECT_EQ(table.speakerMinMoney, 50'000);
  EXPECT_EQ(table.multiples, (LuckyMultiples{10, 9, 8, 7, 6}));
  EXPECT_EQ(table.stripColours, (std::deque<int>{0, 1, 2}));
  EXPECT_EQ(table.stripTypes, (std::deque<int>{9, 30, 21}));
  EXPECT_EQ(table.jackpot, 7'000'000'000);
  EXPECT_EQ(table.openAutoBet, 0) << "kept while the table leaves it out";
  info["openautobet"] = 1;
  table.takeTable(engine::JsonView(info));
  EXPECT_EQ(table.openAutoBet, 1);

  Json::Value trend;
  trend["redNum"] = 40;
  trend["blackNum"] = 32;
  trend["baozitimeS"] = "12";
  trend["shunjintimeS"] = "3";
  trend["jinhuatimeS"] = "-";
  for (int n = 0; n < 80; ++n) trend["trendColorlist"].append(n % 2);
  for (int n = 0; n < 80; ++n) trend["trendCardlist"].append(n);
  table.takeTrend(engine::JsonView(trend));
  EXPECT_EQ(table.redCount, 40);
  EXPECT_EQ(table.flushTime, "-");
  EXPECT_EQ(table.straightFlushTime, "3");
  ASSERT_EQ(table.trendTypes.size(), 80u) << "the list stands as the server sends it";
  EXPECT_EQ(table.trendTypes.front(), 0);
  EXPECT_EQ(table.trendTypes.back(), 79);
}

TEST(PKRoomDataManager, EntryAndEachBettingStateForgetTheLastRoundsHandsAndSeats) {
  RQ_PKRoomDataManager& table = *RQ_PKRoomDataManager::getInstance();
  // A seat other than 7, so that the 7 expected after enterRoom() proves a reset.
  table.ownSeat = 3;
  Json::Value shown;
  shown["cardinfos"].append(Json::objectValue);
  shown["cardinfos"][0]["betid"] = 0;
  shown["cardinfos"][0]["flag"] = 0;
  table.keepHands(shown);
  table.redFlag = 0;
  table.startBetting();
  EXPECT_TRUE(table.lastHands.isNull());

  // startBetting() has just emptied the hands, so they are kept again, together with the end, to
  // give enterRoom() something to forget.
  table.keepHands(shown);
  table.keepEnd(shown);
  table.enterRoom();
  EXPECT_TRUE(table.lastHands.isNull() && table.lastEnd.isNull());
  EXPECT_EQ(table.redFlag, 1);
  EXPECT_EQ(table.ownSeat, 7) << "the user starts on his own record";
  EXPECT_EQ(table.speakerMinMoney, 100'000);
}

TEST(PKRoomDataManager, TheVenueFlagLivesInTheModel) {
  EXPECT_FALSE(RQ_PKRoomDataManager::inRedBlackVenue());
  RQ_ZJHModel::getInstance()->inRedBlackVenue = true;
  EXPECT_TRUE(RQ_PKRoomDataManager::inRedBlackVenue());
  // init() clears the table's own data but must leave this flag alone, since it is held by the
  // model.
  RQ_PKRoomDataManager::getInstance()->init();
  EXPECT_TRUE(RQ_PKRoomDataManager::inRedBlackVenue()) << "once set it stays";
}

}  // namespace
