// The charge events, the pay flow and the gold reward, as the hall services build them.
#include "RQ_MyGUI/base/PopUps.h"
#include "app/AppScreens.h"
#include "hall/lobby/HallWindows.h"
#include "services/pay/RQ_ChargeAlert.h"
#include "services/pay/RQ_ChargeManager.h"
#include "services/pay/RQ_CouponCard.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/pay/RQ_NovicePackage.h"
#include "services/pay/RQ_PayModeLayer.h"
#include "services/rewards/RQ_LoginReward.h"

namespace app {

namespace {
enum ConfigKind { kServerEvents = 1 };
constexpr int kGoldRewardZ = 234444;
constexpr int kPopUpLevel = 50;

RQ_ChargeAlert* firstChargeOffer() {
  RQ_ChargeAlert* offer = kit::findOnScene<RQ_ChargeAlert>(RQ_ChargeAlert::kTag);
  return offer && offer->payPoint() == kPayFirstCharge ? offer : nullptr;
}
}  // namespace

void AppScreens::wireServiceWindows() {
  using lobby::HallWindow;
  // Once the first charge is paid, the hall's refresh closes this window, and only an offer of the first charge:
  // the same refresh opens the relief offer for a player short of gold just before, and closing any offer would
  // close that one before it could be seen. `closeWindow` calls `close` whether the window is open or not, so the
  // check of the point stays in it.
  lobby::setWindow(HallWindow::FirstCharge, {.open = [](engine::Node*, int) { RQ_ChargeAlert::start(kPayFirstCharge); },
                                             .close =
                                                 [] {
                                                   if (firstChargeOffer()) RQ_ChargeAlert::stop();
                                                 },
                                             .isOpen = [] { return firstChargeOffer() != nullptr; }});
  lobby::setWindow(HallWindow::NovicePack,
                   {.open = [](engine::Node*, int) { RQ_NovicePackage::startRQ_NovicePackage(kPopUpLevel, 0); },
                    .close = [] { RQ_NovicePackage::stopRQ_NovicePackage(); },
                    .isOpen = [] { return kit::findOnScene<RQ_NovicePackage>(RQ_NovicePackage::kTag) != nullptr; }});
  lobby::setWindow(HallWindow::CouponCard,
                   {.open = [](engine::Node*, int) { RQ_CouponCard::startRQ_CouponCard(kPopUpLevel, 0); },
                    .close = [] { RQ_CouponCard::stopRQ_CouponCard(); },
                    .isOpen = [] { return kit::findOnScene<RQ_CouponCard>(RQ_CouponCard::kTag) != nullptr; }});
  lobby::setWindow(HallWindow::QuickBuyTab, {.open = [](engine::Node*, int tab) {
                     if (RQ_FastBuy* quickBuy = kit::findOnScene<RQ_FastBuy>(RQ_FastBuy::kTag))
                       quickBuy->changeTab(tab);
                   }});
}

// An offer raised without a callback is one that waits for the shop switch.
bool AppScreens::offerCharge(int event, engine::Callback<void(int)> onClose) {
  RQ_ChargeManager* charges = RQ_ChargeManager::getInstance();
  const int point = onClose ? charges->execute(event, std::move(onClose)) : charges->execute(event);
  return point != kPayNothing;
}

void AppScreens::finishChargeEvent(int point) { RQ_ChargeManager::getInstance()->finish(point); }

void AppScreens::configureChargeEvents(const Json::Value& payEvents) {
  RQ_ChargeManager::getInstance()->initConfig(kServerEvents, payEvents);
}

bool AppScreens::hasChargeDeal(int deal) { return RQ_ChargeManager::getInstance()->isHaveDeal(deal) == 1; }

void AppScreens::closeChargeOffer() { RQ_ChargeAlert::stop(); }

void AppScreens::closeNovicePack() { RQ_NovicePackage::stopRQ_NovicePackage(); }

void AppScreens::openQuickBuy(int level) { RQ_FastBuy::startRQ_FastBuy(level); }

void AppScreens::choosePayChannel(engine::Callback<void()> onClose) {
  if (RQ_PayModeLayer* chooser = RQ_PayModeLayer::startRQ_FastBuy(0, 0)) chooser->setSelector(std::move(onClose));
}

void AppScreens::showGoldReward(int64_t amount) {
  RQ_LoginReward::showOnRunningScene(RQ_LoginReward::kGoldReceived, amount, kGoldRewardZ);
}

}  // namespace app
