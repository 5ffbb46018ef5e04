/*
 * Turns a tap into a pay mode in the model and then closes, running the opener's callback as the
 * very last step. The mode must be written before the close, because the callback acts on it.
 * closeCallBack is a separate way out that also resets the first-charge flag and has the model
 * check the pay result.
 */
#include "services/pay/RQ_PayModeLayer.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {
/// What the model's pay result check takes for a chooser closed without a choice.
constexpr int kClosedWithoutPaying = 300;
constexpr engine::Vec2 kFirstButton{469, 358};
constexpr engine::Vec2 kSecondButton{804, 358};

void hide(engine::Widget* button) {
  if (!button) return;
  button->setVisible(false);
  button->setTouchEnabled(false);
}
}  // namespace

RQ_PayModeLayer* RQ_PayModeLayer::startRQ_FastBuy(int, int) {
  return kit::startOnScene<RQ_PayModeLayer>(kTag, kZ, [] { return engine::createWith<RQ_PayModeLayer>(); });
}

void RQ_PayModeLayer::stopRQ_FastBuy() {
  if (RQ_PayModeLayer* open = kit::findOnScene<RQ_PayModeLayer>(kTag)) open->removeSelf();
}

bool RQ_PayModeLayer::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/zjh_comm.plist");
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  backKeyLocked_ = true;
  root()->setTouchEnabled(true);
  onTap("close", &RQ_PayModeLayer::chooseNone);
  if (engine::Widget* one = onTap("sft_one", &RQ_PayModeLayer::chooseOne)) one->setPosition(kFirstButton);
  if (engine::Widget* two = onTap("sft_two", &RQ_PayModeLayer::chooseTwo)) two->setPosition(kSecondButton);
  // Bound but hidden and untouchable, so the third channel cannot be chosen by a tap.
  hide(onTap("sft_three", &RQ_PayModeLayer::chooseThree));
  hide(widget("apple_pay"));
  return true;
}

void RQ_PayModeLayer::choose(int mode) {
  RQ_ZJHModel::getInstance()->payMode = mode;
  stopRQ_FastBuy();
}

void RQ_PayModeLayer::removeSelf() {
  // The callback is moved to a local first because close may end this object's life. Clearing the
  // member keeps a repeated call from running it twice.
  engine::Callback<void()> onClose = onClose_;
  onClose_.reset();
  close();
  onClose();
}

void RQ_PayModeLayer::closeCallBack() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->payMode = kNone;
  model->firstChargeOfferShown = false;
  stopRQ_FastBuy();
  // Comes last, once the chooser is off the scene and the mode is cleared.
  model->checkPayResult(kClosedWithoutPaying);
}

void RQ_PayModeLayer::onBack() {
  // init sets the lock, so the key does nothing on an open chooser.
  if (backKeyLocked_) return;
  Loading::stopLoading1();
  closeCallBack();
}
