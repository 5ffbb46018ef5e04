/*
 * Tests the calls that move gold and diamonds, from relief and bank to payments and cards.
 * Accounts are brought into a known state with setMoney, setVip or a test payment; then a call is
 * made and its ret and balance are compared with fixed sums, the wallet or the account store. The
 * fixture's clock starts at 06:13:20 in China and is moved with advance. Long waits are split by
 * calls, since a session ends when it stays idle too long.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "practice/base/HouseRules.h"
#include "tests/practice/support/PracticeFixture.h"

namespace practice::test {
namespace {

using namespace std::chrono_literals;
using PracticeMoney = PracticeFixture;

// 2023-11-14 22:13:20 UTC is 06:13:20 of the 15th in China; the next Chinese midnight is 17 h 46 min 40 s later.
constexpr Time kToChinaMidnight = 17h + 46min + 40s;

TEST_F(PracticeMoney, ReliefIsGrantedBelowTheThresholdAFewTimesADayAndAgainAfterMidnightInChina) {
  Sender player = senderOf(registerGuest());
  EXPECT_EQ(session("BrokeGet", player)["ret"].asInt(), 1) << "a player with gold is not broke";
  // No gold in hand and exactly the threshold in the bank: the sum is at the limit, not below it,
  // and gets nothing.
  setMoney(player.uid, 0, rules::kReliefBelow);
  EXPECT_EQ(session("BrokeGet", player)["ret"].asInt(), 1) << "the bank counts with the gold";

  setMoney(player.uid, 100, 0);
  // Runs kReliefsPerDay times; broke_num is what remains after the grant, so the last round
  // expects 0.
  for (int left = rules::kReliefsPerDay - 1; left >= 0; --left) {
    Json::Value grant = session("BrokeGet", player);
    ASSERT_EQ(grant["ret"].asInt(), 0) << grant;
    EXPECT_EQ(grant["data"]["broke_num"].asInt(), left);
    EXPECT_EQ(grant["data"]["broke_give_money"].asInt64(), rules::kReliefAmount);
    EXPECT_EQ(grant["data"]["money"].asInt64(), 100 + rules::kReliefAmount);
    // Setting the player back to 100 lets the next round claim whatever the grant was, and after
    // the last round leaves the used-up count as the only reason to refuse.
    setMoney(player.uid, 100, 0);
  }
  EXPECT_EQ(session("BrokeGet", player)["ret"].asInt(), 1) << "the day's grants are used up";

  // Two steps, each within a session's idle time.
  clock.advance(9h);
  EXPECT_EQ(session("BrokeGet", player)["ret"].asInt(), 1) << "still the same day in China";
  // 15:13:20 plus 8 h 46 min 39 s is 23:59:59 in China.
  clock.advance(kToChinaMidnight - 9h - 1s);
  EXPECT_EQ(session("BrokeGet", player)["ret"].asInt(), 1) << "a second before midnight in China";
  clock.advance(1s);
  Json::Value nextDay = session("BrokeGet", player);
  EXPECT_EQ(nextDay["ret"].asInt(), 0) << nextDay;
  EXPECT_EQ(nextDay["data"]["broke_num"].asInt(), rules::kReliefsPerDay - 1);
}

// Sets the level directly, without a payment. The uid must belong to an account, as the result of
// find is dereferenced at once. The account is read just before save, so its other fields go back
// as they were.
void setVip(Server& server, int uid, int level) {
  auto account = server.accounts().find(uid);
  account->vipLevel = level;
  server.accounts().save(*account);
}

TEST_F(PracticeMoney, TheBankMovesGoldBothWaysWithinItsCapacityAndRefusesWhatIsNotThere) {
  Sender player = senderOf(registerGuest());
  setMoney(player.uid, 800'000, 0);
  auto bank = [&](const char* type, int64_t amount, int64_t inRoom = 0) {
    return session("Bank", player, {{"type", type}, {"money", amount}, {"is_inroom", inRoom}});
  };
  EXPECT_EQ(bank("save", 1)["ret"].asInt(), 302) << "below VIP 1 the bank holds nothing";
  setVip(*server, player.uid, 1);
  Json::Value saved = bank("save", 300'000);
  ASSERT_EQ(saved["ret"].asInt(), 0) << saved;
  EXPECT_EQ(saved["data"]["money"].asInt64(), 500'000);
  EXPECT_EQ(saved["data"]["bank"].asInt64(), 300'000);
  // 300,000 + 200,001 is one over the bound; the next line fills the bank to exactly 500,000.
  EXPECT_EQ(bank("save", 200'001)["ret"].asInt(), 302) << "VIP 1 holds 500,000";
  EXPECT_EQ(bank("save", 200'000)["ret"].asInt(), 0);
  // 303 when more is taken than the bank holds; 300 for an amount of 0 or an unknown type.
  EXPECT_EQ(bank("take", 500'001)["ret"].asInt(), 303);
  EXPECT_EQ(bank("save", 0)["ret"].asInt(), 300);
  EXPECT_EQ(bank("keep", 10)["ret"].asInt(), 300);
  // Saving is refused in a room, while the take below passes with the same flag.
  EXPECT_EQ(bank("save", 10, 1)["ret"].asInt(), 401) << "nothing is hidden from the table";
  setVip(*server, player.uid, rules::kMaxVip);
  // 300,000 is left in the purse, so one more cannot be saved.
  EXPECT_EQ(bank("save", 300'001)["ret"].asInt(), 301) << "the top level has no bound, the purse has";
  Json::Value taken = bank("take", 10'000, 1);
  EXPECT_EQ(taken["data"]["money"].asInt64(), 310'000);
  EXPECT_EQ(server->accounts().find(player.uid)->bank, 490'000);
}

TEST_F(PracticeMoney, ARedPacketReachesTheOtherPlayerWholeWhileTheSenderPaysTheFeeAndIsLogged) {
  Sender giver = senderOf(registerGuest());
  Sender taker = senderOf(registerGuest());
  int64_t takerBefore = server->wallet().gold(taker.uid);
  auto give = [&](int64_t to, int64_t amount) {
    return session("MoneyTransfer", giver, {{"touid", to}, {"money", amount}});
  };
  EXPECT_EQ(give(taker.uid, 20'000)["ret"].asInt(), 302) << "red packets take VIP 1";
  setVip(*server, giver.uid, 1);
  Json::Value sent = give(taker.uid, 20'000);
  ASSERT_EQ(sent["ret"].asInt(), 0) << sent;
  // 20,000 and a fee of 1,000 leave the giver, so the refused attempt before must have cost him
  // nothing.
  EXPECT_EQ(sent["data"]["money"].asInt64(), rules::kStartingGold - 21'000) << "5 % on top at VIP 1";
  EXPECT_EQ(server->wallet().gold(taker.uid), takerBefore + 20'000);
  EXPECT_EQ(give(giver.uid, 10)["ret"].asInt(), 303);
  EXPECT_EQ(give(42, 10)["ret"].asInt(), 303);
  EXPECT_EQ(give(taker.uid, 0)["ret"].asInt(), 300);
  // The fee would be 3,800, in all 79,800. The 76,000 alone would fit, so this shows that the fee
  // is checked too.
  EXPECT_EQ(give(taker.uid, 76'000)["ret"].asInt(), 301) << "79,000 left does not cover 76,000 and its fee";
  EXPECT_EQ(server->wallet().gold(giver.uid), rules::kStartingGold - 21'000);
  Json::Value log = session("MoneyTransferLog", taker);
  // Six attempts, one entry: only the packet that went through is logged, and with its amount
  // before the fee.
  ASSERT_EQ(log["data"].size(), 1u);
  EXPECT_EQ(log["data"][0]["uid_by"].asInt(), giver.uid);
  EXPECT_EQ(log["data"][0]["money"].asInt64(), 20'000);
}

TEST_F(PracticeMoney, GoldGoodsCanBeHadForDiamonds) {
  Sender player = senderOf(registerGuest());
  EXPECT_EQ(session("ExchangeMoney", player, {{"goods_id", int64_t{101}}})["ret"].asInt(), 1) << "no diamonds yet";
  server->wallet().creditDiamonds(player.uid, 60);
  Json::Value bought = session("ExchangeMoney", player, {{"goods_id", int64_t{101}}});
  ASSERT_EQ(bought["ret"].asInt(), 0) << bought;
  // 60 diamonds credited and 60 spent: rmb is the diamond balance that is left.
  EXPECT_EQ(bought["data"]["rmb"].asInt64(), 0);
  EXPECT_EQ(bought["data"]["money"].asInt64(), rules::kStartingGold + 60'000);

  server->wallet().creditDiamonds(player.uid, 60);
  Json::Value priced = session("ExchangeMoney", player, {{"goods_id", int64_t{111}}});
  ASSERT_EQ(priced["ret"].asInt(), 0) << "goods priced in diamonds cost their price: " << priced;
  EXPECT_EQ(priced["data"]["rmb"].asInt64(), 0);
  EXPECT_EQ(priced["data"]["money"].asInt64(), rules::kStartingGold + 60'000 + 66'000);
  EXPECT_EQ(session("ExchangeMoney", player, {{"goods_id", int64_t{201}}})["ret"].asInt(), 1)
      << "diamonds for diamonds";

  Json::Value records = session("ChargeList", player)["data"]["item_list"];
  ASSERT_EQ(records.size(), 2u) << "the refused exchanges are no records: " << records;
  EXPECT_EQ(records[0]["name"].asString(), "66000金币");
  EXPECT_EQ(records[0]["num"].asInt(), 60);
  EXPECT_EQ(records[0]["status"].asInt(), 3);
  EXPECT_EQ(records[1]["name"].asString(), "60000金币");
  EXPECT_EQ(records[1]["time"].asString(), "2023-11-15 06:13") << "China time of the exchange";
}

TEST_F(PracticeMoney, TheChargePoolGoesAt22ToAPayerOfTheDayAndIsCreditedOnce) {
  // The clock starts at 06:13 China time.
  Sender first = senderOf(registerGuest()), second = senderOf(registerGuest());
  ASSERT_EQ(http("GET", testPayTarget(first.uid, 103, "a")).status, 200);
  ASSERT_EQ(http("GET", testPayTarget(second.uid, 101, "b")).status, 200);
  auto winners = [&](const Sender& who) { return session("LuckyJackpot", who)["data"]["award_record"]; };
  EXPECT_EQ(winners(first).size(), 0u) << "before 22:00";
  for (int step = 0; step < 3; ++step) {
    // Three steps of 6 h lead from 06:13 past 22:00 to 00:13 of the 16th. The VipInfo calls keep
    // both sessions in use on the way.
    clock.advance(6h);
    session("VipInfo", first);
    session("VipInfo", second);
  }
  Json::Value rows = winners(first);
  ASSERT_EQ(rows.size(), 1u) << rows;
  const int winner = rows[0]["id"].asInt();
  ASSERT_TRUE(winner == first.uid || winner == second.uid);
  EXPECT_EQ(rows[0]["get_gold"].asString(), "10400") << "100 gold for each of the 104 yuan paid";
  // The row bears the time of the draw, not that of the query, which comes at 00:13 the next day.
  EXPECT_EQ(rows[0]["ts"].asString(), "11-15 22:00");
  // Either payer may win, so the gold from the winner's own purchase is chosen here: 1,180,000 for
  // goods 103, 60,000 for goods 101.
  const int64_t bought = winner == first.uid ? 1'180'000 : 60'000;
  EXPECT_EQ(server->wallet().gold(winner), rules::kStartingGold + bought + 10'400);
  // Asking again as the other player shows the same single draw and must not pay the prize a
  // second time.
  EXPECT_EQ(winners(second).size(), 1u);
  EXPECT_EQ(server->wallet().gold(winner), rules::kStartingGold + bought + 10'400) << "once";
}

TEST_F(PracticeMoney, APaymentCountsTowardsTheVipLevelAndGoodsPricedInDiamondsCannotBePaid) {
  Sender player = senderOf(registerGuest());
  // Goods 111 are priced in diamonds, so this payment must add no gold. The status of the reply is
  // not checked.
  http("GET", testPayTarget(player.uid, 111, "t0"));
  EXPECT_EQ(server->accounts().find(player.uid)->money, rules::kStartingGold);
  ASSERT_EQ(http("GET", testPayTarget(player.uid, 103, "t1")).status, 200);
  auto account = server->accounts().find(player.uid);
  EXPECT_EQ(account->vipExp, 98);
  EXPECT_EQ(account->vipLevel, 1);
  EXPECT_EQ(account->money, rules::kStartingGold + 1'180'000);
}

TEST_F(PracticeMoney, ACardPaysAtOnceThenOnceADayUntilItsDaysRunOut) {
  Sender player = senderOf(registerGuest());
  auto claim = [&](int64_t type) { return session("CardRewadGet", player, {{"cardType", type}}); };
  EXPECT_EQ(claim(1)["ret"].asInt(), 1) << "no card bought";
  ASSERT_EQ(http("GET", testPayTarget(player.uid, 501, "week")).status, 200);
  // The card brings 100,000 on purchase and 50,000 with each daily claim, hence 150,000 after the
  // first.
  EXPECT_EQ(server->accounts().find(player.uid)->money, rules::kStartingGold + 100'000);
  Json::Value first = claim(1);
  ASSERT_EQ(first["ret"].asInt(), 0) << first;
  EXPECT_EQ(first["data"]["money"].asInt64(), rules::kStartingGold + 150'000);
  EXPECT_EQ(first["data"]["left_day"].asInt(), 6);
  EXPECT_EQ(claim(1)["ret"].asInt(), 1) << "once a day";
  EXPECT_EQ(claim(2)["ret"].asInt(), 1) << "the month card is another card";
  // A day in three steps, each within a session's idle time.
  auto nextDay = [&] {
    for (int step = 0; step < 3; ++step) {
      clock.advance(8h);
      session("VipInfo", player);
    }
  };
  // Day 1 was claimed above; six more claims use up the seven days, and the eighth day is refused.
  for (int day = 2; day <= 7; ++day) {
    nextDay();
    EXPECT_EQ(claim(1)["ret"].asInt(), 0) << "day " << day;
  }
  nextDay();
  EXPECT_EQ(claim(1)["ret"].asInt(), 1) << "seven days, then no more";
}

TEST_F(PracticeMoney, TheNextLoginClosesThePayPointsThatThePurchasesUsedUp) {
  Json::Value registered = registerGuest();
  // Each later login ends this session, but the payments name the uid alone and still reach the
  // account.
  const Sender player = senderOf(registered);
  // Maps the id of each pay point to its status. Reading an id that the reply lacks yields 0 from
  // std::map.
  auto statusAtLogin = [&](const Json::Value& reply) {
    std::map<int, int> status;
    for (const Json::Value& point : reply["data"]["pay_points"]) status[point["id"].asInt()] = point["status"].asInt();
    return status;
  };
  // Kept from the registration, since later login replies carry no password.
  const std::string user = registered["data"]["user"].asString(), password = registered["data"]["password"].asString();
  for (auto [id, status] : statusAtLogin(registered)) EXPECT_EQ(status, 0) << "a new account, point " << id;
  EXPECT_EQ(registered["data"]["isFiveCharge"].asInt(), 0);

  // The new-player pack and a card are not a charge: the first charge stays open.
  ASSERT_EQ(http("GET", testPayTarget(player.uid, 302, "novice")).status, 200);
  ASSERT_EQ(http("GET", testPayTarget(player.uid, 502, "month")).status, 200);
  // The points come with the login reply, so a purchase shows its effect only after another login.
  Json::Value again = login(user, password);
  std::map<int, int> status = statusAtLogin(again);
  EXPECT_EQ(status[17], 1) << "the new-player pack";
  EXPECT_EQ(status[18], 1) << "a card runs";
  EXPECT_EQ(status[1], 0) << "no charge yet";
  EXPECT_EQ(again["data"]["isFiveCharge"].asInt(), 0);

  ASSERT_EQ(http("GET", testPayTarget(player.uid, 301, "first")).status, 200);
  again = login(user, password);
  status = statusAtLogin(again);
  EXPECT_EQ(status[1], 1) << "the first charge";
  EXPECT_EQ(status[5], 0) << "the quick buy sells for ever";
  EXPECT_EQ(again["data"]["isFiveCharge"].asInt(), 1);
}

}  // namespace
}  // namespace practice::test
