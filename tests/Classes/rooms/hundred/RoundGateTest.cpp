/*
 * Drives the decisions that gate a round without a table or a scene. One RoundFlags object carries
 * the shared state: enterState or joinState changes it first, and the tap rule reads it
 * afterwards. The banker rules run apart from those flags, as each call takes a BankerState and
 * returns the next one with the notice to announce.
 */
#include <gtest/gtest.h>

#include "rooms/hundred/RoundGate.h"

namespace hundred {
namespace {

TEST(RoundGate, AnAreaTapBetsOnlyWhenTheRoundAllowsIt) {
  struct Case {
    const char* what;
    int state;
    bool resultShown;
    bool banker;
    int64_t gold;
    AreaTap tap;
  };
  const Case cases[] = {
      {"betting", 1, true, false, 5'000, AreaTap::Send},
      {"resting", 3, true, false, 5'000, AreaTap::RestToast},
      {"settling", 2, true, false, 5'000, AreaTap::RestToast},
      {"the last hands still turn", 1, false, false, 5'000, AreaTap::Ignored},
      {"the banker", 1, true, true, 5'000, AreaTap::Ignored},
      {"below the smallest chip", 1, true, false, 99, AreaTap::SendShortOfGold},
  };
  for (const Case& c : cases) {
    RoundFlags flags{.resultShown = c.resultShown, .banker = c.banker};
    // Each row passes through the rest first, so the betting rows start from a round that has
    // ended and not from fresh flags. The resting row enters 3 twice and must still give
    // RestToast.
    enterState(flags, 3);
    enterState(flags, c.state);
    // The smallest chip is 100 here, so 99 gold is one short and 5'000 is ample.
    EXPECT_EQ(tapArea(flags, c.gold, 100), c.tap) << c.what;
  }
}

TEST(RoundGate, SomeRoomsRestWheneverNoTimeIsLeft) {
  EXPECT_EQ(stateOf(kDragonTiger, 1, 0), 3);
  EXPECT_EQ(stateOf(kDragonTiger, 2, 0), 3);
  EXPECT_EQ(stateOf(kDragonTiger, 1, 12), 1);
  EXPECT_EQ(stateOf(kBull, 1, 0), 1);
}

TEST(RoundGate, JoiningInTheRestFindsTheRoundRunningAsTheTableSays) {
  RoundFlags joined;
  joinState(joined, 3);
  EXPECT_TRUE(joined.running);
  EXPECT_FALSE(joined.bettingOpen);
  RoundFlags told;
  enterState(told, 1);
  enterState(told, 3);
  EXPECT_FALSE(told.running) << "the round-state message ends the round at the rest";
  // The same flags are joined again: state 0 has to clear the running that joining at 3 had set.
  joinState(joined, 0);
  EXPECT_FALSE(joined.running);
}

TEST(RoundGate, TheTrendIsNotAskedTwiceWhileTheResultShows) {
  EXPECT_TRUE(asksTrend({.resultShown = false}, false));
  EXPECT_FALSE(asksTrend({.resultShown = false}, true));
  EXPECT_TRUE(asksTrend({.resultShown = true}, true));
}

TEST(RoundGate, TheLoudspeakerHearsOfTheUsersBank) {
  const BankerChange asked = leaveAnswered(BankerState::Banker, 1);
  EXPECT_EQ(asked.state, BankerState::Leaving);
  EXPECT_EQ(asked.notice, BankNotice::None);
  // The state from the leave answer is fed in here. Only Leaving turns another player's taking the
  // bank into LeftBank; from None the same call stays silent.
  EXPECT_EQ(bankerChanged(asked.state, false).notice, BankNotice::LeftBank) << "another takes the seat he left";
  EXPECT_EQ(bankerChanged(BankerState::None, false).notice, BankNotice::None) << "another banker, nothing asked";
  const BankerChange own = bankerChanged(BankerState::None, true);
  EXPECT_EQ(own.state, BankerState::Banker);
  EXPECT_EQ(own.notice, BankNotice::BecameBanker);
  EXPECT_EQ(leaveAnswered(BankerState::None, 0).notice, BankNotice::LeftBank) << "he left the queue";
  EXPECT_EQ(leaveAnswered(BankerState::None, 7).notice, BankNotice::None);
}

}  // namespace
}  // namespace hundred
