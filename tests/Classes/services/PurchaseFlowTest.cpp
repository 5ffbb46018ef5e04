/*
 * Buys gold, diamonds, cards and packs by touches in the pay windows and checks that client and
 * server end up with the same figures. A typical test opens a window, taps a row and then waits
 * for the heartbeat to bring the credit, while diamond exchanges are checked as soon as their
 * success toast shows. Some tests write into the client's model first, to set up a state that the
 * server does not share. The expected totals build on the 100'000 gold that the guest starts with.
 */
#include <gtest/gtest.h>

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "services/pay/RQ_ChargeAlert.h"
#include "services/pay/RQ_ChargeManager.h"
#include "services/pay/RQ_CouponCard.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/pay/RQ_NovicePackage.h"
#include "services/rewards/RQ_LoginReward.h"
#include "tests/Classes/hall/HallFixture.h"

namespace test {
namespace {

/// A guest who buys, against the practice server: purchases complete as test payments, and the loudspeaker's
/// heartbeat tells the client what the server's wallet holds.
struct Buying : HallWindows {
  /// The heartbeat comes every 5 s; the credit is told in the first after the payment.
  static constexpr double kCreditPatience = 12;

  int64_t serverGold() { return player.account().money; }
  /// Waits until the client shows the server's gold and it is `gold`.
  void expectGold(int64_t gold) {
    // Both conditions are needed: client and server already agree before the payment arrives, so
    // agreement alone would end the wait too early.
    const bool agreed =
        harness.runUntil([&] { return model()->money == serverGold() && serverGold() == gold; }, kCreditPatience);
    EXPECT_TRUE(agreed) << "client " << model()->money << ", server " << serverGold() << ", wanted " << gold;
    EXPECT_EQ(player.stats().gold, player.stats().serverGold);
  }
  bool waitFor(const std::function<bool()>& done) { return harness.runUntil(done, kCreditPatience); }
};

TEST_F(Buying, GoldBoughtInTheQuickBuyIsCreditedOnceAndCountsTowardsTheVipLevel) {
  player.open("quick-buy").tap("item1");
  // The starting 100'000 plus the row's 60'000.
  expectGold(160'000);
  EXPECT_EQ(player.account().vipExp, 6);
  EXPECT_TRUE(waitFor([&] { return model()->vipExp == 6; }));
  // Longer than one heartbeat, so a second credit for the same payment would have time to show up.
  player.run(6);
  EXPECT_EQ(serverGold(), 160'000) << "one payment, one credit";
  EXPECT_EQ(model()->purchaseState, -1);
}

TEST_F(Buying, DiamondsPayForGoldAtThePriceTheRowShows) {
  player.open("shop-diamonds").tap("item1");
  // The exchange below costs these 60 diamonds, so the client must hold them before the row is
  // tapped.
  ASSERT_TRUE(waitFor([&] { return model()->rmb == 60; }));
  // Clears toasts left by the purchase, so that the wait below concerns the exchange's own.
  MyToast::clean();
  player.tap("jinbi_tab").run(0.3).tap("item6");
  player.until("恭喜兑换成功~");
  EXPECT_EQ(model()->money, 166'000);
  EXPECT_EQ(model()->rmb, 0);
  EXPECT_EQ(serverGold(), 166'000);
  EXPECT_EQ(player.account().diamonds, 0);
}

TEST_F(Buying, AnExchangeTheServerRefusesChangesNothingAndSaysNothing) {
  player.open("shop");
  model()->rmb = 1'000;  // more than the server knows of
  player.tap("item8").run(1);
  // A refusal is silent, so the test gives the reply a second and then checks that the toast is
  // absent and both balances stand still.
  EXPECT_EQ(shown("恭喜兑换成功~"), nullptr);
  EXPECT_EQ(model()->money, 100'000);
  EXPECT_EQ(model()->rmb, 1'000);
  EXPECT_EQ(serverGold(), 100'000);

  // With no diamonds in the client's own model, the same kind of tap leads to a prompt instead of
  // an exchange.
  model()->rmb = 0;
  player.tap("item6").until("您的钻石不足，是否马上购买钻石?").run(0.4).tap("smallBg/assure").run(0.5);
  EXPECT_NE(kit::findOnScene<RQ_FastBuy>(RQ_FastBuy::kTag), nullptr) << "short of diamonds, the quick buy opens";
  EXPECT_EQ(player.account().diamonds, 0);
}

TEST_F(Buying, GoldBeyondFourBillionSurvivesTheWireAndTheLabels) {
  player.open("shop");
  const int uid = model()->uid;
  // Tops up the starting 100'000 to exactly 6'000'000'000, which is above 4'294'967'295, the
  // largest unsigned 32-bit value. A narrowing to 32 bits on the way would change the figure.
  server().wallet().credit(uid, 6'000'000'000 - 100'000);
  server().wallet().creditDiamonds(uid, 60);
  expectGold(6'000'000'000);
  player.run(1.1);
  EXPECT_EQ(textAt("coin_bg/num"), "60亿");
  // expectGold waits for gold alone, so the client's diamonds are set by hand to the 60 that the
  // server was just given.
  model()->rmb = 60;
  player.tap("item6").until("恭喜兑换成功~");
  EXPECT_EQ(model()->money, 6'000'066'000);
  EXPECT_EQ(serverGold(), 6'000'066'000);
}

TEST_F(Buying, AWeekCardPaidForIsClaimedOnceADay) {
  player.open("card-packs").tap("zhoukaBg/buyBtn");
  player.until("立即领取", kCreditPatience);
  EXPECT_EQ(model()->cardPacksBought[RQ_CouponCard::kWeekCard], RQ_CouponCard::kGoldWaiting);
  EXPECT_EQ(model()->cardPacksBought[RQ_CouponCard::kMonthCard], RQ_CouponCard::kNotBought);
  EXPECT_EQ(textAt("zhoukaBg/subtitle"), "剩余天数：7天");
  // The purchase itself pays 100'000; the daily 50'000 follows with the claim and makes 250'000
  // below.
  expectGold(200'000);

  // The daily amount is on the card already: wait for the claim itself.
  player.tap("zhoukaBg/buyBtn").until("已领取");
  EXPECT_EQ(textAt("zhoukaBg/title"), "已领取");
  // The dead button is what keeps the player from claiming twice on the same day.
  EXPECT_FALSE(touchable("zhoukaBg/buyBtn"));
  EXPECT_EQ(textAt("zhoukaBg/subtitle"), "剩余天数：6天");
  expectGold(250'000);
}

TEST_F(Buying, ARefusedClaimLeavesTheButtonDeadAndTheGoldAsItWas) {
  player.open("card-packs").back();
  model()->cardPacksBought[RQ_CouponCard::kMonthCard] = RQ_CouponCard::kGoldWaiting;  // not what the server holds
  model()->cardPackDays[RQ_CouponCard::kMonthCard] = 30;
  // The window is opened again after the model was changed, so that it draws the month card as
  // claimable.
  RQ_CouponCard::startRQ_CouponCard(50, 0);
  player.run(0.4).tap("yuekaBg/buyBtn").run(1);
  EXPECT_FALSE(touchable("yuekaBg/buyBtn"));
  EXPECT_EQ(textAt("yuekaBg/title"), "立即领取");
  EXPECT_EQ(shown("reward_title"), nullptr);
  // The refused claim must not use up a day: the count stays at 30 and the title still offers the
  // gold.
  EXPECT_EQ(model()->cardPackDays[RQ_CouponCard::kMonthCard], 30);
  expectGold(100'000);
}

TEST_F(Buying, TheNewPlayerPackClosesOnceItIsPaidAndIsOfferedNoMore) {
  player.open("novice-pack").tap("okbtn");
  // The window has to close by itself once the payment is known, as the test does not tap it shut.
  ASSERT_TRUE(waitFor([] { return !kit::findOnScene<RQ_NovicePackage>(RQ_NovicePackage::kTag); }));
  expectGold(250'000);
  EXPECT_EQ(RQ_ChargeManager::getInstance()->isHaveDeal(kPayNovicePack), 1);
}

TEST_F(Buying, TheFirstChargeOfferGoesWhenPaidAndTheEventThenOffersThePack) {
  player.open("shop").back();
  // execute returns the offer it chose. The same call gives the first charge here and the new
  // player pack at the end, once firstChargeDone is 1.
  EXPECT_EQ(RQ_ChargeManager::getInstance()->execute(kChargeTableLowest), kPayFirstCharge);
  player.run(0.4).tap("bg");
  ASSERT_TRUE(waitFor([] { return !kit::findOnScene<RQ_ChargeAlert>(RQ_ChargeAlert::kTag); }));
  expectGold(120'000);
  EXPECT_EQ(model()->firstChargeDone, 1);
  EXPECT_EQ(RQ_ChargeManager::getInstance()->execute(kChargeTableLowest), kPayNovicePack);
}

TEST_F(Buying, OnceTheFirstChargeIsPaidTheHallTakesAwayItsOfferAndNoOther) {
  player.open("hall");
  // Set before either offer opens, so the two halves differ in nothing but the offer's kind.
  model()->firstChargeDone = 1;
  constexpr int kRoomOffer = 6;
  RQ_ChargeAlert::start(kRoomOffer);
  player.run(2.5);
  // Without this half, a hall that closes whatever offer is open would pass the test too.
  ASSERT_NE(kit::findOnScene<RQ_ChargeAlert>(RQ_ChargeAlert::kTag), nullptr) << "the offer of a room stays";
  RQ_ChargeAlert::stop();
  RQ_ChargeAlert::start(kPayFirstCharge);
  player.run(2.5);
  EXPECT_EQ(kit::findOnScene<RQ_ChargeAlert>(RQ_ChargeAlert::kTag), nullptr);
}

}  // namespace
}  // namespace test
