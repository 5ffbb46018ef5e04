/*
 * Runs the pay and reward pop-ups on a real scene and checks their texts, the codes they send to
 * an owner and what they leave in the shared model. A test puts server replies in the cache and
 * values in the model before it starts a pop-up, because the contents are drawn from them. It then
 * lets frames or seconds pass, taps widgets or presses the back key, and reads the result. Closing
 * matters as much as showing: list lock, purchase state and other nodes on the scene are checked
 * after a pop-up has gone, including when the whole scene is replaced.
 */
#include <gtest/gtest.h>

#include "RQ_MyGUI/base/PopUps.h"
#include "engine/base/Ref.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "services/pay/RQ_ChargeAlert.h"
#include "services/pay/RQ_ChargeManager.h"
#include "services/pay/RQ_CouponCard.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/pay/RQ_NovicePackage.h"
#include "services/pay/RQ_PayModeLayer.h"
#include "services/pay/RQ_VIPPrivilege.h"
#include "services/rewards/RQ_LoginReward.h"
#include "tests/Classes/services/ServiceFixture.h"

namespace {

using test::ServiceFixture;

/// Hears the codes of a pop-up.
struct Owner : engine::Ref {
  // Kept in order of arrival, so comparing with a list of one code also proves that the owner was
  // called just once.
  std::vector<int> codes;
  int closes = 0;
  void heard(int code) { codes.push_back(code); }
  void closed() { ++closes; }
};

// Fixture with an owner that outlives the pop-ups of a test, and with helpers that reach widgets
// by their layout names.
struct PayPopUps : ServiceFixture {
  engine::RefPtr<Owner> owner{new Owner()};
  // Gives up the reference that comes with new, so that the RefPtr alone keeps the owner alive.
  PayPopUps() { owner->release(); }

  // Returns "(none)" when the widget is missing or is no text. An empty result therefore means a
  // label that is there and blank, which some tests expect.
  static std::string textOf(engine::Node* within, const char* name) {
    auto* label = dynamic_cast<engine::Text*>(engine::findWidgetByName(within, name));
    return label ? label->getString() : "(none)";
  }
  // Taps the centre of the widget, converted to world coordinates. The assertion ends only this
  // helper, so after a missing widget the test itself goes on and reports further failures.
  static void tapWidget(engine::Widget* w) {
    ASSERT_NE(w, nullptr);
    const engine::Vec2 at = w->convertToWorldSpace({w->getContentSize().width / 2, w->getContentSize().height / 2});
    tap(at.x, at.y);
  }
};

TEST_F(PayPopUps, TheQuickBuyListsTheGoodsBySortAndLeavesOutWhatItCannotShow) {
  // Sorted, the ids run 2, 1, 3, 4, 5, 6, 7. Ids 1 and 3 share sort 3 and must keep their order in
  // the reply.
  cache(kGoodsListRequest, R"({"ret": 0, "data": {"drinks_list": [
      {"id": 1, "p_type": 0, "price": 6, "g_value": 60000, "sort": 3},
      {"id": 2, "p_type": 0, "price": 0, "g_value": 10000, "sort": 1},
      {"id": 3, "p_type": 1, "price": 60, "g_value": 66000, "sort": 3},
      {"id": 4, "p_type": 0, "price": 1, "g_value": 1, "sort": 9}, {"id": 5, "p_type": 0, "price": 1, "g_value": 1, "sort": 9},
      {"id": 6, "p_type": 0, "price": 1, "g_value": 1, "sort": 9}, {"id": 7, "p_type": 0, "price": 98, "g_value": 5, "sort": 10}]}})");
  RQ_FastBuy* quickBuy = RQ_FastBuy::startRQ_FastBuy(50, 0);
  ASSERT_NE(quickBuy, nullptr);
  // While a quick buy is up, another start returns the same pop-up, even with a different second
  // argument.
  EXPECT_EQ(RQ_FastBuy::startRQ_FastBuy(50, 1), quickBuy);
  frames(20);
  engine::Widget* goods = engine::findWidgetByName(quickBuy->root(), "zuan_layout_0");
  auto row = [&](int i) { return engine::findWidgetByName(goods, "item" + std::to_string(i)); };
  // The tag of a row is the entry's index in the reply, not its id or its place on screen: row 1
  // shows id 2, which is entry 1 of the list.
  EXPECT_EQ(row(1)->getTag(), 1);
  EXPECT_EQ(textOf(row(1), "huansuan"), "") << "no rate for a price of 0";
  EXPECT_EQ(row(2)->getTag(), 0) << "equal sorts keep their order";
  // 60000 gold for a price of 6 gives 10000 for one. The price with p_type 0 carries the currency
  // sign, while the one with p_type 1 is a bare number.
  EXPECT_EQ(textOf(row(2), "huansuan"), "1¥=10000");
  EXPECT_EQ(textOf(row(2), "label"), "6元");
  EXPECT_EQ(row(3)->getTag(), 2);
  EXPECT_EQ(textOf(row(3), "label"), "60");
  EXPECT_EQ(row(6)->getTag(), 5) << "the seventh entry has no row and is left out";
  EXPECT_TRUE(RQ_ZJHModel::getInstance()->listLock);
}

TEST_F(PayPopUps, TheVipStripTellsWhatIsLeftUntilTheTopLevel) {
  // The limits are indexed by the current level. At level 1 the next limit is entry 1, 300, and
  // 300 less the 100 already earned leaves the 200 in the tip.
  cache(1083, R"({"ret": 0, "data": {"vexp": [60, 300, 1000]}})");
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->vlevel = 1;
  model->vipExp = 100;
  model->maxVip = 10;
  RQ_FastBuy* quickBuy = RQ_FastBuy::startRQ_FastBuy(50, 0);
  frames(1);
  EXPECT_EQ(textOf(quickBuy->root(), "tip"), "再充值200RMB即可升级为VIP2,享受更多的特权和实惠");
  model->vlevel = 10;
  // Nothing tells the pop-up that the level has changed; it has to notice by itself within about a
  // second. At maxVip there is no next level, so the right-hand label is hidden.
  seconds(1.1f);
  EXPECT_EQ(textOf(quickBuy->root(), "tip"), "恭喜您，已成功达到满级！");
  EXPECT_EQ(textOf(quickBuy->root(), "left_vip"), "VIP10");
  EXPECT_FALSE(engine::findWidgetByName(quickBuy->root(), "right_vip")->isVisible());
}

TEST_F(PayPopUps, TheBackKeyClosesTheQuickBuyAtOnceAndGivesUpAPurchaseUnderWay) {
  RQ_FastBuy* quickBuy = RQ_FastBuy::startRQ_FastBuy(50, 0);
  quickBuy->setSelector(owner.get(), &Owner::heard);
  // Stands for a purchase under way. Closing has to move it on to 3, tell the owner kClosed and
  // drop the list lock.
  RQ_ZJHModel::getInstance()->purchaseState = 0;
  frames(2);
  back();
  EXPECT_EQ(kit::findOnScene<RQ_FastBuy>(RQ_FastBuy::kTag), nullptr);
  EXPECT_EQ(RQ_ZJHModel::getInstance()->purchaseState, 3);
  EXPECT_EQ(owner->codes, std::vector<int>{RQ_FastBuy::kClosed});
  EXPECT_FALSE(RQ_ZJHModel::getInstance()->listLock);
  // With no quick buy left to stop, the call returns 0.
  EXPECT_EQ(RQ_FastBuy::stopRQ_FastBuy(), 0);
}

TEST_F(PayPopUps, TheListLockGoesWithItsPopUpAlsoWhenTheSceneChanges) {
  RQ_CouponCard::startRQ_CouponCard(50, 0);
  RQ_FastBuy::startRQ_FastBuy(50, 0);
  frames(1);
  ASSERT_TRUE(RQ_ZJHModel::getInstance()->listLock);
  // Replacing the scene removes both pop-ups without a back key or a stop call. If only those ways
  // released the lock, the lists would stay locked in the next scene.
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  frames(2);
  EXPECT_FALSE(RQ_ZJHModel::getInstance()->listLock);
}

TEST_F(PayPopUps, TheChargeOfferSellsThePackOfThePlayersLevelAndIsOpenedOnce) {
  struct Row {
    int point, vipLevel, sold;
  } rows[] = {{14, 0, 13}, {13, 2, 14}, {15, 5, 15}, {7, 0, 7}};
  for (const Row& row : rows) {
    RQ_ZJHModel::getInstance()->vlevel = row.vipLevel;
    RQ_ChargeAlert* offer = RQ_ChargeAlert::start(row.point);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->payPoint(), row.sold) << row.point << " at VIP " << row.vipLevel;
    // A start during an open offer returns that offer and ignores the new point, so what the
    // player is looking at does not change under him.
    EXPECT_EQ(RQ_ChargeAlert::start(2), offer);
    EXPECT_EQ(offer->payPoint(), row.sold);
    RQ_ChargeAlert::stop();
    frames(1);
  }
}

TEST_F(PayPopUps, AnOfferThatOnlyInformsClosesWhenTappedAndStartsNoPurchase) {
  RQ_ChargeAlert* offer = RQ_ChargeAlert::start(kPayInformOnly);
  offer->setSelector(owner.get(), &Owner::heard);
  frames(20);
  tapWidget(engine::findWidgetByName(offer->root(), "bg"));
  frames(20);
  // The owner hears kBuying although no purchase begins, so this code alone must not be taken as
  // proof of an order.
  EXPECT_EQ(owner->codes, std::vector<int>{RQ_ChargeAlert::kBuying});
  EXPECT_EQ(kit::findOnScene<RQ_ChargeAlert>(RQ_ChargeAlert::kTag), nullptr);
  EXPECT_EQ(RQ_ZJHModel::getInstance()->orderGoodsId, "");
}

TEST_F(PayPopUps, ANodeOfAnotherClassUnderTheOffersTagIsLeftAlone) {
  engine::Node* other = engine::Node::create();
  // The foreign node takes the offer's tag first. Both stop() and start() must therefore go by
  // class as well as by tag: stop() may not remove the node, and start() may not take it for an
  // open offer.
  scene().addChild(other, 0, RQ_ChargeAlert::kTag);
  RQ_ChargeAlert::stop();
  EXPECT_EQ(other->getParent(), &scene());
  RQ_ChargeAlert* offer = RQ_ChargeAlert::start(2);
  ASSERT_NE(offer, nullptr);
  frames(2);
  back();
  EXPECT_EQ(offer->getParent(), nullptr) << "the back key closes it at once";
  EXPECT_EQ(other->getParent(), &scene());
  offer->payActionCallBack(1);  // a pay order accepted after it closed
  frames(20);
  // The late answer must not close by tag alone, because the node still found under that tag is
  // the foreign one.
  EXPECT_EQ(other->getParent(), &scene());
}

TEST_F(PayPopUps, TheChosenChannelIsInTheModelBeforeTheCallbackRunsOnce) {
  struct Row {
    const char* button;
    int mode;
  } rows[] = {{"sft_two", RQ_PayModeLayer::kChannelTwo},
              {"sft_one", RQ_PayModeLayer::kChannelOne},
              {"close", RQ_PayModeLayer::kNone}};
  for (const Row& row : rows) {
    // All rows share one owner, so its count starts again for each button.
    owner->closes = 0;
    RQ_PayModeLayer* chooser = RQ_PayModeLayer::startRQ_FastBuy(0, 0);
    chooser->setSelector(owner.get(), &Owner::closed);
    // A second start finds the chooser that is already open instead of stacking another on it.
    EXPECT_EQ(RQ_PayModeLayer::startRQ_FastBuy(0, 0), chooser);
    frames(2);
    back();
    EXPECT_EQ(kit::findOnScene<RQ_PayModeLayer>(RQ_PayModeLayer::kTag), chooser) << "the back key is locked";
    // Since the back key does nothing here, a button is the only way out that the test takes. The
    // close button counts as a choice too: it stores kNone and runs the callback like the channels
    // do.
    tapWidget(engine::findWidgetByName(chooser->root(), row.button));
    frames(1);
    EXPECT_EQ(RQ_ZJHModel::getInstance()->payMode, row.mode) << row.button;
    EXPECT_EQ(owner->closes, 1) << row.button;
    EXPECT_EQ(kit::findOnScene<RQ_PayModeLayer>(RQ_PayModeLayer::kTag), nullptr);
  }
}

TEST_F(PayPopUps, ThePushOfACardPaidForReadiesThatCardWhicheverWasTapped) {
  cache(kGoodsListRequest,
        R"({"ret": 0, "data": {"card_list": [{"id": 501, "price": 30}, {"id": 502, "price": 98}]}})");
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->cardPacksBought = {0, 0};
  RQ_CouponCard* cards = RQ_CouponCard::startRQ_CouponCard(50, 0);
  frames(20);
  // The tap goes to the month card, but the push below is about the week card. The pop-up has to
  // follow the push, so the week panel turns to claiming with 7 days left and the month panel
  // keeps its price of 98.
  tapWidget(engine::findWidgetByName(engine::findWidgetByName(cards->root(), "yuekaBg"), "buyBtn"));
  seconds(1.1f);
  engine::Widget* week = engine::findWidgetByName(cards->root(), "zhoukaBg");
  EXPECT_EQ(textOf(week, "title"), "立即购买 30元");
  Json::Value push;
  push["cmd"] = -1;
  push["p_s"] = 1;
  push["p_g"] = 4;
  model->updateUserMsg(push);
  // The panels take up the changed model on their own, so a little over a second has to pass
  // before they are read.
  seconds(1.1f);
  EXPECT_EQ(textOf(week, "title"), "立即领取");
  EXPECT_EQ(textOf(week, "subtitle"), "剩余天数：7天");
  EXPECT_EQ(textOf(engine::findWidgetByName(cards->root(), "yuekaBg"), "title"), "立即购买 98元");
}

TEST_F(PayPopUps, AClaimedCardCountsADayOffAndTheHallShowsTheLongerCard) {
  cache(kGoodsListRequest,
        R"({"ret": 0, "data": {"card_list": [{"id": 501, "price": 30}, {"id": 502, "price": 98}]}})");
  cache(kGameConfigRequest,
        R"({"ret": 0, "data": {"month_card": {"day_get": 60000}, "week_card": {"day_get": 50000}}})");
  struct Row {
    // The hall's number falls only along with the card it stands for. A week card going from 7 to
    // 6 leaves a hall value of 20 alone, but takes a hall value of 7 down to 6.
    int card, days, hallDays, daysAfter, hallAfter;
  } rows[] = {{RQ_CouponCard::kMonthCard, 30, 30, 29, 29},
              {RQ_CouponCard::kWeekCard, 7, 20, 6, 20},
              {RQ_CouponCard::kWeekCard, 7, 7, 6, 6}};
  for (const Row& row : rows) {
    RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
    // Both cards are reset because the model keeps the state of the row before; only the card of
    // this row then has gold waiting.
    model->cardPacksBought = {0, 0};
    model->cardPacksBought[row.card] = RQ_CouponCard::kGoldWaiting;
    model->cardPackDays[row.card] = row.days;
    model->cardDaysShown = row.hallDays;
    RQ_CouponCard* cards = RQ_CouponCard::startRQ_CouponCard(50, 0);
    frames(20);
    const char* panel = row.card == RQ_CouponCard::kWeekCard ? "zhoukaBg" : "yuekaBg";
    tapWidget(engine::findWidgetByName(engine::findWidgetByName(cards->root(), panel), "buyBtn"));
    // Hands the pop-up a successful claim reply directly. The reply holds nothing but ret and
    // names no card, so the day has to come off the card that was waiting and has just been
    // tapped.
    cards->listenServerCallback([&] {
      CCHttpPacket claimed;
      claimed.status = kSlotParsed;
      claimed.respValue["ret"] = 0;
      return claimed;
    }());
    EXPECT_EQ(model->cardPackDays[row.card], row.daysAfter);
    EXPECT_EQ(model->cardDaysShown, row.hallAfter);
    EXPECT_EQ(model->cardPacksBought[row.card], RQ_CouponCard::kTakenToday);
    freshScene();
  }
}

TEST_F(PayPopUps, TheNewPlayerPackTellsOfTheEntryItBuys) {
  cache(kGoodsListRequest, R"({"ret": 0, "data": {"novice_list": [
      {"id": 302, "price": 12, "g_value": 150000}, {"id": 303, "price": 30, "g_value": 500000}]}})");
  RQ_NovicePackage* pack = RQ_NovicePackage::startRQ_NovicePackage(50, 0);
  frames(20);
  // The price quoted is that of entry 302, not the 30 of the entry after it.
  EXPECT_EQ(textOf(pack->root(), "chargeTitle"), "充值12元得");
  back();
  EXPECT_EQ(pack->getParent(), nullptr) << "the back key removes it without the closing animation";

  // The empty list must be cached before the pop-up is started again. With no entry to describe,
  // the title from the layout stays, and a tap on the button must not place an order for that
  // text.
  cache(kGoodsListRequest, R"({"ret": 0, "data": {"novice_list": []}})");
  pack = RQ_NovicePackage::startRQ_NovicePackage(50, 0);
  frames(20);
  EXPECT_EQ(textOf(pack->root(), "chargeTitle"), "充值6元得") << "the layout's own text";
  RQ_ZJHModel::getInstance()->orderGoodsId = "";
  tapWidget(engine::findWidgetByName(pack->root(), "okbtn"));
  EXPECT_EQ(RQ_ZJHModel::getInstance()->orderGoodsId, "") << "an empty list buys nothing";
}

TEST_F(PayPopUps, ThePrivilegesShowARowALevelOrNothingForARefusedList) {
  cache(1083, R"({"ret": 0, "data": {"vip": [["VIP1", "60元", "50万", "1万"], ["VIP2", "300元", "100万", "1万"]]}})");
  RQ_VIPPrivilege* privileges = RQ_VIPPrivilege::start();
  frames(20);
  auto* list = engine::seekWidgetByName<engine::ListView>(privileges->root(), "listview");
  ASSERT_EQ(list->getItems().size(), 2u);
  // The sentence is put together from the third and fourth columns of the row, here 100万 and 1万;
  // the second, the price, is not part of it.
  EXPECT_EQ(textOf(list->getItem(1), "desc"), "保险箱容量100万，VIP标识，破产救济1万");
  RQ_VIPPrivilege::stop();
  // The data still holds a row, so the list stays empty because of ret 3 and not for want of
  // content.
  cache(1083, R"({"ret": 3, "data": {"vip": [["VIP1", "60元", "50万", "1万"]]}})");
  privileges = RQ_VIPPrivilege::start();
  frames(20);
  EXPECT_TRUE(engine::seekWidgetByName<engine::ListView>(privileges->root(), "listview")->getItems().empty());
}

TEST_F(PayPopUps, TheRewardClosesAtATapOrASecondAfterItsAnimation) {
  // Held here, so that it can still be asked for its parent once it has left.
  engine::RefPtr<RQ_LoginReward> reward = RQ_LoginReward::startRQ_LoginReward(RQ_LoginReward::kGoldReceived, 0);
  // Starting a reward only hands it back; the caller adds it to the scene, here above the other
  // nodes.
  scene().addChild(reward.get(), 5000);
  frames(1);
  EXPECT_EQ(textOf(reward->root(), "reward_title"), "恭喜获得奖励") << "no amount keeps the layout's title";
  seconds(1.0f);
  ASSERT_NE(reward->getParent(), nullptr);
  // The reward is still up after the first second and gone by two and a half, which brackets the
  // automatic close without fixing its exact frame.
  seconds(1.5f);
  EXPECT_EQ(reward->getParent(), nullptr);

  reward = RQ_LoginReward::startRQ_LoginReward(RQ_LoginReward::kGoldReceived, 123'456);
  scene().addChild(reward.get(), 5000);
  frames(1);
  // From ten thousand on, the amount is shown in units of 万 with two decimals: 123456 becomes
  // 12.3456 and is rounded to 12.35.
  EXPECT_EQ(textOf(reward->root(), "reward_title"), "12.35万金币");
  tap(640, 360);
  EXPECT_EQ(reward->getParent(), nullptr);
}

TEST_F(PayPopUps, TheEndOfTheStartStopsAtTheReviewValue) {
  engine::KeyValueStore::shared().setInt("ui_check", 1);
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->acAutoLoad = 0;
  model->firstChargeOfferPending = false;
  // Point 1 is open, so a missing offer cannot be put down to there being nothing to sell. Closing
  // the reward has to leave the offer marked as pending without opening it.
  payPoints({{1, 0}});
  RQ_LoginReward* reward = RQ_LoginReward::startRQ_LoginReward(RQ_LoginReward::kEndOfStart, 100);
  scene().addChild(reward);
  frames(1);
  tap(640, 360);
  frames(1);
  EXPECT_TRUE(model->firstChargeOfferPending);
  EXPECT_EQ(kit::findOnScene<RQ_ChargeAlert>(RQ_ChargeAlert::kTag), nullptr);
}

}  // namespace
