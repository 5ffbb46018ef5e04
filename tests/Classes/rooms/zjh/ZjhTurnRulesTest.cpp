/*
 * Checks which play buttons a player gets on a turn, which opponents a compare or an all-in may
 * pick, and how seats map to table positions. The button test is a table: a row starts from the
 * same ownTurn() facts, changes at most two of them and goes through turnButtons, and the result
 * is compared button by button as text. The other two tests call their functions directly on fixed
 * seats. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "rooms/common/SeatMap.h"
#include "rooms/zjh/ZjhTurnRules.h"

namespace zjh {
namespace {

// The baseline that the rows vary. Its stake of 2'000 is below the top chip of 5'000 and its round
// is early, so call and raise are both on; a change here shifts the expectation of rows that do
// not override the field.
TurnFacts ownTurn() {
  TurnFacts f;
  f.ownTurn = true;
  f.betting = true;
  f.lookFlag = 1;
  f.round = 2;
  f.currentBet = 2'000;
  f.topChip = 5'000;
  f.money = 100'000;
  return f;
}

struct Case {
  const char* what;
  TurnFacts facts;
  PlayButtons expected;
};

// Keeps the three states of a button apart: an empty optional reads "kept", which differs from
// "off". Comparing words also makes a failed expectation readable.
std::string shown(const std::optional<bool>& b) { return b ? (*b ? "on" : "off") : "kept"; }

TEST(ZjhTurnRules, TheTurnDecidesThePlayButtons) {
  auto with = [](auto change) {
    TurnFacts f = ownTurn();
    change(f);
    return f;
  };
  // The expected values stand in the order fold, look, compare, all-in, call, raise, free raise.
  const Case cases[] = {
      {"his turn: everything but compare and all-in", ownTurn(), {true, true, false, false, true, true, false}},
      {"the single bet at the top chip: no raise",
       with([](TurnFacts& f) { f.currentBet = 5'000; }),
       {true, true, false, false, true, false, false}},
      {"the last round: no call, no raise",
       with([](TurnFacts& f) { f.round = 19; }),
       {true, true, false, false, false, false, false}},
      {"a seen player short of the double stake may compare",
       with([](TurnFacts& f) {
         // Twice the baseline stake of 2'000 is 4'000, so 3'000 falls short of it.
         f.seen = true;
         f.money = 3'000;
       }),
       {true, false, true, false, true, true, false}},
      {"somebody all in: answer, look or fold",
       with([](TurnFacts& f) {
         f.allInMode = true;
         f.allInFlag = 1;
       }),
       {true, true, false, true, false, false, false}},
      {"follow to the end plays the turn: nothing offered",
       with([](TurnFacts& f) {
         f.autoCall = true;
         f.compareFlag = 1;
       }),
       {std::nullopt, false, false, false, false, false, false}},
      {"another's turn in a friend room: only fold",
       with([](TurnFacts& f) {
         f.ownTurn = false;
         f.friendRoom = true;
       }),
       {true, false, false, false, false, false, std::nullopt}},
  };
  for (const Case& c : cases) {
    const PlayButtons b = turnButtons(c.facts);
    const PlayButtons& e = c.expected;
    EXPECT_EQ(shown(b.fold), shown(e.fold)) << c.what << ": fold";
    EXPECT_EQ(shown(b.look), shown(e.look)) << c.what << ": look";
    EXPECT_EQ(shown(b.compare), shown(e.compare)) << c.what << ": compare";
    EXPECT_EQ(shown(b.allIn), shown(e.allIn)) << c.what << ": all-in";
    EXPECT_EQ(shown(b.call), shown(e.call)) << c.what << ": call";
    EXPECT_EQ(shown(b.raise), shown(e.raise)) << c.what << ": raise";
    EXPECT_EQ(shown(b.freeRaise), shown(e.freeRaise)) << c.what << ": free raise";
  }
}

TEST(ZjhTurnRules, CompareAndAllInPickTheOthersStillIn) {
  const std::vector<SeatInPlay> seats = {
      {0, true, 0, 50'000}, {3, true, 0, 8'000}, {1, false, 0, 90'000}, {2, true, 4, 20'000}, {4, true, 2, 30'000}};
  // Position 1 is out of the hand, and position 2 is spared with a third value of 4 against the 3
  // passed in, while position 4 with a value of 2 stays. Position 0 is the player himself.
  EXPECT_EQ(compareCandidates(seats, 3), (std::vector<int>{3, 4})) << "folded and protected seats are spared";
  ASSERT_TRUE(firstOpponent(seats));
  // Position 3 comes earlier in the vector, so this fails if list order decides instead of
  // position.
  EXPECT_EQ(firstOpponent(seats)->position, 2) << "the first still in, counted from position 1";
}

TEST(SeatMap, TheOwnSeatIsAlwaysPositionZero) {
  const std::pair<int, int> seatToPosition[] = {{3, 0}, {4, 1}, {0, 2}, {1, 3}, {2, 4}};
  for (auto [seat, position] : seatToPosition) {
    // With the own seat at 3 of five, positions count on from it and wrap: seat 4 is position 1
    // and seat 0 is position 2. The second check proves that seatAt undoes positionOf.
    EXPECT_EQ(rooms::positionOf(seat, 3), position);
    EXPECT_EQ(rooms::seatAt(position, 3), seat);
  }
}

}  // namespace
}  // namespace zjh
