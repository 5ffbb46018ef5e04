// The charge events, the pay flow and the gold reward, as the hall services build them.
#include "app/AppScreens.h"
#include "engine/director/Director.h"
#include "services/pay/RQ_ChargeAlert.h"
#include "services/pay/RQ_ChargeManager.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/pay/RQ_NovicePackage.h"
#include "services/pay/RQ_PayModeLayer.h"
#include "services/rewards/RQ_LoginReward.h"

namespace app {

namespace {
enum ConfigKind { kServerEvents = 1 };
constexpr int kGoldRewardZ = 234444;
}  // namespace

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

void AppScreens::openQuickBuy(int level, int kind) { RQ_FastBuy::startRQ_FastBuy(level, kind); }

void AppScreens::choosePayChannel(engine::Callback<void()> onClose) {
  if (RQ_PayModeLayer* chooser = RQ_PayModeLayer::startRQ_FastBuy(0, 0)) chooser->setSelector(std::move(onClose));
}

void AppScreens::showGoldReward(int64_t amount) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  if (RQ_LoginReward* reward = RQ_LoginReward::startRQ_LoginReward(RQ_LoginReward::kGoldReceived, amount)) {
    scene->addChild(reward, kGoldRewardZ);
  }
}

}  // namespace app
