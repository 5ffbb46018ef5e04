/*
 * Follows a purchase from the request through the order to the channel's pay kit, with recorders
 * in place of the network and the kits. requestNewCZAndCallBack looks up the goods of a kind in
 * the cached goods slot, while requestNormalCZ is given the goods id and price. The tests then
 * fill the order slot and call payResultCheck themselves, which on success tells the waiting
 * screen and starts the kit. With payDebug set, an alert must be confirmed before anything is
 * ordered.
 */
#include "ModelFixture.h"
#include "core/config/RQ_ChannelManager.h"

namespace {

using test::Listener;

constexpr int kGoods = 1008;
constexpr int kOrder = 1058;

class Purchases : public test::ModelFixture {
 protected:
  Purchases() {
    // These settings live in a shared instance and some tests change them, so they are set again
    // for each test.
    RQ_ChannelManager::getInstance()->payDebug = false;
    RQ_ChannelManager::getInstance()->channel = "PRACTICE";
    model->uid = 42;
    model->channelId = "PRACTICE";
    // Kind 1 is served from g22_list, hence the id 601 and the price 6 in the checks below.
    // g8_list has a price but no id.
    reply(kGoods, 3, R"({"ret": 0, "data": {"g22_list": {"id": 601, "price": 6}, "g8_list": {"price": 30}}})");
  }
  int orders() const { return link->count("doPayNewRequest"); }
};

TEST_F(Purchases, AKindWithoutGoodsOfItsOwnStartsNoPurchase) {
  model->payModel = 1;
  model->newPayPointPay = 1;
  // Leaves goods 500 in the model, so that the loop below can show that a kind without goods does
  // not order these again.
  model->requestNormalCZ("500", 12);
  ASSERT_EQ(orders(), 1);
  Listener* shop = Listener::make();
  for (int kind : {2, 4, 5, 99}) model->requestNewCZAndCallBack(kind, shop, &Listener::heard);
  EXPECT_EQ(orders(), 1);
  EXPECT_EQ(screens->count("choosePayChannel") + screens->count("showAlert"), 0);
  EXPECT_EQ(model->orderGoodsId, "500");

  model->requestNewCZAndCallBack(1, shop, &Listener::heard);
  ASSERT_EQ(orders(), 2);
  EXPECT_EQ(link->calls.back().text, "sft_one 601");
  EXPECT_EQ(model->orderPriceText, "6");
  shop->release();
}

TEST_F(Purchases, ThePayModeFollowsTheServersChoice) {
  struct Case {
    int choice;
    bool chatApp;
    const char* order;  // the pay tag sent, "pick" for the chooser, null for nothing
  };
  // Choice 2 depends on the chat app: without it the player gets the chooser, with it the order
  // goes out as sft_two. Choices 3 and 4 share a tag, and 6 starts nothing.
  const Case cases[] = {{0, false, "pick"},      {1, false, "sft_one"},   {2, false, "pick"},  {2, true, "sft_two"},
                        {3, false, "sft_three"}, {4, false, "sft_three"}, {5, false, "apple"}, {6, false, nullptr}};
  model->payModel = 1;
  for (const Case& c : cases) {
    screens->calls.clear();
    link->calls.clear();
    model->newPayPointPay = c.choice;
    model->chatAppInstalled = c.chatApp ? 1 : 0;
    model->requestNormalCZ("700", 30);
    // Reduces the outcome to one text: "pick" if the chooser opened, else the text of the last
    // transport call if there was an order, else empty, which is also what a null order stands
    // for.
    std::string what = screens->count("choosePayChannel") ? "pick" : orders() ? link->calls.back().text : "";
    std::string expected = c.order ? c.order : "";
    if (c.order && what != "pick") expected += " 700";
    EXPECT_EQ(what, expected) << "newPayPointPay " << c.choice;
  }
}

TEST_F(Purchases, AFailedOrderCallsNoPayKitAndTellsNoScreen) {
  Listener* shop = Listener::make();
  model->payModel = 0;
  model->requestNewCZAndCallBack(1, shop, &Listener::heard);
  reply(kOrder, 1, nullptr);
  model->payResultCheck();
  EXPECT_TRUE(shop->values.empty());
  EXPECT_EQ(link->count("requestChannelPay") + link->count("requestSfAndWfPay"), 0);
  EXPECT_EQ(screens->calls.back().what, "closeBusy");

  // Here the request itself worked but ret is not 0, so the player sees the server's desc; the
  // screen that asked still hears nothing.
  reply(kOrder, 3, R"({"ret": 5, "desc": "商品已下架"})");
  model->payResultCheck();
  EXPECT_EQ(screens->calls.back().text, "商品已下架");
  EXPECT_TRUE(shop->values.empty());
  shop->release();
}

TEST_F(Purchases, AnAcceptedOrderTellsTheScreenOnceAndGoesToTheChannelsKit) {
  struct Case {
    const char* channel;
    const char* fields;
  };
  // The kits get different fields: PRACTICE takes buyer, order number, rate, name, id, notify
  // address and ext_info behind an empty first field, UC_CHANNEL the order number alone, and
  // HM_CHANNEL is not called.
  const Case cases[] = {{"PRACTICE", "|b|T9|2|金币|601|http://n|e"}, {"UC_CHANNEL", "|T9"}, {"HM_CHANNEL", nullptr}};
  for (const Case& c : cases) {
    Listener* shop = Listener::make();
    link->calls.clear();
    RQ_ChannelManager::getInstance()->channel = c.channel;
    model->payModel = 0;
    model->requestNewCZAndCallBack(1, shop, &Listener::heard);
    reply(kOrder, 3,
          R"({"ret": 0, "data": {"out_trade_no": "T9", "goods_price": "6.00", "goods_rate": 2, "goods_name": "金币",
              "goods_id": "601", "notify_url": "http://n", "buyer": "b", "ext_info": "e"}})");
    model->payResultCheck();
    EXPECT_EQ(shop->values, (std::vector<int>{1})) << c.channel;
    // The selector is cleared with its one call, so a further check could not tell the screen
    // twice, and the next round has to register again.
    EXPECT_FALSE(model->paySelector);
    EXPECT_EQ(model->orderNo, "T9");
    ASSERT_EQ(link->count("requestChannelPay"), c.fields ? 1 : 0) << c.channel;
    if (c.fields) {
      EXPECT_EQ(link->calls.back().text, c.fields);
      EXPECT_EQ(link->calls.back().number, 600);  // the price, in cents
    }
    shop->release();
  }
}

TEST_F(Purchases, WithPayDebugNothingIsOrderedBeforeThePlayerConfirms) {
  RQ_ChannelManager::getInstance()->payDebug = true;
  model->serviceTel = "12345";
  model->payCallbackBase = "http://pay/cb?o";
  model->purchaseState = 0;
  model->requestNormalCZ("700", 30);
  EXPECT_EQ(screens->lastAlert.text, "您准备充值30元，购买该商品，如有问题，请联系QQ：12345，取消不扣费，确认充值？");
  EXPECT_EQ(orders() + link->count("requestPay"), 0);

  // The same alert is answered twice to try both ways: 3 cancels and marks the purchase as failed,
  // then 1 confirms and lets it go on.
  screens->lastAlert.onResult(3);
  EXPECT_EQ(model->purchaseState, 3);
  EXPECT_EQ(link->count("requestPay"), 0);

  screens->lastAlert.onResult(1);
  ASSERT_EQ(link->count("requestPay"), 1);
  // The callback address is payCallbackBase with =0_ and the goods id 700 added. It is found in
  // the call just before the last one.
  EXPECT_EQ(link->calls[link->calls.size() - 2].text, "http://pay/cb?o=0_700 zud 700 0.000000");
}

TEST_F(Purchases, APayKitResultOtherThanSuccessFailsAPendingPurchase) {
  struct Case {
    int state, code, after;
  };
  // A pending purchase, state 0, turns to 3 on a code other than 200. The states -1 and 3 are not
  // pending and stay, so a late success does not revive a failed purchase.
  for (Case c : {Case{0, 200, 0}, Case{0, 1, 3}, Case{-1, 1, -1}, Case{3, 200, 3}}) {
    model->purchaseState = c.state;
    model->checkPayResult(c.code);
    EXPECT_EQ(model->purchaseState, c.after);
  }
}

}  // namespace
