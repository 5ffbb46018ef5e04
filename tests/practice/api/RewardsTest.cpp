/*
 * Tests the rewards that a player claims: tasks, the login wheel and gift cards. The expected sums
 * come from the server's own task table, wheel function and card list, so they follow when those
 * change. Each reward is claimed a second time, because one that has been paid must then be
 * refused.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "practice/games/LoginWheel.h"
#include "practice/games/Tasks.h"
#include "tests/practice/support/PracticeFixture.h"

namespace practice::test {
namespace {

using namespace std::chrono_literals;
// 2023-11-14 22:13:20 UTC is 06:13:20 of the 15th in China; the next Chinese midnight is 17 h 46 min 40 s later.
constexpr Time kToChinaMidnight = 17h + 46min + 40s;

class PracticeRewards : public PracticeFixture {
 protected:
  /// To the next midnight in China, in two steps within the session's idle time.
  void nextDay(const Sender& player) {
    // 17 h 46 min 40 s in all, which ends at midnight only when counted from the clock's starting
    // time; a second call would not land there. The player's session must be open, and the call
    // between the steps renews it.
    clock.advance(9h);
    session("AchievementUpdate", player);
    clock.advance(kToChinaMidnight - 9h);
  }
};

// The result points into list, which must outlive it. It is null when no task has the id, so
// callers that dereference it at once rely on the task being there.
const Json::Value* taskIn(const Json::Value& list, int id) {
  for (const Json::Value& task : list) {
    if (task["t_id"].asInt() == id) return &task;
  }
  return nullptr;
}

TEST_F(PracticeRewards, TasksAreCountedByTheServerAndEachRewardIsPaidOnceADayOrOnceForAll) {
  Sender player = senderOf(registerGuest());
  auto claim = [&](int id) { return session("AchievementReward", player, {{"id", int64_t{id}}}); };
  EXPECT_EQ(claim(1)["ret"].asInt(), 102) << "no game played yet";
  const Time now = clock.now();
  // The counts are entered straight into the store in place of played games. Five are enough for
  // task 1.
  countForTasks(server->accounts(), player.uid, "kav_tnum", 5, now);
  countForTasks(server->accounts(), player.uid, "name_edit", 1, now);

  Json::Value list = session("AchievementInfo", player)["data"];
  // t_status is 0 while the goal is not reached, 1 when the reward can be claimed and 2 once it is
  // paid.
  EXPECT_EQ((*taskIn(list["newTask"], 1))["t_status"].asInt(), 1);
  EXPECT_EQ((*taskIn(list["achTask"], 103))["t_status"].asInt(), 1);
  EXPECT_EQ((*taskIn(list["achTask"], 101))["t_status"].asInt(), 0) << "no phone bound";
  EXPECT_EQ(session("AchievementUpdate", player)["data"]["kav_tnum"].asInt64(), 5);

  const int64_t before = server->wallet().gold(player.uid);
  Json::Value daily = claim(1);
  ASSERT_EQ(daily["ret"].asInt(), 0) << daily;
  EXPECT_EQ(daily["data"]["ext_money"].asInt64(), findTask(1)->reward);
  EXPECT_EQ(daily["data"]["money"].asInt64(), before + findTask(1)->reward);
  EXPECT_EQ(claim(1)["ret"].asInt(), 101) << "once a day";
  ASSERT_EQ(claim(103)["ret"].asInt(), 0);
  EXPECT_EQ(claim(103)["ret"].asInt(), 101) << "once for all";
  // 101 also answers id 999, not only a reward already paid.
  EXPECT_EQ(claim(999)["ret"].asInt(), 101);

  nextDay(player);
  EXPECT_EQ(session("AchievementUpdate", player)["data"]["kav_tnum"].asInt64(), 0) << "a new day counts afresh";
  EXPECT_EQ((*taskIn(session("AchievementInfo", player)["data"]["achTask"], 103))["t_status"].asInt(), 2);
}

TEST_F(PracticeRewards, TheLoginWheelShowsTenPrizesAndPaysTodaysOnce) {
  Json::Value login = registerGuest();
  Sender player = senderOf(login);
  const Json::Value& data = login["data"];
  ASSERT_EQ(data["login_rewards"].size(), 10u);
  EXPECT_EQ(data["is_get"].asInt(), 0);
  EXPECT_GE(data["login_days"].asInt(), 1);
  // Worked out from user id and time, so the test knows the prize before the claim is made.
  const WheelPrize& prize = wheelPrize(player.uid, clock.now());
  EXPECT_EQ(data["rewardIndex"].asInt(), prize.type);

  const int64_t before = server->wallet().gold(player.uid);
  Json::Value claimed = session("LoginReward", player, {{"loginType", int64_t{10}}});
  ASSERT_EQ(claimed["ret"].asInt(), 0) << claimed;
  EXPECT_EQ(claimed["data"]["money"].asInt64(), before + prize.gold) << "the server's prize, whatever was named";
  EXPECT_EQ(session("LoginReward", player, {{"loginType", int64_t{prize.type}}})["ret"].asInt(), 1);
  EXPECT_EQ(server->wallet().gold(player.uid), before + prize.gold);
}

TEST_F(PracticeRewards, AGiftCardPaysOnceToWhoeverHasItsNumberAndPassword) {
  Sender first = senderOf(registerGuest());
  Sender second = senderOf(registerGuest());
  const CardCodes::Card card = server->cards().cards().front();
  auto redeem = [&](const Sender& who, const std::string& password) {
    return session("ActCodeCheck", who, {{"card_id", card.id}, {"card_pswd", password}});
  };
  // The wrong password must leave the card unused, as it is redeemed right after.
  EXPECT_EQ(redeem(first, card.password + "0")["ret"].asInt(), 1900);
  const int64_t before = server->wallet().gold(first.uid);
  Json::Value done = redeem(first, card.password);
  ASSERT_EQ(done["ret"].asInt(), 0) << done;
  EXPECT_EQ(done["data"]["amount"].asString(), std::to_string(card.gold));
  EXPECT_EQ(server->wallet().gold(first.uid), before + card.gold);
  EXPECT_EQ(redeem(second, card.password)["ret"].asInt(), 1901);
}

}  // namespace
}  // namespace practice::test
