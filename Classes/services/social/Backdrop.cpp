#include "services/social/Backdrop.h"

#include "RQ_MyGUI/base/ModalLayer.h"
#include "engine/action/Actions.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetLayer.h"

namespace social {

void dimBackdrop(engine::Widget* root, uint8_t opacity) {
  auto* panel = dynamic_cast<engine::Layout*>(root);
  if (!panel) return;
  engine::Color4B colour = panel->hasBackGroundColor() ? panel->getBackGroundColor() : engine::Color4B{0, 0, 0, 0};
  colour.a = opacity;
  panel->setBackGroundColor(colour);
}

void shrinkAway(kit::ModalLayer& window, engine::Node* panel, engine::Callback<void()> then) {
  constexpr float kSeconds = 0.2f;
  constexpr int kShrinkTag = 8203;
  if (!panel) return then();
  if (panel->getActionByTag(kShrinkTag)) return;
  if (window.widgetLayer()) window.widgetLayer()->removeAllTouchListeners();
  panel->stopAllActions();
  engine::Action* shrink = engine::Sequence::create(engine::EaseBackIn::create(engine::ScaleTo::create(kSeconds, 0)),
                                                    engine::CallFunc::create(std::move(then)));
  shrink->setTag(kShrinkTag);
  panel->runAction(shrink);
}

}  // namespace social
