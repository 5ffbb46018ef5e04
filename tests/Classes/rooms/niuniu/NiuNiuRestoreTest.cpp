/*
 * Feeds hand-built table information messages to planRestore and checks the RestorePlan that comes
 * back, with no scene or server involved. The two builders make the players' entries and the
 * message around them, while a HeldTable tells the planner what the scene already knew: its seat,
 * its bet, and whether this is a resync. The tests then read the plan's state, countdown and
 * ordered steps. Seats are the server's numbers, but the steps name positions counted from the own
 * seat.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rooms/niuniu/NiuNiuRestore.h"

namespace niuniu {
namespace {

// The other entries use uids 8 and 9, so an entry is the user's own only if it carries this one.
constexpr int kOwnUid = 500;
/// A scene at seat 0 that has sent no bet.
constexpr HeldTable kNoBetSent{.ownBetMultiple = -1};

// The defaults describe a player taking part; the watcher test passes 0 for both action and
// betting instead.
Json::Value entry(int seat, int uid, int action, int betting = 1) {
  Json::Value p(Json::objectValue);
  p["seatid"] = seat;
  p["uid"] = uid;
  p["action"] = action;
  p["betting"] = betting;
  p["qiangzhuang"] = -1;
  p["playerpower"] = -1;
  return p;
}

Json::Value table(std::initializer_list<Json::Value> players, int dealer = -1) {
  Json::Value info(Json::objectValue);
  info["cmd"] = 4006;
  info["state"] = 0;
  info["dealer"] = dealer;
  info["players"] = Json::Value(Json::arrayValue);
  for (const Json::Value& p : players) info["players"].append(p);
  return info;
}

// Positions count round the five seats from the own one: seat 1 seen from seat 3 is (1 - 3 + 5) %
// 5 = 3.
bool has(const RestorePlan& plan, RestoreOp op, int position) {
  return std::any_of(plan.steps.begin(), plan.steps.end(),
                     [&](const RestoreStep& s) { return s.op == op && s.position == position; });
}

TEST(NiuNiuRestore, TheLastPhaseInTheListIsTheTables) {
  // The first entry says phase 2 and the last says 3, so a plan that took the first phase would
  // fail here.
  const RestorePlan plan = planRestore(kNiuNiu, table({entry(1, 9, 2), entry(3, kOwnUid, 3)}), kOwnUid, kNoBetSent);
  EXPECT_EQ(plan.ownSeat, 3);
  EXPECT_EQ(plan.tableState, 3);
  EXPECT_EQ(plan.gameState, 3);
  EXPECT_EQ(plan.countdown, 10);
  EXPECT_TRUE(has(plan, RestoreOp::Arrange, 0)) << "the own unfinished hand reopens its arrangement";
  EXPECT_TRUE(has(plan, RestoreOp::Deal, 3)) << "seat 1 sits at position 3 from seat 3";
  EXPECT_EQ(plan.takingPartSeats, (std::vector<int>{1, 3}));
}

TEST(NiuNiuRestore, AnotherSeatsUnfinishedHandDoesNotReopenTheOwnArrangement) {
  Json::Value own = entry(0, kOwnUid, 3);
  // Both entries are in phase 3. This flag alone marks the own hand as arranged, so no Arrange
  // step may come from seat 2.
  own["peipaistate"] = 1;
  const RestorePlan plan = planRestore(kNiuNiu, table({own, entry(2, 9, 3)}), kOwnUid, kNoBetSent);
  EXPECT_FALSE(std::any_of(plan.steps.begin(), plan.steps.end(),
                           [](const RestoreStep& s) { return s.op == RestoreOp::Arrange; }));
  EXPECT_TRUE(has(plan, RestoreOp::OwnArranged, 0));
}

TEST(NiuNiuRestore, AnOwnBetStillOpenShowsTheButtonsYetWaitsInStateFive) {
  const RestorePlan plan =
      planRestore(kNiuNiu, table({entry(0, kOwnUid, 2), entry(1, 9, 2)}, 1), kOwnUid, {.ownBetMultiple = 0});
  EXPECT_TRUE(has(plan, RestoreOp::BetButtons, 0));
  EXPECT_EQ(plan.gameState, 5);
  EXPECT_EQ(plan.countdown, 10);
  EXPECT_FALSE(has(plan, RestoreOp::BetButtons, 1)) << "the banker bets nothing";
}

TEST(NiuNiuRestore, AWatcherAsksForAnotherTableOnlyAfterTheBackground) {
  const Json::Value info = table({entry(0, kOwnUid, 0, 0), entry(1, 9, 2)});
  // The same message is planned twice and only resync differs, so that flag alone decides whether
  // another table is asked for.
  const RestorePlan resynced = planRestore(kNiuNiu, info, kOwnUid, {.ownBetMultiple = -1, .resync = true});
  EXPECT_TRUE(resynced.waiting);
  EXPECT_TRUE(resynced.askOtherTable);
  const RestorePlan entered = planRestore(kNiuNiu, info, kOwnUid, kNoBetSent);
  EXPECT_TRUE(entered.waiting);
  EXPECT_FALSE(entered.askOtherTable);
}

TEST(NiuNiuRestore, OddEntriesAndAMissingPlayer) {
  // Seats 7 and -1 drop out before their actions count, so the phase is 1 from seat 2 and not 3
  // from seat 7. No entry has the own uid, which leaves the held seat 3 as the origin of the
  // positions.
  Json::Value info = table({entry(7, 9, 3), entry(-1, 8, 1), entry(2, 9, 1)});
  info["shownum"] = 0;
  const RestorePlan plan = planRestore(kNiuNiu, info, kOwnUid, {.ownSeat = 3, .ownBetMultiple = -1});
  EXPECT_EQ(plan.seats.size(), 1u) << "seats outside 0 to 4 are ignored";
  EXPECT_EQ(plan.tableState, 1);
  EXPECT_FALSE(plan.ownSeat.has_value());
  EXPECT_EQ(plan.positionsFrom, 3) << "the own seat stays the one held";
  EXPECT_TRUE(has(plan, RestoreOp::Deal, 4)) << "seat 2 sits at position 4 from seat 3";
  EXPECT_TRUE(plan.takingPart) << "without his entry the user counts as playing";
  EXPECT_EQ(plan.faceUp, 3) << "a shownum of 0 deals three face up";
  EXPECT_EQ(planRestore(kCrazyNiuNiu, info, kOwnUid, kNoBetSent).faceUp, 5);
}

TEST(NiuNiuRestore, EntriesOfTheWrongTypeReadAsNothing) {
  // A multiples list of a number, an entry that is no object and a power beyond 32 bits ended the process.
  Json::Value entries(Json::arrayValue);
  // The number has bit 40 set, which does not fit an int.
  entries.append(Json::Value(Json::Int64{1} << 40));
  entries.append(Json::Value("x"));
  Json::Value huge(Json::objectValue);
  huge["betpower"] = Json::Value(Json::Int64{1} << 40);
  huge["state"] = 1;
  entries.append(huge);
  std::vector<int> powers, flags;
  readPowers(entries, "betpower", "state", powers, flags);
  // An unreadable entry still takes its place as 0, so powers and flags stay aligned by index. The
  // third entry loses its power but keeps its state of 1.
  EXPECT_EQ(powers, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(flags, (std::vector<int>{0, 0, 1}));

  Json::Value odd = entry(1, 9, 2);
  odd["face"].append("x");
  odd["face"].append(Json::Value(Json::objectValue));
  Json::Value info = table({odd});
  info["players"].append(Json::Value(7));
  info["betpowers"] = 3;
  const RestorePlan plan = planRestore(kNiuNiu, info, kOwnUid, kNoBetSent);
  // An assertion that stops the test, because the next line indexes the first seat. The bare 7
  // among the players must add no seat.
  ASSERT_EQ(plan.seats.size(), 1u);
  EXPECT_EQ(plan.seats[0].cards, std::optional(std::vector<int>{0, 0})) << "cards that are no numbers read as none";
}

}  // namespace
}  // namespace niuniu
