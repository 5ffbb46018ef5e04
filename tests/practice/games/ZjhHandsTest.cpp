#include <gtest/gtest.h>

#include <map>

#include "practice/games/zjh/ZjhHands.h"

namespace practice::zjh {
namespace {

TEST(ZjhHands, EveryThreeCardHandFallsIntoItsKind) {
  const std::vector<Card> deck = fullDeck();
  std::map<HandType, int> counts;
  for (std::size_t a = 0; a < deck.size(); ++a) {
    for (std::size_t b = a + 1; b < deck.size(); ++b) {
      for (std::size_t c = b + 1; c < deck.size(); ++c) ++counts[handType({deck[a], deck[b], deck[c]})];
    }
  }
  EXPECT_EQ(counts[HandType::Trips], 52);
  EXPECT_EQ(counts[HandType::StraightFlush], 48);
  EXPECT_EQ(counts[HandType::Flush], 1'096);
  EXPECT_EQ(counts[HandType::Straight], 720);
  EXPECT_EQ(counts[HandType::Pair], 3'744);
  EXPECT_EQ(counts[HandType::HighCard], 16'440);
}

// Suits: 0 diamonds, 1 clubs, 2 hearts, 3 spades; ranks A = 1 to K = 13.
Hand hand(std::initializer_list<std::pair<int, int>> cards) {
  Hand h{};
  int i = 0;
  for (auto [suit, rank] : cards) h[i++] = makeCard(suit, rank);
  return h;
}

struct Order {
  const char* what;
  Hand stronger;
  Hand weaker;
};

TEST(ZjhHands, StrongerHandsWinAndSuitsNeverDecide) {
  const Order orders[] = {
      {"twos beat a straight flush", hand({{0, 2}, {1, 2}, {2, 2}}), hand({{3, 12}, {3, 13}, {3, 1}})},
      {"aces beat kings", hand({{0, 1}, {1, 1}, {2, 1}}), hand({{0, 13}, {1, 13}, {2, 13}})},
      {"Q-K-A is the highest straight", hand({{0, 12}, {1, 13}, {2, 1}}), hand({{0, 11}, {1, 12}, {2, 13}})},
      {"A-2-3 is the lowest straight", hand({{0, 2}, {1, 3}, {2, 4}}), hand({{0, 1}, {1, 2}, {2, 3}})},
      {"a flush beats a straight", hand({{2, 2}, {2, 5}, {2, 9}}), hand({{0, 12}, {1, 13}, {2, 1}})},
      {"flushes by their highest card", hand({{1, 1}, {1, 13}, {1, 10}}), hand({{2, 1}, {2, 12}, {2, 11}})},
      {"a pair by its pair first", hand({{0, 1}, {1, 1}, {2, 2}}), hand({{0, 13}, {1, 13}, {2, 1}})},
      {"then by its odd card", hand({{0, 9}, {1, 9}, {2, 8}}), hand({{2, 9}, {3, 9}, {1, 7}})},
      {"a pair beats A-K-J", hand({{0, 2}, {1, 2}, {2, 3}}), hand({{0, 1}, {1, 13}, {2, 11}})},
      {"high cards one after another", hand({{0, 1}, {1, 12}, {2, 3}}), hand({{0, 1}, {1, 11}, {2, 10}})},
  };
  for (const Order& order : orders) EXPECT_GT(handStrength(order.stronger), handStrength(order.weaker)) << order.what;
  EXPECT_EQ(handStrength(hand({{0, 1}, {1, 12}, {2, 3}})), handStrength(hand({{3, 1}, {2, 12}, {1, 3}})))
      << "the same ranks in other suits are equal";
}

}  // namespace
}  // namespace practice::zjh
