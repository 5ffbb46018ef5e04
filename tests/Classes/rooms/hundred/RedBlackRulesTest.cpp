/*
 * Checks the pure tables and functions the red-black room is built on: which chip values its five
 * buttons show, which message numbers it speaks, and how button and menu codes map to areas and
 * shared codes. Nothing is launched; other rooms' rules appear beside its own so that one room's
 * numbers are not applied to another.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Json.h"
#include "rooms/hundred/RedBlackCards.h"
#include "rooms/hundred/RedBlackChips.h"
#include "rooms/hundred/RoomRules.h"
#include "rooms/hundred/TableReadings.h"

namespace hundred::red_black {
namespace {

TEST(RedBlackChips, GoldFromTheBetFlagOnShowsTheLargerFiveAndAMissingEntryKeepsTheChip) {
  Json::Value sent;
  for (int64_t chip : {100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000}) sent.append(Json::Int64(chip));
  const std::vector<int64_t> values = chipTable(engine::JsonView(sent), kChipValues);
  EXPECT_EQ(chipOffset(50'000'000, 50'000'000), 1);
  EXPECT_EQ(chipOffset(49'999'999, 50'000'000), 0);
  EXPECT_EQ(buttonChips(values, 0), (std::vector<int64_t>{100, 1'000, 10'000, 100'000, 1'000'000}));
  EXPECT_EQ(buttonChips(values, 1), (std::vector<int64_t>{1'000, 10'000, 100'000, 1'000'000, 10'000'000}));
  EXPECT_EQ(buttonChip(values, 1, 4), 10'000'000);

  // With five values and offset 1, the last button asks for entry 5, which does not exist.
  // buttonChip then returns no value, while buttonChips fills the place with 0 to keep five
  // entries.
  const std::vector<int64_t> short_ = {100, 1'000, 10'000, 100'000, 1'000'000};
  EXPECT_FALSE(buttonChip(short_, 1, 4)) << "the current chip stays";
  EXPECT_EQ(buttonChips(short_, 1).back(), 0);
  EXPECT_FALSE(buttonChip(short_, 0, -1));
}

TEST(RedBlackRules, TheRoomSpeaksItsOwnNumbersWithoutAGameTypeAndIgnoresTheHeartbeat) {
  std::set<int> numbers;
  // Inserting into the set fails for a number seen before. The division keeps the numbers within
  // 6000 to 6099.
  for (const Command& c : kRedBlack.commands) {
    EXPECT_TRUE(numbers.insert(c.cmd).second) << c.cmd << " twice";
    EXPECT_EQ(c.cmd / 100, 60) << c.cmd;
    EXPECT_FALSE(carriesGameType(kRedBlack, c.kind)) << c.cmd;
  }
  EXPECT_EQ(kindOf(kRedBlack, -1), Msg::Unknown);
  EXPECT_EQ(kindOf(kRedBlack, 6023), Msg::Unknown) << "the magic face's reply is read by nothing";
  // A message kind this room does not have is answered with the number 0.
  EXPECT_EQ(cmdOf(kRedBlack, Msg::MoneyRefreshed), 0);
  EXPECT_EQ(cmdOf(kRedBlack, Msg::RedPacket), 0);
}

TEST(RedBlackRules, AreaButtonsOutOfTheAreasOrderBetOnTheirOwnArea) {
  struct Row {
    const RoomRules& rules;
    int code;
    int area;
  };
  const Row rows[] = {{kRedBlack, 8, kRed}, {kRedBlack, 6, kBlack}, {kRedBlack, 7, kLucky}, {kRedBlack, 1, -1},
                      {kRedBlack, 0, -1},   {kBull, 4, 0},          {kBull, 7, 3},          {kBull, 8, -1},
                      {kDragonTiger, 4, 0}, {kDragonTiger, 7, -1}};
  for (const Row& row : rows) {
    EXPECT_EQ(areaOfBarCode(row.rules, row.code), row.area) << row.code;
    // The way back is only tested for real areas, because several codes share the result -1.
    if (row.area >= 0) EXPECT_EQ(barCodeOfArea(row.rules, row.area), row.code);
  }
}

TEST(RedBlackRules, ItsMenuRowsStandForTheSharedCodes) {
  // The same row number can mean different things per room, so the translation needs the rules.
  // Codes without an entry of their own pass through unchanged.
  EXPECT_EQ(menuCodeOf(kRedBlack, 24), kMenuBetReward) << "the jackpot, not the games' help";
  EXPECT_EQ(menuCodeOf(kRedBlack, 31), kMenuWinners);
  EXPECT_EQ(menuCodeOf(kRedBlack, kMenuLeave), kMenuLeave);
  EXPECT_EQ(menuCodeOf(kRedBlack, kMenuGameHelp), kMenuGameHelp);
  EXPECT_EQ(menuCodeOf(kBull, kMenuHelp), kMenuHelp);
}

}  // namespace
}  // namespace hundred::red_black
