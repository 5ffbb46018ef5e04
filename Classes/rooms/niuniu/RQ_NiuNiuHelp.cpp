/*
 * Shows one help dialog at a time on the running scene and has the ZJH model open the web page of
 * its type a moment after the dialog is added. A start while a dialog is up hands that one back.
 * The page belongs to the model and not to the panel, so it is taken down separately: when the
 * close button is tapped, in `close` and once more as the dialog leaves the scene.
 */
#include "rooms/niuniu/RQ_NiuNiuHelp.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/Level.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr engine::Vec2 kBusyAt{626, 360};

}  // namespace

RQ_NiuNiuHelp* RQ_NiuNiuHelp::startHelpInfo(int type) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  if (auto* open = scene->getChildByTag<RQ_NiuNiuHelp>(kTag)) return open;
  RQ_NiuNiuHelp* help = create();
  if (!help) return nullptr;
  // Set before the delayed `showWeb`, which reads the type to choose the page.
  help->type_ = type;
  scene->addChild(help, 0, kTag);
  help->scheduleOnce(&RQ_NiuNiuHelp::showWeb, kGrowSeconds);
  return help;
}

RQ_NiuNiuHelp* RQ_NiuNiuHelp::create() { return engine::createWith<RQ_NiuNiuHelp>(); }

bool RQ_NiuNiuHelp::init() {
  Level::getInstance()->setLevel(kLevel);
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("zjh_comm/zjh_comm.plist", "zjh_comm/zjh_comm.png");
  frames->addSpriteFramesWithFile("zjh_comm/dialog_bg.plist", "zjh_comm/dialog_bg.png");
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  panel_ = widget("bgView");
  if (panel_) {
    onTap(panel_, "close", &RQ_NiuNiuHelp::closeTapped, kit::Click::Silent);
    popIn(panel_);
  }
  return true;
}

void RQ_NiuNiuHelp::showWeb(float) {
  Loading::startLoading1AndBgAndPos("", false, kBusyAt);
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  // A page still up is dropped before the new one is opened.
  m->removeWebPage();
  m->showAllRoomHelpInHtmlByType(type_);
}

// The page goes first because the shrinking panel would not take it along. `close` runs at the end
// of the shrink, or at once when the layout has no panel.
void RQ_NiuNiuHelp::closeTapped() {
  RQ_ZJHModel::getInstance()->removeWebPage();
  if (!panel_) return close();
  // Stops an opening animation still under way, so that two scale actions do not work on the panel
  // together.
  panel_->stopAllActions();
  panel_->runAction(
      engine::Sequence::create(engine::EaseBackIn::create(engine::ScaleTo::create(kGrowSeconds, 0)),
                               engine::CallFunc::create(engine::Callback<void()>(this, &RQ_NiuNiuHelp::close))));
}

void RQ_NiuNiuHelp::close() {
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  Loading::stopLoading1();
  RQ_ZJHModel::getInstance()->removeWebPage();
  ModalLayer::close();
}

void RQ_NiuNiuHelp::stopRQ_FastBuy() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (auto* open = scene ? scene->getChildByTag<RQ_NiuNiuHelp>(kTag) : nullptr) open->removeSelf();
}

void RQ_NiuNiuHelp::removeSelf() {
  // The parent may hold the last reference, and `onRemoved_` is still read after the removal.
  const engine::RefPtr<RQ_NiuNiuHelp> keep(this);
  removeFromParent();
  if (onRemoved_) onRemoved_();
}

bool RQ_NiuNiuHelp::isTouchInside(engine::Touch* touch) const {
  engine::Node* frame = getChildByTag(kFrameTag);
  if (!frame || !touch) return false;
  // The frame's bounding box is in this dialog's coordinates, so the touch is converted to them
  // first.
  return frame->getBoundingBox().contains(convertToNodeSpace(touch->getLocation()));
}

// Covers removals that bypass `close`, such as `stopRQ_FastBuy`.
void RQ_NiuNiuHelp::onExit() {
  RQ_ZJHModel::getInstance()->removeWebPage();
  ModalLayer::onExit();
}
