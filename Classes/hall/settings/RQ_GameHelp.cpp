/*
 * Slides a panel in when the layer is built and out again at a tap, after which the layer removes
 * itself. The way out is two actions side by side: the panel moves while the layer waits out the
 * same kSlideSeconds. If the two times differed, the panel would be cut off or an invisible layer
 * would linger.
 */
#include "hall/settings/RQ_GameHelp.h"

#include "RQ_MyGUI/base/PopUps.h"
#include "engine/action/Actions.h"
#include "hall/settings/HallWindowLevel.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr engine::Vec2 kShownAt{0, 360};
constexpr engine::Vec2 kHiddenAt{-423, 360};

}  // namespace

RQ_GameHelp* RQ_GameHelp::start() {
  return kit::startOnScene<RQ_GameHelp>(kTag, kZ, [] { return create(); });
}

void RQ_GameHelp::stop() {
  if (RQ_GameHelp* help = kit::findOnScene<RQ_GameHelp>(kTag)) help->goBack();
}

RQ_GameHelp* RQ_GameHelp::create() { return engine::createWith<RQ_GameHelp>(); }

bool RQ_GameHelp::init() {
  if (!initOverLevel(kLayout, kHallWindowLevel)) return false;
  kit::onTap(root(), this, &RQ_GameHelp::touchCloseEvent, kit::Click::Silent);
  panel_ = widget("zjh_bgView");
  if (panel_) {
    panel_->setVisible(true);
    panel_->setPosition(kHiddenAt);
    panel_->runAction(engine::MoveTo::create(kSlideSeconds, kShownAt));
  }
  return true;
}

// Also works while the panel is still sliding in: it turns round where it is. A second tap 0.2 s
// after the first puts the removal at 0.5 s instead of 0.3 s.
void RQ_GameHelp::goBack() {
  // A second touch drops the removal that the first one left pending and slides out anew.
  stopAllActions();
  if (panel_) {
    panel_->stopAllActions();
    panel_->runAction(engine::MoveTo::create(kSlideSeconds, kHiddenAt));
  }
  // Runs on the layer and not on the panel, so the overlay goes away even if the layout has no
  // panel.
  runAction(
      engine::Sequence::create(engine::DelayTime::create(kSlideSeconds),
                               engine::CallFunc::create(engine::Callback<void()>(this, &RQ_GameHelp::removeSelf))));
}

void RQ_GameHelp::touchEvent(engine::Widget* sender) {
  if (sender) report(sender->getTag());
  stop();
}
