/*
 * Tests hand evaluation from single functions up to the data managers that hold a table's hands
 * and flags. Small tables fix the type of a lifted hand and the best triple, then a sweep over the
 * whole deck compares bestType with the practice server's reading. For that sweep the program
 * replaces the global allocation functions with counting ones, which affects everything linked
 * into it. The manager tests call init before anything else and then follow the flags from
 * choosing cards to judging them.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "practice/games/niuniu/NiuNiuHands.h"
#include "rooms/niuniu/NiuNiuHands.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"

// The thread sanitizer's runtime brings its own global allocation functions, which cannot be replaced beside it.
#if defined(__SANITIZE_THREAD__)
#define CARDHALL_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
// Clang reports the sanitizer through __has_feature and GCC through its own macro. The test is
// nested because a compiler without __has_feature could not parse the call, even behind a
// defined() on the same line.
#define CARDHALL_THREAD_SANITIZER 1
#endif
#endif

namespace {
/// Every allocation of this test program, so that a test can tell whether a stretch of code made one.
std::atomic<int64_t> allocations{0};
#ifdef CARDHALL_THREAD_SANITIZER
// Nothing is counted in this build, so a count of zero would prove nothing; the deck test stops
// before its allocation checks.
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
#endif
}  // namespace

#ifndef CARDHALL_THREAD_SANITIZER

void* operator new(std::size_t size) {
  // Relaxed order is enough, since the counter guards no other data and only its value matters.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for zero bytes, but operator new has to return a usable pointer, so one
  // byte is requested instead.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
// Forwarding lets the plain form do the counting, so an array allocation counts once and not
// twice.
void* operator new[](std::size_t size) { return ::operator new(size); }
// The library's temporary buffers ask for memory without exceptions: they must come from the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // A failed malloc passes its null on to the caller, because this form reports failure by null
  // and must not throw.
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
// Every delete form ends in std::free, because every block above comes from std::malloc. Leaving
// one form to the library could hand such a block to a different heap.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
// The size passed by the sized forms is not needed, as free finds the block from its address.
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
#endif

namespace niuniu {
namespace {

// These ranks count 10 in a sum but remain distinct for the bomb and the five flower.
constexpr int J = 11, Q = 12, K = 13;

/// Ranks in suits that cycle, so that no test leans on a suit.
std::vector<int> cards(std::initializer_list<int> ranks) {
  std::vector<int> hand;
  int suit = 0;
  // The shift binds tighter than the or, so the suit lands above the low four bits: ranks 7 and 3
  // become 0x07 and 0x13. The fifth card is back in suit 0.
  for (int rank : ranks) hand.push_back((suit++ % 4) << 4 | rank);
  return hand;
}

struct TypeCase {
  const char* what;
  std::vector<int> hand;
  std::vector<int> lifted;
  Variant variant;
  int type;
};

TEST(NiuNiuHands, TheTypeOfALiftedHand) {
  const std::vector<int> three{1, 1, 1, 0, 0};
  // The bull 1 row lifts 5 + 5 + 10 = 20 and leaves 6 + 5 = 11, hence 1 and type 13. The classic
  // room wants at least three lifted cards, so 10 and J alone give no bull. With nothing lifted
  // the crazy room takes the whole hand: 7 + 3 + 10 + 5 + 4 = 29 gives bull 9. A bomb or five
  // small counts whatever the lifted cards sum to.
  const std::vector<TypeCase> cases{
      {"five small, ranks sum to ten", cards({1, 1, 2, 2, 4}), three, Variant::Classic, kFiveSmall},
      {"five small before the bomb", cards({1, 1, 1, 1, 2}), three, Variant::Classic, kFiveSmall},
      {"five flower before the bomb", cards({K, K, K, K, Q}), three, Variant::Classic, kFiveFlower},
      {"the bomb, its low card last", cards({3, 3, 3, 3, 1}), three, Variant::Classic, kBomb},
      {"the bomb, its low card first", cards({2, 9, 9, 9, 9}), {0, 0, 1, 1, 1}, Variant::Classic, kBomb},
      {"tens are no flower", cards({10, J, Q, K, 10}), three, Variant::Classic, kBullBull},
      {"bull 9", cards({7, 3, K, 5, 4}), three, Variant::Classic, kBullNine},
      {"bull 1", cards({5, 5, K, 6, 5}), three, Variant::Classic, 13},
      {"three cards that are no bull", cards({7, 3, 5, K, 4}), three, Variant::Classic, kNoBull},
      {"four lifted, the fifth a ten", cards({7, 3, K, 10, 10}), {1, 1, 1, 1, 0}, Variant::Classic, kBullBull},
      {"two lifted in the classic room", cards({10, J, Q, K, 10}), {1, 1, 0, 0, 0}, Variant::Classic, kNoBull},
      {"crazy, nothing lifted", cards({7, 3, K, 5, 4}), {}, Variant::Crazy, kBullNine},
      {"crazy, nothing lifted, total a ten", cards({7, 3, K, 5, 5}), {}, Variant::Crazy, kBullBull},
      {"crazy, one card that makes no ten", cards({7, 3, K, 5, 4}), {1, 0, 0, 0, 0}, Variant::Crazy, kNoBull},
      {"flags not set yet count as 0", cards({10, J, Q, K, 10}), {1, 1, 1}, Variant::Classic, kBullBull},
      {"a short hand holds no bull", cards({1, 1, 1, 1}), three, Variant::Classic, kNoBull},
      {"a short hand in the crazy room", cards({K, K, K}), {}, Variant::Crazy, kNoBull},
  };
  for (const TypeCase& c : cases) EXPECT_EQ(handType(c.hand, c.lifted, c.variant), c.type) << c.what;
}

// The triple holds indices into the hand, not ranks, and is empty when the hand has none.
struct BestCase {
  const char* what;
  std::vector<int> hand;
  std::optional<Triple> triple;
  int type;
};

TEST(NiuNiuHands, TheBestBullIsTheFirstTripleInIndexOrder) {
  // In the later-triple row no triple with index 0 reaches a multiple of ten. {1, 2, 3} makes 10 +
  // 2 + 8 = 20 and comes before {2, 3, 4}, which also makes 20. The rest, 5 + 10, leaves 5 and
  // type 9, so a better bull has the lower number.
  const std::vector<BestCase> cases{
      {"five small takes the first three", cards({1, 1, 2, 2, 4}), Triple{0, 1, 2}, kFiveSmall},
      {"ranks summing to eleven are no five small", cards({1, 2, 2, 2, 4}), std::nullopt, kNoBull},
      {"bull-bull", cards({10, J, Q, K, 10}), Triple{0, 1, 2}, kBullBull},
      {"bull 9", cards({7, 3, K, 5, 4}), Triple{0, 1, 2}, kBullNine},
      {"a later triple", cards({5, K, 2, 8, 10}), Triple{1, 2, 3}, 9},
      {"no triple", cards({9, 8, 6, 4, 2}), std::nullopt, kNoBull},
      {"a short hand", cards({K, K, K, K}), std::nullopt, kNoBull},
  };
  for (const BestCase& c : cases) {
    EXPECT_EQ(bestTriple(c.hand), c.triple) << c.what;
    EXPECT_EQ(bestType(c.hand), c.type) << c.what;
  }
}

TEST(NiuNiuHands, AnOpenedHandShowsItsBullFirst) {
  std::vector<int> hand = cards({5, K, 2, 8, 10});
  const std::vector<int> dealt = hand;
  // This hand is known to have a triple, so the optional may be dereferenced. The bull's cards
  // move to the front and the other two follow, both groups in their dealt order.
  layOutBull(hand, *bestTriple(hand));
  EXPECT_EQ(hand, (std::vector<int>{dealt[1], dealt[2], dealt[3], dealt[0], dealt[4]}));

  // A bomb and a five flower keep their order; a short hand is left alone.
  for (std::vector<int> kept : {cards({3, 3, 3, 3, 1}), cards({K, J, Q, J, K}), cards({5, K, 2, 8})}) {
    const std::vector<int> before = kept;
    // The short hand has no triple, so it gets one that would move its first card if applied. An
    // unchanged hand then shows that layOutBull itself declined.
    layOutBull(kept, bestTriple(kept).value_or(Triple{1, 2, 3}));
    EXPECT_EQ(kept, before);
  }
}

/// The types over the whole deck, hand by hand the same as the practice server's own reading, and not one
/// allocation on the way.
TEST(NiuNiuHands, EveryHandOfTheDeck) {
  std::vector<int> deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(suit << 4 | rank);
  }
  // The type is the index, so it must stay within 0 to 14; no hand has type 0.
  std::array<int64_t, 15> counts{};
  // A fixed array is refilled for each hand, so the loop itself adds nothing to the allocation
  // count.
  std::array<int, kHandCards> hand{};
  int64_t disagreements = 0;
  int64_t allocated = 0;
  // Strictly rising indices visit each set of five cards once, 2,598,960 hands in all, and in deck
  // order only.
  for (int a = 0; a < 52; ++a) {
    for (int b = a + 1; b < 52; ++b) {
      for (int c = b + 1; c < 52; ++c) {
        for (int d = c + 1; d < 52; ++d) {
          for (int e = d + 1; e < 52; ++e) {
            hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
            // The two readings enclose bestType alone, so whatever the practice server's handType
            // allocates is not charged to it.
            const int64_t before = allocations.load(std::memory_order_relaxed);
            const int type = bestType(hand);
            allocated += allocations.load(std::memory_order_relaxed) - before;
            ++counts[type];
            disagreements += type != practice::niuniu::handType(hand) ? 1 : 0;
          }
        }
      }
    }
  }
  // The entries add up to 2,598,960, the number of hands visited; a change that moves hands
  // between types has to keep that sum.
  const std::array<int64_t, 15> expected{0,       776,     792,     584,     190'976, 171'288, 168'072, 171'288,
                                         168'072, 177'408, 168'072, 171'288, 168'072, 171'288, 870'984};
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(disagreements, 0);
  if (!kCountsAllocations) return;
  EXPECT_EQ(allocated, 0);
  // The counter sees the allocations it is meant to catch.
  const int64_t before = allocations.load();
  // Building a vector from a range of known length takes one block, so the counter must rise by
  // exactly one.
  std::vector<int> copy(hand.begin(), hand.end());
  EXPECT_EQ(allocations.load() - before, 1);
}

TEST(NiuNiuDataManager, SelectionAndLayOutOfTheOwnHand) {
  RQ_NiuNiuDataManager* table = RQ_NiuNiuDataManager::getInstance();
  table->init();
  EXPECT_EQ(table->GetCardType(0), kNoBull) << "no hand and no flags yet";
  table->hands[0] = cards({7, 3, K, 5, 4});
  table->chooseBestCard();
  // chosenCards lists the triple's indices and selection has one flag per card. The type is read
  // from those flags: 7 + 3 + 10 = 20 is lifted, and 5 + 4 gives bull 9.
  EXPECT_EQ(table->chosenCards, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(table->selection, (std::vector<int>{1, 1, 1, 0, 0}));
  EXPECT_EQ(table->GetCardType(0), kBullNine);

  // This hand has no triple, so choosing again must also clear the choice left by the hand before.
  table->hands[0] = cards({9, 8, 6, 4, 2});
  table->chooseBestCard();
  EXPECT_TRUE(table->chosenCards.empty());
  EXPECT_EQ(table->getSelectedCardCount(), 0);

  table->hands[2] = cards({5, K, 2, 8, 10});
  // Laying out another seat's hand writes the same selection that the own hand uses, so a choice
  // made earlier for seat 0 does not survive this call.
  table->sortPlayerCardByNiuNiu(2);
  std::vector<int> ranks;
  for (int card : table->hands[2]) ranks.push_back(rankOf(card));
  EXPECT_EQ(ranks, (std::vector<int>{K, 2, 8, 5, 10}));
  EXPECT_EQ(table->selection, (std::vector<int>{0, 1, 1, 1, 0})) << "the flags keep the triple's old indices";
}

TEST(NiuNiuDataManager, CrazyTableJudgesWithoutTheThreeCardGate) {
  RQ_FKDNDataManager* table = RQ_FKDNDataManager::getInstance();
  table->init();
  // The whole hand makes 7 + 3 + 10 + 5 + 5 = 30, which the crazy table judges with nothing
  // lifted.
  table->hands[0] = cards({7, 3, K, 5, 5});
  table->resetCardState();
  EXPECT_EQ(table->GetCardType(0), kBullBull);

  RQ_NiuNiuDataManager* classic = RQ_NiuNiuDataManager::getInstance();
  classic->init();
  // The same cards hold a bull, but the classic table reports one only once enough cards are
  // lifted.
  classic->hands[0] = table->hands[0];
  classic->resetCardState();
  EXPECT_EQ(classic->GetCardType(0), kNoBull);
}

TEST(NiuNiuDataManager, ChatLinesAndCountdown) {
  RQ_NiuNiuDataManager* table = RQ_NiuNiuDataManager::getInstance();
  table->init();
  for (int i = 1; i <= 11; ++i) table->addChatRecord(std::to_string(i));
  // An assertion stops the test here, since front and back are undefined on an empty container.
  // The eleventh line goes in first and pushes out "1".
  ASSERT_EQ(table->chatRecords.size(), 10u);
  EXPECT_EQ(table->chatRecords.front(), "11");
  EXPECT_EQ(table->chatRecords.back(), "2");

  table->changeGameStateAndTime(2, 1);
  // The time starts at 1, so the second call finds it at 0 already and must not take it below.
  table->updateGameCdTime();
  table->updateGameCdTime();
  EXPECT_EQ(table->countdown, 0);
  EXPECT_TRUE(table->betAllowed(0)) << "a state not sent yet reads as 0";
  // An entry other than 0 bars its multiple. Index 5 is barred too although its entry is missing,
  // so the range check has to come before the rule that a missing state reads as 0.
  table->betStates = {0, 1};
  EXPECT_FALSE(table->betAllowed(1));
  EXPECT_FALSE(table->betAllowed(5)) << "no sixth multiple";
}

}  // namespace
}  // namespace niuniu
