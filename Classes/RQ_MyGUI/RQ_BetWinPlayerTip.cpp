/*
 * Puts a winner's banner on the running scene and lets it run by itself. `start` builds and adds
 * it; `init` fills the named widgets of the layout, then queues one sequence that slides the view
 * in, holds it, slides it out and removes the layer. Nothing has to stop it from outside.
 */
#include "RQ_MyGUI/RQ_BetWinPlayerTip.h"

#include <cstdio>

#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Level.h"
#include "engine/action/Actions.h"
#include "engine/director/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 2.5f;

// Level 3 gives "03.png".
std::string vipFrame(int level) {
  char name[16];
  std::snprintf(name, sizeof name, "0%d.png", level);
  return name;
}

}  // namespace

RQ_BetWinPlayerTip* RQ_BetWinPlayerTip::start(int sex, std::string name, long long gold, int vipLevel,
                                              std::string avatarName, int uid) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // Without a running scene there is nowhere to show the banner, so the caller must be ready for
  // null.
  if (!scene) return nullptr;
  auto* tip = engine::createWith<RQ_BetWinPlayerTip>(sex, name, gold, vipLevel, avatarName, uid);
  if (tip) scene->addChild(tip, 0, kTag);
  return tip;
}

bool RQ_BetWinPlayerTip::init(int sex, const std::string& name, long long gold, int vipLevel,
                              const std::string& avatarName, int uid) {
  if (!Layer::init()) return false;
  setKeypadEnabled(true);
  root_ = engine::LayoutReader::widgetFromFile(kLayout);
  if (!root_) return false;
  root_->setTouchEnabled(false);
  auto* layer = engine::WidgetLayer::create(Level::getInstance()->getLevel() - 1, false, false);
  layer->addWidget(root_);
  addChild(layer, 0, kLayoutTag);

  engine::Widget* view = kit::widget(root_, "bgView");
  if (!view) return false;
  // Placed off the window before the sequence starts, since the first move runs from wherever the
  // view stands.
  view->setPosition(kAway);
  kit::setText(view, "userName", name);
  kit::setMoney(view, "gold_num", gold);
  if (auto* vip = kit::widget<engine::ImageView>(view, "vip")) {
    // Below level 1 the badge is hidden and no frame is loaded for it.
    vip->setVisible(vipLevel >= 1);
    if (vipLevel >= 1) vip->loadTexture(vipFrame(vipLevel), engine::ImageSource::Frame);
  }
  if (engine::Widget* head = kit::widget(view, "head_img")) {
    // Opacity is each node's own: the holder's picture is hidden, the avatar on it is not.
    head->setOpacity(0);
    RQ_NetAvatar* avatar = RQ_NetAvatar::create();
    avatar->setAvatarByName(uid, avatarName, sex, kAvatarSize);
    avatar->setPosition(0, 0);
    head->addNode(avatar);
  }
  // The whole run takes 0.5 + 2.5 + 0.5 = 3.5 seconds. The removal has to stay last, as it takes
  // the view and its actions off the scene along with the layer.
  view->runAction(engine::Sequence::create(engine::EaseBackIn::create(engine::MoveTo::create(kSlideSeconds, kShown)),
                                           engine::DelayTime::create(kStaySeconds),
                                           engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, kAway)),
                                           engine::CallFunc::create(engine::Callback<void()>(
                                               this, [](RQ_BetWinPlayerTip* self) { self->removeFromParent(true); }))));
  return true;
}
