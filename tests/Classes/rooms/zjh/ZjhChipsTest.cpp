/*
 * Checks how a stake becomes chips to draw: the split into denominations, the size of the label
 * and the picture of each chip. These are plain functions, fed with tables of cases and one set of
 * room chips.
 */
#include <gtest/gtest.h>

#include "rooms/zjh/ZjhChips.h"

namespace zjh {
namespace {

constexpr std::array<int, 5> kRoomChips{100, 500, 1'000, 2'500, 5'000};

// One case: the stake and the expected chips, where counts[i] belongs to amounts[i] and what is
// printed on a failure.
struct Split {
  const char* what;
  int64_t amount;
  std::vector<int64_t> amounts;
  std::vector<int64_t> counts;
};

TEST(ZjhChips, AStakeIsDrawnWithTheFewestChips) {
  const Split cases[] = {
      {"neither ante nor room chip; the 50 left is not drawn", 2'350, {2'000, 300}, {1, 1}},
      {"the largest denomination twice", 1'800'000'000, {900'000'000}, {2}},
      {"a stake beyond any table is a stack of the largest", INT64_MAX, {900'000'000}, {kMostOfOneChip}},
      {"a room chip is one chip of its own value", 2'500, {2'500}, {1}},
      {"the ante is one chip", 150, {150}, {1}},
      {"below a hundred nothing", 99, {}, {}},
      {"nothing for nothing", 0, {}, {}},
  };
  for (const Split& c : cases) {
    // The ante is 150 throughout. A stake equal to it or to a room chip stays whole: 2,500 is one
    // chip, not 2,000 and 500.
    const ChipSplit split = splitIntoChips(c.amount, 150, kRoomChips, chipDenominations());
    EXPECT_EQ(split.amounts, c.amounts) << c.what;
    EXPECT_EQ(split.counts, c.counts) << c.what;
  }
  EXPECT_EQ(chipDenominations().size(), 63u);
}

TEST(ZjhChips, RoundAmountsAreWrittenLarger) {
  const std::pair<int64_t, float> cases[] = {
      {-5, 1.3f},      {999, 1.3f},       {5'000, 1.1f},     {50'000, 1.3f},      {55'000, 0.9f},     {300'000, 1.1f},
      {350'000, 0.7f}, {2'000'000, 0.8f}, {2'500'000, 0.6f}, {200'000'000, 1.1f}, {205'000'000, 0.7f}};
  for (auto [amount, scale] : cases) EXPECT_FLOAT_EQ(chipLabelScale(amount), scale) << amount;
}

TEST(ZjhChips, TheChipPictureFollowsTheRaiseLevels) {
  EXPECT_EQ(chipPicture(5'000, kRoomChips), 1);
  // 2,600 matches no level and takes the picture of the highest one it reaches, 2,500; pictures
  // count down from the largest level.
  EXPECT_EQ(chipPicture(2'600, kRoomChips), 2);
  EXPECT_EQ(chipPicture(100, kRoomChips), 5);
  EXPECT_EQ(chipPicture(100, {0, 0, 0, 0, 0}), 1) << "levels of nothing: every chip the first";
}

}  // namespace
}  // namespace zjh
