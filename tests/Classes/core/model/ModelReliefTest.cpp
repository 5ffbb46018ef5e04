/*
 * Checks the relief grant for a player whose gold and bank together lie below brokeMoney, and the
 * paths that lead to it from a quick start or a charge offer. checkAddMoney shows an alert and
 * asks for the grant at the same time, so the reply and the closing of the alert can come in
 * either order; the reward waits for both and needs a successful grant. The constructor sets 300 +
 * 100 against 500 with three grants left, so relief is due unless a test changes that.
 */
#include "ModelFixture.h"

namespace {

using test::Listener;

constexpr int kGrant = 1035;

class Relief : public test::ModelFixture {
 protected:
  Relief() {
    model->money = 300;
    model->bank = 100;
    model->brokeMoney = 500;
    model->brokeNum = 3;
    model->brokeGiveMoney = 2000;
  }
  /// The relief alert closes by itself after its countdown.
  void alertCloses() { screens->lastAlert.onResult(1); }
};

TEST_F(Relief, IsOfferedOnlyBelowTheThresholdWithGrantsLeft) {
  struct Case {
    int64_t money, bank;
    int grantsLeft;
    const char* alert;  // null: none
  };
  // The limit itself is not below: 300 + 200 equals 500 and gives nothing, while 300 + 100 does.
  // The alert names the grants left after this one, so 3 is shown as 2, and 1 as none left today.
  const Case cases[] = {
      {300, 200, 3, nullptr},  // gold and bank together reach the threshold
      {300, 100, 0, nullptr},
      {300, 100, 1, "亲，您破产了，到账破产补助2000金币，今天次数已领取完~"},
      {300, 100, 3, "亲，您破产了，到账破产补助2000金币，今天还可以领取2次，祝您游戏愉快~"},
  };
  for (const Case& c : cases) {
    screens->calls.clear();
    link->calls.clear();
    model->money = c.money;
    model->bank = c.bank;
    model->brokeNum = c.grantsLeft;
    model->checkAddMoney();
    EXPECT_EQ(screens->count("showAlert"), c.alert ? 1 : 0);
    EXPECT_EQ(link->count("doGiveMoney"), c.alert ? 1 : 0);
    if (c.alert) {
      EXPECT_EQ(screens->lastAlert.text, c.alert);
      EXPECT_TRUE(screens->lastAlert.autoConfirm);
    }
  }
}

TEST_F(Relief, AGrantSetsTheGoldTellsTheRoomAndShowsTheRewardOnceTheAlertCloses) {
  Listener* room = Listener::make();
  model->setRoomCallback(room, &Listener::heard);
  model->inRoom = true;
  model->checkAddMoney();
  run(1);  // the reply has not come yet
  // Closing the alert before the reply must not lose the reward; it is held back until the grant
  // has been read.
  alertCloses();
  EXPECT_EQ(screens->count("showGoldReward"), 0);

  reply(kGrant, 3, R"({"ret": 0, "data": {"money": 2300, "broke_num": 2, "broke_give_money": 2000}})");
  run(0.25);
  EXPECT_EQ(model->money, 2300);
  EXPECT_EQ(model->brokeNum, 2);
  EXPECT_EQ(room->values, (std::vector<int>{1}));
  // This goes out because inRoom was set above; updateMoneyInRoom sends nothing outside a room.
  ASSERT_EQ(link->roomSent.size(), 1u);
  EXPECT_EQ(link->roomSent[0]["cmd"].asInt(), 1009);
  EXPECT_EQ(link->roomSent[0]["gtype"].asInt(), 1);
  ASSERT_EQ(screens->count("showGoldReward"), 1);
  // The reward shows the amount granted, 2000, and not the new total of 2300.
  EXPECT_EQ(screens->calls.back().number, 2000);
  room->release();
}

TEST_F(Relief, AFailedOrRefusedGrantShowsNoReward) {
  struct Case {
    int status;
    const char* reply;
  };
  // Status 3 alone is not a success: ret must be 0 too, so a refusal ends like the two failed
  // requests.
  const Case cases[] = {{1, nullptr}, {2, nullptr}, {3, R"({"ret": 1, "desc": "今日已领完"})"}};
  for (const Case& c : cases) {
    screens->calls.clear();
    model->money = 300;
    model->checkAddMoney();
    reply(kGrant, c.status, c.reply);
    run(0.25);
    alertCloses();
    EXPECT_EQ(screens->count("showGoldReward"), 0) << "status " << c.status;
    EXPECT_EQ(model->money, 300);
    // A failed grant does not use one up, which also keeps the next case eligible.
    EXPECT_EQ(model->brokeNum, 3);
  }
}

TEST_F(Relief, AGrantForARoomThatIsGoneTellsNobody) {
  Listener* room = Listener::make();
  model->setRoomCallback(room, &Listener::heard);
  // The room goes before the answer comes. The gold is still set, but the callback is dropped
  // instead of being called.
  room->release();
  model->checkAddMoney();
  reply(kGrant, 3, R"({"ret": 0, "data": {"money": 2300, "broke_num": 2, "broke_give_money": 2000}})");
  run(0.25);
  EXPECT_EQ(model->money, 2300);
  EXPECT_FALSE(model->roomCallback);
}

TEST_F(Relief, QuickStartBelowAVenueWithoutGrantsRefusesAndOffersQuickBuy) {
  model->brokeMoney = 1000;
  // 300 + 100 lies below the limit, but with no grants left the refusal takes the place of the
  // relief alert and nothing is asked of the server.
  model->brokeNum = 0;
  model->checkAddThreeMoney(0);
  EXPECT_EQ(screens->lastAlert.text, "由于您金币不足，不能进入该场，可以通过充值补充金币!(该场入场资格：0)");
  EXPECT_EQ(link->count("doGiveMoney"), 0);
  screens->lastAlert.onResult(3);  // closed
  EXPECT_EQ(screens->count("openQuickBuy"), 1);
}

TEST_F(Relief, TheChargeOfferComesFirstAndADeclineLeadsToTheGrant) {
  // While an offer is open, the relief alert waits for its result, and a 0 brings it up. When no
  // offer opens, as in the second half, the alert comes at once.
  screens->chargeOfferOpens = true;
  model->checkAddNewMoney();
  EXPECT_EQ(screens->count("showAlert"), 0);
  screens->lastResultCallback(1);  // something else than a decline
  EXPECT_EQ(screens->count("showAlert"), 0);
  screens->lastResultCallback(0);
  EXPECT_EQ(screens->count("showAlert"), 1);

  screens->calls.clear();
  screens->chargeOfferOpens = false;
  model->checkAddNewMoney();
  EXPECT_EQ(screens->count("showAlert"), 1);
}

TEST_F(Relief, RoomsAreAskedForTheMoneyOnlyWhileThePlayerIsInThem) {
  model->updateMoneyInRoom();
  model->updateMoneyInAllKillRoom();
  model->updateMoneyInRedBlackRoom();
  EXPECT_TRUE(link->roomSent.empty());

  // The two requests depend on different flags: inHundredRoom lets the all-kill one out and
  // inRedBlackVenue the red-black one.
  model->inHundredRoom = true;
  model->inRedBlackVenue = true;
  model->updateMoneyInAllKillRoom();
  model->updateMoneyInRedBlackRoom();
  ASSERT_EQ(link->roomSent.size(), 2u);
  EXPECT_EQ(link->roomSent[0]["cmd"].asInt(), 10039);
  EXPECT_EQ(link->roomSent[0]["gtype"].asInt(), 2);
  EXPECT_EQ(link->roomSent[1]["cmd"].asInt(), 6034);
  // The red-black request carries no gtype, unlike the all-kill one, so code shared between them
  // must not add it.
  EXPECT_FALSE(link->roomSent[1].isMember("gtype"));
}

}  // namespace
