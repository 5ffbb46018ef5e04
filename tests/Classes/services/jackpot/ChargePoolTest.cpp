/*
 * Tests the recharge jackpot window with its rules and winners tabs. One test hands the window a
 * parsed reply and switches tabs around it; the other closes the window while its load is still
 * running. Both close the window opened by the fixture and start another, to hold a pointer to one
 * that has just begun to load.
 */
#include <gtest/gtest.h>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "engine/base/Json.h"
#include "engine/ui/ListView.h"
#include "net/http/CCHttpPacket.h"
#include "services/jackpot/RQ_ChargePoolLayer.h"
#include "tests/Classes/services/ServicesFixture.h"

namespace test {
namespace {

using ChargePool = ServiceWindows;

TEST_F(ChargePool, WinnersAreListedOnceWhateverTheTabsDoAndALevelZeroWinnerHasNoBadge) {
  player.open("recharge-jackpot");
  RQ_ChargePoolLayer::stopSettings();
  RQ_ChargePoolLayer* pool = RQ_ChargePoolLayer::startSettings();
  ASSERT_TRUE(pool);
  // The rules tab is already showing when the reply comes, so the reply has to fill a page that is
  // open.
  pool->showTabPage(RQ_ChargePoolLayer::kRulesTab);
  CCHttpPacket reply;
  reply.status = CCHttpPacket::kParsed;
  reply.respValue = *engine::parseJson(R"({"ret": 0, "data": {"game_rules": "每笔充值的1%注入奖池", "award_record": [
      {"id": 100201, "name": "清风", "sex": 2, "vlevel": 3, "ts": "2024-05-01 22:00", "get_gold": "128万", "avatar": "mm_1.png"},
      {"id": 100202, "name": "老周", "sex": 1, "vlevel": 0, "ts": "2024-04-30 22:00", "get_gold": "56万", "avatar": "gg_3.png"}]}})");
  // The reply goes straight to the window's listener, which keeps the winners under the test's
  // control.
  pool->listenServerCalllback(reply);
  player.until("每笔充值的1%注入奖池");
  // The winners page is entered twice. If each visit appended its rows, the list would hold four
  // instead of two.
  pool->showTabPage(RQ_ChargePoolLayer::kWinnersTab);
  pool->showTabPage(RQ_ChargePoolLayer::kRulesTab);
  pool->showTabPage(RQ_ChargePoolLayer::kWinnersTab);
  player.until("清风").run(0.5);
  auto* list = dynamic_cast<engine::ListView*>(engine::findWidgetByName(pool->root(), "listview"));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->getItems().size(), 2u);
  // Row 0 has vlevel 3 and shows its badge; row 1 has vlevel 0, and its badge exists but is
  // hidden.
  EXPECT_TRUE(engine::findWidgetByName(list->getItem(0), "vip")->isVisible());
  EXPECT_FALSE(engine::findWidgetByName(list->getItem(1), "vip")->isVisible());
  expectNothingMissing();
}

TEST_F(ChargePool, TheBackKeyWhileTheJackpotLoadsTakesItsBusyIndicatorAlong) {
  player.open("recharge-jackpot");
  RQ_ChargePoolLayer::stopSettings();
  RQ_ChargePoolLayer* pool = RQ_ChargePoolLayer::startSettings();
  ASSERT_TRUE(pool);
  // The indicator is a child of the scene, so the closing window has to remove it explicitly;
  // otherwise it would stay over the hall.
  ASSERT_TRUE(player.scene()->getChildByTag(Loading::kTag));
  pool->keyBackClicked();
  player.run(0.5);
  EXPECT_FALSE(kit::findOnScene<RQ_ChargePoolLayer>(RQ_ChargePoolLayer::kTag));
  EXPECT_FALSE(player.scene()->getChildByTag(Loading::kTag));
}

}  // namespace
}  // namespace test
