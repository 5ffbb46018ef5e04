/*
 * Exercises the choice of the pay point that an event offers and the pop-up that each point opens.
 * A test writes the login's points and the VIP level first, then calls execute(), which returns
 * the point offered or 0 for none. The points stand in the cached login reply as pairs of point
 * and status, 0 for open and 1 for done; dealCharge() and finish() change those statuses, and
 * later choices depend on them. Event entries from the server reach the manager through
 * initConfig().
 */
#include <gtest/gtest.h>

#include "RQ_MyGUI/base/PopUps.h"
#include "services/pay/RQ_ChargeAlert.h"
#include "services/pay/RQ_ChargeManager.h"
#include "services/pay/RQ_CouponCard.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/pay/RQ_NovicePackage.h"
#include "services/shop/RQ_ShopScene.h"
#include "tests/Classes/services/ServiceFixture.h"

namespace {

using test::ServiceFixture;

// Fixture around the one shared manager. As that instance outlives a test, init() runs before each
// of them, and one frame passes before the test body starts.
struct ChargeManager : ServiceFixture {
  RQ_ChargeManager* charges = RQ_ChargeManager::getInstance();
  ChargeManager() {
    charges->init();
    frames(1);
  }
  static Json::Value events(const char* json) { return *engine::parseJson(json, false); }
};

TEST_F(ChargeManager, AnEventOffersItsFirstPointThatTheLoginListsAsOpen) {
  struct Row {
    const char* what;
    int event;
    int vipLevel;
    // Pairs of point and status as the login lists them. With {1, 1} and {2, 0}, event 3 passes
    // over the done point 1 and offers 2. In the row for event 8 only point 2 is listed, and a
    // point that is not listed counts as not open, so the result is 0.
    std::initializer_list<std::pair<int, int>> points;
    int offered;
  } rows[] = {
      {"first charge open", 3, 0, {{1, 0}, {2, 0}}, 1},
      {"first charge done", 3, 0, {{1, 1}, {2, 0}}, 2},
      {"VIP 2 passed the first pack", 4, 2, {{13, 0}, {14, 0}, {15, 0}}, 14},
      {"first charge done, pack open", 30, 0, {{1, 1}, {17, 0}, {18, 0}}, 17},
      {"a point the login does not list", 8, 0, {{2, 0}}, 0},
      {"an event in no table", 18, 0, {{1, 0}}, 0},
  };
  for (const Row& row : rows) {
    RQ_ZJHModel::getInstance()->vlevel = row.vipLevel;
    payPoints(row.points);
    EXPECT_EQ(charges->execute(row.event, {}), row.offered) << row.what;
    // An offer can leave its pop-up standing, so every row starts on a new scene.
    freshScene();
  }
}

TEST_F(ChargeManager, TheVipLevelSettlesItsOwnPacksAtEveryEvent) {
  struct Row {
    int vipLevel;
    // Expected statuses after dealCharge(). Point 13 is done from level 1 on, while 14 is still
    // open at level 3 and done at 4. Point 5 is no VIP pack and stays open throughout.
    int status13, status14, status5;
  } rows[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {3, 1, 0, 0}, {4, 1, 1, 0}};
  for (const Row& r : rows) {
    RQ_ZJHModel::getInstance()->vlevel = r.vipLevel;
    payPoints({{13, 0}, {14, 0}, {5, 0}});
    // An entry of the wrong JSON type among the points must be passed over without disturbing the
    // others.
    reply(kLoginRequest)["data"]["pay_points"].append("not a point");
    charges->dealCharge();
    EXPECT_EQ(statusOf(13), r.status13) << r.vipLevel;
    EXPECT_EQ(statusOf(14), r.status14) << r.vipLevel;
    EXPECT_EQ(statusOf(5), r.status5) << r.vipLevel;
  }
}

TEST_F(ChargeManager, TheServersEntryDecidesEvenWhenItsPointsAreAllDone) {
  payPoints({{1, 1}, {2, 1}, {5, 0}});
  // The empty piece in "1,,2" is dropped, which leaves points 1 and 2. Both are done, so event 3
  // offers nothing, and no other point is sought in their place.
  charges->initConfig(1, events(R"([{"id": 3, "point_ids": "1,,2"}, {"id": 5, "point_ids": "0"}])"));
  ASSERT_EQ(charges->serverModels().size(), 2u);
  EXPECT_EQ(charges->serverModels()[0]->pointIds(), (std::vector<int>{1, 2}));
  EXPECT_EQ(charges->execute(3, {}), 0);
  // The entry for event 5 names just point 0, and that gives no offer although point 5 is open.
  EXPECT_EQ(charges->execute(5, {}), 0);
  EXPECT_EQ(kit::findOnScene<RQ_FastBuy>(RQ_FastBuy::kTag), nullptr);

  charges->initConfig(1, Json::Value());
  EXPECT_EQ(charges->serverModels().size(), 2u) << "a configuration without events keeps the last ones";
}

TEST_F(ChargeManager, WithTheShopSwitchedOffNothingIsOfferedNorSettled) {
  RQ_ZJHModel::getInstance()->shopOpen = 0;
  RQ_ZJHModel::getInstance()->vlevel = 5;
  payPoints({{13, 0}, {5, 0}});
  // At VIP 5 the event would also settle point 13 as done. Its status staying 0 shows that the
  // shop switch is tested before any settling, not just before the offer.
  EXPECT_EQ(charges->execute(23), 0);
  EXPECT_EQ(statusOf(13), 0);
  RQ_ZJHModel::getInstance()->shopOpen = 1;
  EXPECT_EQ(charges->execute(23), 5);
}

TEST_F(ChargeManager, EachPointOpensItsOwnPopUp) {
  charges->pay(kPayQuickBuy, {});
  charges->pay(kPayNovicePack, {});
  charges->pay(kPayCardPacks, {});
  charges->pay(kPayVipMiddle, {});
  charges->pay(kPayShop, {});
  frames(1);
  EXPECT_NE(kit::findOnScene<RQ_FastBuy>(RQ_FastBuy::kTag), nullptr);
  EXPECT_NE(kit::findOnScene<RQ_NovicePackage>(RQ_NovicePackage::kTag), nullptr);
  EXPECT_NE(kit::findOnScene<RQ_CouponCard>(RQ_CouponCard::kTag), nullptr);
  RQ_ChargeAlert* offer = kit::findOnScene<RQ_ChargeAlert>(RQ_ChargeAlert::kTag);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->payPoint(), kPayVipLow) << "a player below VIP 1 is offered the first pack";
  int shops = 0;
  // The shop is recognised by its class among the children of the scene, and counted so that a
  // second one would show up.
  for (engine::Node* child : scene().getChildren()) shops += dynamic_cast<RQ_ShopScene*>(child) != nullptr;
  EXPECT_EQ(shops, 1);
  EXPECT_EQ(charges->isHaveDeal(kPayFirstCharge), 0);
}

TEST_F(ChargeManager, FinishingAPointClosesItForTheNextEvent) {
  payPoints({{1, 0}, {2, 0}});
  charges->finish(1);
  EXPECT_EQ(charges->isHaveDeal(1), 1);
  // Event 3 tries point 1 before 2, as in the table of the first test, so it moves on to 2 once
  // finish() has marked 1 as done.
  EXPECT_EQ(charges->execute(3, {}), 2);
}

}  // namespace
