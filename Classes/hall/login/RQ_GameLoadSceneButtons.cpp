// The login buttons that some channels show on the first scene, for their outside accounts.
#include "core/bridge/AppInfo.h"
#include "core/config/Channels.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetLayer.h"
#include "hall/login/RQ_GameLoadScene.h"

namespace {

namespace channel = core::channel;

constexpr int kButtonLevel = 11;
constexpr int kTopButtonZ = 1111;
enum ButtonTag : int { kLogin1 = 100, kLogin2 = 101, kLogin3 = 102, kQuickStart = 103, kSecondQuickStart = 104 };

bool isChannel(std::string_view name) { return RQ_ChannelManager::getInstance()->isEqualNowChannel(std::string(name)); }

}  // namespace

engine::Widget* RQ_GameLoadScene::addFrameButton(const char* frame, engine::Vec2 at, int tag, engine::Size size) {
  if (!buttons_) {
    buttons_ = engine::WidgetLayer::create(kButtonLevel, true, true);
    addChild(buttons_);
  }
  engine::Button* button = engine::Button::create(frame, frame, frame, engine::ImageSource::Frame);
  button->setContentSize(size);
  button->setPosition(at);
  button->setTag(tag);
  button->addTouchEventListener(
      {this, [](RQ_GameLoadScene* scene, engine::Widget* sender, engine::Widget::TouchEventType type) {
         if (type == engine::Widget::TouchEventType::Ended) scene->buttonCallBack(sender->getTag());
       }});
  buttons_->addWidget(button);
  return button;
}

engine::Widget* RQ_GameLoadScene::channelButton(int tag) const {
  if (!buttons_) return nullptr;
  for (engine::Node* child : buttons_->getChildren()) {
    if (child->getTag() == tag) return dynamic_cast<engine::Widget*>(child);
  }
  return nullptr;
}

void RQ_GameLoadScene::addChannelButtons() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  if (isChannel(channel::kWotakAnzhi)) {
    engine::Widget* quick =
        addFrameButton("Common/loding_icon_kuaisukaishi.png", {win.width / 2, 130}, kQuickStart, {294, 94});
    if (buttons_) buttons_->setLocalZOrder(kTopButtonZ);
    (void)quick;
  }
  if (isChannel(channel::kLetv) || isChannel(channel::kFenirLetv) || isChannel(channel::kWotakLetv)) {
    addFrameButton("letv_login_icon.png", {win.width - 250, 30}, kLogin3, {294, 94});
  }
  if (isChannel(channel::kQqDanji)) {
    addFrameButton("yyb_login_1.png", {460, 121}, kLogin1, {278, 96});
    addFrameButton("yyb_login_2.png", {780, 121}, kLogin2, {278, 96});
    engine::Widget* third = addFrameButton("yyb_login_3.png", {339, 121}, kLogin3, {278, 96});
    third->setVisible(false);
    third->setTouchEnabled(false);
  }
}

void RQ_GameLoadScene::buttonCallBack(int tag) {
  if (tag == kQuickStart || tag == kSecondQuickStart) {
    AppInfo::requestThirdLogin(tag - kLogin1);
    return;
  }
  if (tag < kLogin1 || tag > kLogin3 || !clickable_) return;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  if (!model->outsideLoginOk) model->loginType = tag - kLogin1;
  AppInfo::requestThirdLogin(tag - kLogin1);
}
