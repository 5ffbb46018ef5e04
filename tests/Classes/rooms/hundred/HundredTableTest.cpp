/*
 * Checks the state and the small rules behind the hundred-player rooms without any scene: the
 * capped trend and message lists, the banker queue, the memory of bets, the reading of table
 * values and the tables that map message numbers to kinds. The room info is a singleton, so its
 * test calls init before filling it. The other tests work on local objects or constant rules and
 * need no order among them.
 */
#include <gtest/gtest.h>

#include "engine/base/Json.h"
#include "rooms/hundred/HundredTable.h"
#include "rooms/hundred/RQ_AllKillRoomInfo.h"
#include "rooms/hundred/TableReadings.h"

namespace hundred {
namespace {

// The name follows from the uid, so player(7) is called "p7"; the money tells two entries of one
// uid apart.
AllKillBankerUint player(int uid, int64_t money = 0) { return {uid, 1, "p" + std::to_string(uid), "", money}; }

TEST(HundredTable, ListsKeepTheirNewestEntriesAndAReturnStartsEmpty) {
  RQ_AllKillRoomInfo& info = *RQ_AllKillRoomInfo::getInstance();
  info.init();
  // The flag carries the round's number, 0 to 72, so the checks can tell which of the 73 entries
  // was dropped.
  for (int round = 0; round < 73; ++round) info.recordAllKillTrend({{round, 0, 0, 0}});
  for (int n = 0; n < 11; ++n) info.recordAllKillMsg({.text = std::to_string(n)});
  ASSERT_EQ(info.getAllKillTrend().size(), 72u);
  // The trend comes newest first: the 73rd round sent is the oldest and is the one left out.
  EXPECT_EQ(info.getAllKillTrend().front().flags[0], 0);
  EXPECT_EQ(info.getAllKillTrend().back().flags[0], 71);
  EXPECT_EQ(info.beadValues(0).front(), 71) << "the plate starts from the last entry, the oldest round kept";
  // An entry has four flags, 0 to 3, so area 4 is out of range and gives an empty list.
  EXPECT_TRUE(info.beadValues(4).empty());
  ASSERT_EQ(info.messages.size(), 10u);
  // Of the lines "0" to "10" the first is dropped to keep ten, while messageCount still counts all
  // eleven.
  EXPECT_EQ(info.messages.front().text, "1");
  EXPECT_EQ(info.messageCount, 11);

  info.bankerQueue = {player(7), player(5), player(7, 9)};
  info.setBanker(player(3));
  info.unseatedCount = 40;
  info.init();
  EXPECT_TRUE(info.getAllKillTrend().empty());
  EXPECT_TRUE(info.messages.empty() && info.bankerQueue.empty() && info.banker.empty());
  EXPECT_EQ(info.messageCount, 0);
  EXPECT_EQ(info.unseatedCount, 40) << "the count stays until the next list of players without a seat";
}

TEST(HundredTable, LeavingTheQueueTakesOnlyTheFirstOwnEntry) {
  HundredTable table;
  table.bankerQueue = {player(7), player(5), player(7, 9)};
  // Uid 8 is not queued, so nothing may change.
  table.removeQueued(8);
  EXPECT_EQ(table.bankerQueue.size(), 3u);
  table.removeQueued(7);
  ASSERT_EQ(table.bankerQueue.size(), 2u);
  EXPECT_EQ(table.bankerQueue[0].uid, 5);
  // The entry left over holds 9, which shows that the earlier of the two entries of uid 7 was
  // taken.
  EXPECT_EQ(table.bankerQueue[1].money, 9);
}

TEST(HundredTable, ABroadcastFliesChipsOnlyForNewTotals) {
  BetMemory memory(kBull);
  EXPECT_TRUE(memory.record(3, 2, 500)) << "a first bet";
  EXPECT_FALSE(memory.record(3, 2, 500)) << "the same total again";
  EXPECT_TRUE(memory.record(3, 2, 1'500)) << "one more bet";
  EXPECT_FALSE(memory.record(3, 1, 0)) << "nothing on an area";
  EXPECT_TRUE(memory.record(10, 3, 100)) << "the user's record is kept too";
  // One step beyond each end: seats run from 0 to 10 and areas from 0 to 3.
  for (auto [seat, area] : {std::pair{11, 0}, {-1, 0}, {0, 4}, {0, -1}}) {
    EXPECT_FALSE(memory.record(seat, area, 100)) << seat << "/" << area;
  }
  memory.clear();
  EXPECT_EQ(memory.total(10, 3), 0) << "every seat starts the betting state afresh";
  // The same total as before the clear counts as new again, so chips fly in the next betting even
  // when a seat repeats its bet.
  EXPECT_TRUE(memory.record(3, 2, 1'500));
}

TEST(BullRules, TableValuesAreReadSafely) {
  // The parse result is dereferenced directly, so only text that parses may be passed in.
  const auto read = [](const char* text) { return *engine::parseJson(text, false); };
  // The table has exactly the asked length: three values are filled up with zeros, seven are cut
  // to five, and null gives five zeros.
  EXPECT_EQ(chipTable(read("[100,1000,5000]"), 5), (std::vector<int64_t>{100, 1'000, 5'000, 0, 0}));
  EXPECT_EQ(chipTable(read("[1,2,3,4,5,6,7]"), 5), (std::vector<int64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(chipTable(read("null"), 5), (std::vector<int64_t>(5, 0)));
  EXPECT_EQ(stakeUnit(read("0")), 1);
  EXPECT_EQ(stakeUnit(read("null")), 1);
  EXPECT_EQ(stakeUnit(read("10")), 10);
  EXPECT_EQ(seatFace(31), seatFace(5));
  EXPECT_EQ(seatFace(22), 0);
  EXPECT_EQ(seatFace(4), 3);
}

}  // namespace
}  // namespace hundred

namespace hundred {
namespace {

TEST(RoomRules, EachNumberOfARoomMeansOneMessageAndFindsItBack) {
  for (const RoomRules* rules : {&kBull, &kDragonTiger}) {
    // Looks up every entry both ways, so a number paired with two kinds, or a kind with two
    // numbers, fails here because a lookup returns only one of them.
    for (const Command& c : rules->commands) {
      EXPECT_EQ(kindOf(*rules, c.cmd), c.kind) << c.cmd;
      EXPECT_EQ(cmdOf(*rules, c.kind), c.cmd) << c.cmd;
    }
  }
  EXPECT_EQ(kindOf(kBull, 3006), Msg::Unknown) << "one room's numbers mean nothing in the other";
  EXPECT_EQ(cmdOf(kBull, Msg::Kicked), 0) << "the bull room has no kick";
  EXPECT_FALSE(carriesGameType(kDragonTiger, Msg::AskTrend));
  EXPECT_TRUE(carriesGameType(kDragonTiger, Msg::Bet));
  EXPECT_TRUE(carriesGameType(kBull, Msg::AskTrend));
}

}  // namespace
}  // namespace hundred
