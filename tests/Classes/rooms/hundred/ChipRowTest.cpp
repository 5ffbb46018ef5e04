/*
 * Checks the rules for a row of betting chips as plain functions on a ChipRow value, without
 * widgets. refreshChips takes the gold and the multiple, updates the selection inside the row and
 * returns what is enabled and which selections to report. lowerChip looks for the next affordable
 * chip further down, and startingChips picks the set of chips by gold.
 */
#include <gtest/gtest.h>

#include "rooms/hundred/ChipRow.h"

namespace hundred {
namespace {

const std::vector<int64_t> kChips{100, 1'000, 10'000, 100'000, 1'000'000};

// By default a chip needs its value times the multiple, here 5. With 60,000 gold the 10,000 chip
// needs 50,000 and passes, while the 100,000 chip needs 500,000 and fails, so three are enabled.
// With 400 even the smallest chip fails, as it needs 500, and the selection falls to 0; with 90,
// less than the chip's own value, the selection is left alone.
TEST(ChipRow, TheGoldDecidesWhichChipsCanBeTapped) {
  struct Case {
    const char* what;
    int64_t gold;
    int selected;
    bool userChose;
    int enabled;
    int nowSelected;
    std::vector<int> reported;
  };
  const Case cases[] = {
      {"the highest affordable is chosen for him", 60'000, 0, false, 3, 2, {2}},
      {"too poor for any chip", 400, 3, false, 0, 0, {0}},
      {"his own choice stays while he can afford it", 60'000, 1, true, 3, 1, {}},
      {"his choice steps down to what he can afford", 4'000'000, 4, true, 4, 3, {3}},
      {"steps down past what he cannot afford either", 60'000, 4, true, 3, 2, {2}},
      {"below the smallest chip nothing moves", 90, 4, true, 0, 4, {}},
  };
  for (const Case& c : cases) {
    // refreshChips changes the row, so each case starts from a new one.
    ChipRow row{kChips, c.selected, c.userChose};
    const ChipRefresh refresh = refreshChips(row, c.gold, 5, true);
    EXPECT_EQ(refresh.enabled, c.enabled) << c.what;
    EXPECT_EQ(row.selected, c.nowSelected) << c.what;
    // A step down over several chips is reported once, with the final chip: from 4 to 2 gives {2},
    // not {3, 2}. An unchanged selection reports nothing.
    EXPECT_EQ(refresh.reported, c.reported) << c.what;
    EXPECT_EQ(refresh.repeatEnabled, c.enabled > 0) << c.what;
  }
}

TEST(ChipRow, ARoomOfPlainChipsKeepsAChoiceItCannotAfford) {
  // The red-black row: a chip needs its own value only, and the user's choice stays lit when his gold falls.
  const ChipRule plain{.timesMultiple = false, .stepsDown = false};
  ChipRow row{kChips, 4, true};
  ChipRefresh refresh = refreshChips(row, 60'000, 5, true, plain);
  EXPECT_EQ(refresh.enabled, 3) << "60,000 covers 10,000 once, whatever the multiple";
  EXPECT_EQ(row.selected, 4);
  EXPECT_TRUE(row.userChose);
  EXPECT_TRUE(refresh.reported.empty());
  ChipRow chosenFor{kChips, 0, false};
  refresh = refreshChips(chosenFor, 60'000, 5, true, plain);
  EXPECT_EQ(refresh.reported, std::vector<int>{2});
  // The search starts below the given chip and skips 3, since 100,000 is more than 60,000 even
  // without the multiple.
  EXPECT_EQ(lowerChip(row, 4, 60'000, 5, plain), 2);
  EXPECT_EQ(lowerChip(row, 0, 60'000, 5), -1) << "nothing below chip 0";
}

TEST(ChipRow, RichPlayersStartWithLargerChips) {
  // The limit is inclusive: exactly 50,000,000 already gives the larger set.
  EXPECT_EQ(startingChips(49'999'999).front(), 100);
  EXPECT_EQ(startingChips(50'000'000).front(), 1'000);
  ChipRow none;
  EXPECT_EQ(refreshChips(none, 1'000'000, 5, true).enabled, 0) << "no chips before the table names them";
}

}  // namespace
}  // namespace hundred
