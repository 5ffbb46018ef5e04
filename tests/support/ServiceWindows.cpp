/*
 * Supplies the rows for the purchase, VIP, reward and shop windows. Most open one window through
 * its own start function and recognise it by tag or type. The shop rows share one window and
 * differ by the page in it, so shopPageEntry taps the tab as a player would, and shopPage looks
 * for the page's class in the window.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/Screens.h"
#include "services/pay/RQ_ChargeAlert.h"
#include "services/pay/RQ_CouponCard.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/pay/RQ_NovicePackage.h"
#include "services/pay/RQ_PayModeLayer.h"
#include "services/pay/RQ_VIPPrivilege.h"
#include "services/rewards/RQ_LoginReward.h"
#include "services/shop/RQ_ShopPages.h"
#include "services/shop/RQ_ShopScene.h"
#include "tests/support/HallScreens.h"
#include "tests/support/Openers.h"
#include "tests/support/Player.h"

namespace harness {

using namespace opening;

namespace {

/// The page of class T in the shop window on the scene.
template <class T>
T* shopPage(engine::Scene* scene) {
  // Null stands for two cases alike: no shop on the scene, or a shop that shows another page. The
  // search covers only the `right_root` widget, where the pages sit.
  auto* shop = childOf<RQ_ShopScene>(scene);
  return shop ? nodeOf<T>(engine::findWidgetByName(shop->root(), "right_root")) : nullptr;
}

/// The shop window on the page of that tab.
ScreenEntry shopPageEntry(std::string name, const char* tab, std::function<bool(engine::Scene*)> showingPage) {
  return {std::move(name), true, afterLogin([tab](Player& player) {
            // `tab` is captured as a bare pointer, so the name must outlive the row; the string
            // literals passed below do.
            if (RQ_ShopScene* shop = RQ_ShopScene::create()) running()->addChild(shop, 10);
            // The window gets time to settle before the tap, so that the tab is in place when it
            // is looked up by name.
            player.run(kSettle).tap(tab);
          }),
          std::move(showingPage)};
}

}  // namespace

std::vector<ScreenEntry> serviceWindows() {
  return {
      {"quick-buy", true, afterLogin([](Player&) { RQ_FastBuy::startRQ_FastBuy(50, 0); }),
       onScene<RQ_FastBuy>(RQ_FastBuy::kTag)},
      {"vip-privileges", true, afterLogin([](Player&) { RQ_VIPPrivilege::start(); }),
       onScene<RQ_VIPPrivilege>(RQ_VIPPrivilege::kTag)},
      {"pay-channels", true, afterLogin([](Player&) { RQ_PayModeLayer::startRQ_FastBuy(0, 0); }),
       onScene<RQ_PayModeLayer>(RQ_PayModeLayer::kTag)},
      {"charge-offer", true, afterLogin([](Player&) { RQ_ChargeAlert::start(1); }),
       onScene<RQ_ChargeAlert>(RQ_ChargeAlert::kTag)},
      {"card-packs", true, afterLogin([](Player&) { RQ_CouponCard::startRQ_CouponCard(50, 0); }),
       onScene<RQ_CouponCard>(RQ_CouponCard::kTag)},
      {"novice-pack", true, afterLogin([](Player&) { RQ_NovicePackage::startRQ_NovicePackage(50, 0); }),
       onScene<RQ_NovicePackage>(RQ_NovicePackage::kTag)},
      {"gold-reward", true, afterLogin([](Player&) { core::screens().showGoldReward(123'456); }),
       showing<RQ_LoginReward>},
      {"shop", true, afterLogin([](Player&) {
         // No tab is tapped here, and the predicate expects RQ_DrinkShop: this row relies on that
         // being the page the shop opens with. If another page came first, the row would never
         // count as showing.
         if (RQ_ShopScene* shop = RQ_ShopScene::create()) running()->addChild(shop, 10);
       }),
       [](engine::Scene* scene) { return shopPage<RQ_DrinkShop>(scene) != nullptr; }},
      shopPageEntry("shop-diamonds", "zuan_tab",
                    [](engine::Scene* scene) { return shopPage<RQ_OnlineShop>(scene) != nullptr; }),
      shopPageEntry("shop-props", "prop_tab",
                    [](engine::Scene* scene) { return shopPage<RQ_PropShop>(scene) != nullptr; }),
      shopPageEntry("shop-vip", "vip_tab",
                    [](engine::Scene* scene) { return shopPage<RQ_NewVipShop>(scene) != nullptr; }),
  };
}

}  // namespace harness
