// The login buttons that some channels show on the first scene, for their outside accounts.
#include "RQ_MyGUI/MyButton.h"
#include "core/bridge/AppInfo.h"
#include "core/config/Channels.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "hall/login/RQ_GameLoadScene.h"

namespace {

namespace channel = core::channel;

constexpr int kButtonLevel = 11;
constexpr int kTopButtonZ = 1111;
// The values must stay consecutive from kLogin1: buttonCallBack subtracts it to get the number it
// passes on, so 100 to 104 become 0 to 4.
enum ButtonTag : int { kLogin1 = 100, kLogin2 = 101, kLogin3 = 102, kQuickStart = 103, kSecondQuickStart = 104 };

bool isChannel(std::string_view name) { return RQ_ChannelManager::getInstance()->isEqualNowChannel(std::string(name)); }

}  // namespace

// Adds the button as a child under its tag, by which hideChannelButtons finds it later. A null
// frame sets no picture, leaving that to the caller; the result is null if creation fails.
MyButton* RQ_GameLoadScene::addFrameButton(const char* frame, engine::Vec2 at, int tag, engine::Size size) {
  MyButton* button = MyButton::create(size);
  if (!button) return nullptr;
  if (frame) button->setItem(frame, frame);
  button->setPosition(at);
  button->setTouchLevel(kButtonLevel);
  button->setSelector(this, &RQ_GameLoadScene::buttonCallBack);
  addChild(button, 0, tag);
  return button;
}

void RQ_GameLoadScene::addChannelButtons() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  if (isChannel(channel::kWotakAnzhi)) {
    if (MyButton* quick = addFrameButton(nullptr, {win.width / 2, 130}, kQuickStart, {294, 94})) {
      quick->setItemText("Common/loding_icon_kuaisukaishi.png");
      // addFrameButton adds at z-order 0, so the raise has to come after it.
      quick->setLocalZOrder(kTopButtonZ);
    }
  }
  if (isChannel(channel::kLetv) || isChannel(channel::kFenirLetv) || isChannel(channel::kWotakLetv)) {
    // Shares its tag with the third button below, so a tap here requests login 2.
    addFrameButton("letv_login_icon.png", {win.width - 250, 30}, kLogin3, {294, 94});
  }
  if (isChannel(channel::kQqDanji)) {
    addFrameButton("yyb_login_1.png", {460, 121}, kLogin1, {278, 96});
    addFrameButton("yyb_login_2.png", {780, 121}, kLogin2, {278, 96});
    if (MyButton* third = addFrameButton("yyb_login_3.png", {339, 121}, kLogin3, {278, 96})) {
      third->setVisible(false);  // a hidden button takes no touch
    }
  }
}

void RQ_GameLoadScene::hideChannelButtons() {
  for (int tag : {kLogin1, kLogin2, kLogin3, kQuickStart}) {
    // Channels add different buttons or none, so a missing tag is normal.
    if (engine::Node* button = getChildByTag(tag)) button->setVisible(false);
  }
}

void RQ_GameLoadScene::buttonCallBack(int tag) {
  // Quick start goes ahead even while clickable_ is false; tag 103 requests login 3.
  if (tag == kQuickStart || tag == kSecondQuickStart) {
    AppInfo::requestThirdLogin(tag - kLogin1);
    return;
  }
  if (tag < kLogin1 || tag > kLogin3 || !clickable_) return;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // Once an outside login has succeeded its type is kept, though the request below still goes out.
  if (!model->outsideLoginOk) model->loginType = tag - kLogin1;
  AppInfo::requestThirdLogin(tag - kLogin1);
}
