/*
 * Offers the first entry of the cached "novice_list": init writes its gold and price on the panel,
 * and buy sends the same entry's id and price to the model. The pop-up does not follow the
 * purchase any further and stays open until it is closed by the player or through
 * stopRQ_NovicePackage. The stage animation is a child of the panel, so it moves and scales with
 * it.
 */
#include "services/pay/RQ_NovicePackage.h"

#include <cstdio>

#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "engine/action/Actions.h"
#include "engine/scene/SpriteFrameCache.h"
#include "services/common/Armatures.h"
#include "services/common/CachedReplies.h"
#include "services/rewards/DayReward.h"

namespace {

constexpr const char* kStageSheets[] = {"zjh_hall/dn_xslb_gx_p.plist", "zjh_hall/dn_xslb_wutai_p.plist"};
constexpr int kPanelZ = 2;
constexpr int kStageZ = 1;

}  // namespace

RQ_NovicePackage* RQ_NovicePackage::startRQ_NovicePackage(int, int) {
  return kit::startOnScene<RQ_NovicePackage>(kTag, kZ, [] { return engine::createWith<RQ_NovicePackage>(); });
}

void RQ_NovicePackage::stopRQ_NovicePackage() { kit::stopOnScene<RQ_NovicePackage>(kTag); }

bool RQ_NovicePackage::init() {
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* sheet : kStageSheets) frames->addSpriteFramesWithFile(sheet);
  frames->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist");
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  root()->setTouchEnabled(true);
  panel_ = widget("bgView");
  if (panel_) {
    panel_->setLocalZOrder(kPanelZ);
    panel_->setVisible(true);
  }
  onTap(panel_, "close", &RQ_NovicePackage::closeCallBack);
  onTap(panel_, "okbtn", &RQ_NovicePackage::buy);
  // The labels tell of the entry that the button buys: the first.
  engine::JsonView pack = services::cachedData(kGoodsListRequest)["novice_list"][0];
  // Without an entry the labels keep the layout's own text, and buy then does nothing.
  if (!pack.isNull()) {
    kit::setText(panel_, "gold", kit::moneyText(pack["g_value"].asInt64()) + "金币");
    char title[64];
    std::snprintf(title, sizeof title, "充值%d元得", pack["price"].asInt());
    kit::setText(panel_, "chargeTitle", title);
  }
  if (panel_) panel_->setOpacity(255);
  popIn(panel_);
  startStage();
  return true;
}

void RQ_NovicePackage::startStage() {
  if (!panel_) return;
  // Clears what an earlier start added, so that a repeated call does not stack a second animation
  // on the first.
  panel_->removeAllNodes();
  services::playInMiddle(panel_, kArmatureFile, "coco_dn_xslb", "dn_xslb", kStageZ,
                         {std::begin(kStageSheets), std::end(kStageSheets)});
}

void RQ_NovicePackage::buy() {
  engine::JsonView pack = services::cachedData(kGoodsListRequest)["novice_list"][0];
  if (pack.isNull()) return;  // nothing to sell
  RQ_ZJHModel::getInstance()->requestNormalCZ(pack["id"].asString(), pack["price"].asInt());
}

void RQ_NovicePackage::closeCallBack() {
  // With no panel to animate, or a close already under way, the pop-up goes at once.
  if (!panel_ || isClosing()) return close();
  // Nothing can be tapped during the quarter of a second that the animation takes, so neither a
  // purchase nor a second close can start in it.
  if (widgetLayer()) widgetLayer()->removeAllTouchListeners();
  // A pop-in still running would work on the same scale as the closing animation. That one grows
  // the panel to 1.25 in 0.15 s, shrinks it to 0 in 0.1 s and only then closes.
  panel_->stopAllActions();
  panel_->runAction(engine::Sequence::create(
      engine::ScaleTo::create(0.15f, 1.25f), engine::ScaleTo::create(0.1f, 0),
      engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_NovicePackage* self) { self->close(); }))));
}

void RQ_NovicePackage::claimLoginReward(engine::Widget* dayCell, int64_t gold) {
  services::takeDayReward(dayCell, gold, RQ_ZJHModel::getInstance()->loginRewardIndex);
  // The pop-up stays for one more second so that the claimed day can be seen.
  scheduleOnce(&RQ_NovicePackage::closeAfterClaim, 1.0f);
}

// The back key skips the closing animation.
void RQ_NovicePackage::onBack() {
  kit::playClick();
  close();
}
