/*
 * Puts a purchase offer on the running scene and starts the payment when the player confirms. init
 * records the point and gives both buttons one handler, touched, which tells them apart by the
 * tags set there; payActionCallBack removes the pop-up once the model answers the request.
 */
#include "services/moneytree/RQ_MTreeBuy.h"

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"

namespace {
enum WidgetTag : int { kCloseTag = 0, kAssureTag = 1 };
}  // namespace

RQ_MTreeBuy* RQ_MTreeBuy::start(int point) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  RQ_MTreeBuy* offer = engine::createWith<RQ_MTreeBuy>(point);
  if (scene && offer) scene->addChild(offer, kZ, kTag);
  return offer;
}

void RQ_MTreeBuy::stop() { kit::stopOnScene<RQ_MTreeBuy>(kTag); }

bool RQ_MTreeBuy::init(int point) {
  point_ = point;
  // Both halls skip their check after entry while the money tree has been offered.
  RQ_ZJHModel::getInstance()->moneyTreeFlag = true;
  // The model's flag is already set by now, so it stays set even if the layout fails to load.
  if (!initModal(kLayout, kLevel)) return false;
  root()->setTag(kLayoutTag);
  root()->setTouchEnabled(true);
  setBackdropOpacity(kit::kDeepBackdropOpacity);
  engine::Widget* panel = widget("bgview");
  if (engine::Widget* close = onTap(panel, "close", &RQ_MTreeBuy::touched)) close->setTag(kCloseTag);
  if (engine::Widget* assure = onTap(panel, "assure", &RQ_MTreeBuy::touched)) assure->setTag(kAssureTag);
  return true;
}

void RQ_MTreeBuy::touched(engine::Widget* sender) {
  if (sender->getTag() == kCloseTag) {
    report(kClosed);
    removeSelf();
  } else if (sender->getTag() == kAssureTag) {
    // The pop-up stays open after the request; payActionCallBack takes it down, whatever code it
    // gets.
    RQ_ZJHModel::getInstance()->requestNewCZAndCallBack(point_, this, &RQ_MTreeBuy::payActionCallBack);
    report(kBuying);
  }
}

void RQ_MTreeBuy::removeSelf() { close(); }

void RQ_MTreeBuy::payActionCallBack(int) { removeSelf(); }

void RQ_MTreeBuy::onExit() {
  kit::ModalLayer::onExit();
  setKeypadEnabled(false);
}
