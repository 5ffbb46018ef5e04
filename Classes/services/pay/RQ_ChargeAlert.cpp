/*
 * Shows the sale picture for one pay point and asks the model to start the purchase when it is
 * tapped. init settles the point through vipPackFor, loads the layout and routes both the picture
 * and the close button to touched. removeSelf shrinks the picture before stop takes the offer off
 * the scene.
 */
#include "services/pay/RQ_ChargeAlert.h"

#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/SpriteFrameCache.h"
#include "services/pay/RQ_ChargeManager.h"

namespace {
constexpr int kMiddlePackFrom = 1;
constexpr int kHighPackFrom = 4;
}  // namespace

// A point outside the three packs passes through unchanged. Among the packs only the level counts:
// level 0 gives kPayVipLow, 1 to 3 kPayVipMiddle, 4 and up kPayVipHigh.
int vipPackFor(int point, int vipLevel) {
  if (point != kPayVipLow && point != kPayVipMiddle && point != kPayVipHigh) return point;
  if (vipLevel < kMiddlePackFrom) return kPayVipLow;
  if (vipLevel < kHighPackFrom) return kPayVipMiddle;
  return kPayVipHigh;
}

RQ_ChargeAlert* RQ_ChargeAlert::start(int point) {
  return kit::startOnScene<RQ_ChargeAlert>(kTag, kZ, [&] { return engine::createWith<RQ_ChargeAlert>(point); });
}

void RQ_ChargeAlert::stop() { kit::stopOnScene<RQ_ChargeAlert>(kTag); }

bool RQ_ChargeAlert::init(int point) {
  // Settled once here, so payPoint() may differ from the point that start was given.
  payPoint_ = vipPackFor(point, RQ_ZJHModel::getInstance()->vlevel);
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist");
  if (!initModal(kLayout, kLevel)) return false;
  root()->setTag(kOfferTag);
  root()->setTouchEnabled(true);
  offer_ = widget("bg");
  if (engine::Widget* close = widget(offer_, "close")) {
    close->setTag(kCloseTag);
    kit::onTap(close, this, &RQ_ChargeAlert::touched);
  }
  if (offer_) {
    offer_->setTag(kOfferTag);
    kit::onTap(offer_, this, &RQ_ChargeAlert::touched);
  }
  popIn(offer_);
  return true;
}

void RQ_ChargeAlert::touched(engine::Widget* sender) {
  if (sender->getTag() == kCloseTag) {
    removeSelf();
    report(kClosed);
    return;
  }
  // For this point no purchase is requested: a tap just closes the offer, and the owner still
  // hears kBuying.
  if (payPoint_ == kPayInformOnly) {
    removeSelf();
  } else {
    RQ_ZJHModel::getInstance()->requestNewCZAndCallBack(payPoint_, this, &RQ_ChargeAlert::payActionCallBack);
  }
  report(kBuying);
}

void RQ_ChargeAlert::removeSelf() { shrinkThen<RQ_ChargeAlert>(offer_, &RQ_ChargeAlert::stopAlertView); }

void RQ_ChargeAlert::stopAlertView() { stop(); }

void RQ_ChargeAlert::payActionCallBack(int) { removeSelf(); }
