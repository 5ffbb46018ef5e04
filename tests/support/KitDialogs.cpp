#include <string>
#include <vector>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyMessageBox.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_BetWinPlayerTip.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/Screens.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/support/Failure.h"
#include "tests/support/HallScreens.h"
#include "tests/support/Openers.h"
#include "tests/support/Player.h"

namespace harness {

using namespace opening;

namespace {

/// A common alert as the core asks for one, through the application's screens.
ScreenEntry coreAlert(std::string name, core::AlertRequest request) {
  return {std::move(name), true,
          [request](Player& player) {
            quietBackdrop(player);
            core::screens().showAlert(request);
            player.run(kSettle);
          },
          onScene<RQ_CommAlert>(RQ_CommAlert::kTag)};
}

/// A common alert with a title of its own, as the halls open it.
ScreenEntry titledAlert(std::string name, int frame, int type, const char* text) {
  return {std::move(name), true,
          [frame, type, text](Player& player) {
            quietBackdrop(player);
            if (RQ_CommAlert* alert = RQ_CommAlert::start(frame, type)) alert->setContent(text, 28);
            player.run(kSettle);
          },
          onScene<RQ_CommAlert>(RQ_CommAlert::kTag)};
}

core::AlertRequest alertOf(const char* text, int frame = 0, bool autoConfirm = false) {
  core::AlertRequest request;
  request.text = text;
  request.frame = frame;
  request.autoConfirm = autoConfirm;
  return request;
}

engine::Label* boxText(const char* words, float size, engine::Vec2 at, engine::Color4B ink) {
  engine::Label* label = engine::Label::createWithSystemFont(words, "Noto Sans CJK SC", size);
  label->setTextColor(ink);
  label->setPosition(at);
  return label;
}

MyButton* pictureButton(const char* picture, int tag, engine::Vec2 at) {
  MyButton* button = MyButton::create({240, 80});
  button->setItemTextByAbsoPath(picture);
  button->setTag(tag);
  button->setPosition(at);
  return button;
}

/// A message box as an owner fills it: a title on its bar, a question, and a cancel and a confirm button.
void openMessageBox(Player& player) {
  // Drawn into textures as they are built, so the window comes first.
  player.harness().window();
  quietBackdrop(player);
  MyMessageBox* box = MyMessageBox::showMessageBox("");
  if (!box) throw Failure("the message box cannot be built");
  engine::Label* title = boxText("提示", 36, {360, 456}, {255, 217, 94, 255});
  title->enableOutline({58, 22, 6, 255}, 3);
  box->panel()->addChild(title, 1);
  box->panel()->addChild(boxText("金币不足，是否前往商城购买金币？", 28, {360, 270}, {236, 230, 255, 255}), 1);
  box->addTouchButton(pictureButton("zjh_comm/btn_cancel.png", 0, {200, 90}));
  box->addTouchButton(pictureButton("zjh_comm/btn_ok.png", 1, {520, 90}));
  box->initAction(MyMessageBox::kPop);
  player.run(kSettle);
}

/// The winner banner as the hundred-player rooms raise it, with their common sheet loaded, over a bare scene in
/// their place until they are built: the banner lies at the default z, under what a screen lifts above it.
void openWinnerBanner(Player& player) {
  player.harness().window();
  launched(player);
  engine::Scene* room = engine::Scene::create();
  room->setName("stand-in room");
  room->setTag(kStandInSceneTag);
  if (engine::Sprite* background = engine::Sprite::create("Common/night_bg.jpg")) {
    background->setPosition(640, 360);
    room->addChild(background);
  }
  engine::Director::getInstance()->replaceScene(room);
  player.run(Harness::kFrame);
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist");
  if (!RQ_BetWinPlayerTip::start(2, "清风", 86'000'000, 3, "mm_2.png", 10086))
    throw Failure("the winner banner cannot be built");
  player.run(0.6);
}

}  // namespace

std::vector<ScreenEntry> kitDialogs() {
  return {
      coreAlert("alert", alertOf("真的要退出游戏吗？")),
      coreAlert("alert-countdown",
                alertOf("亲，您破产了，到账破产补助3000金币，今天还可以领取2次，祝您游戏愉快~", 0, true)),
      coreAlert("alert-notice",
                alertOf("亲爱的玩家，您正在使用游客模式进行游戏，游客模式下的游戏数据（包含付费数据）将在删除游戏、"
                        "更换设备后清空！为保障您的虚拟财产安全，以及让您获得更完善的游戏体验，我们强烈建议您到个人"
                        "中心的账号安全绑定手机号码进行游戏！",
                        1)),
      titledAlert("alert-disclaimer", 1, RQ_CommAlert::kDisclaimer,
                  "游戏中使用的金币为游戏道具，不具有任何财产性功能，只限用户本人在游戏中使用，本公司对于用户的金币"
                  "不提供任何形式官方回购、直接或者变相兑换现金或实物，相互赠予转让等服务或相关功能。本公司严禁用户"
                  "之间在游戏中及下线进行任何相互叫卖、转让金币等行为，如一经查处则永久封号，帐号清零"),
      titledAlert("alert-mail", 0, RQ_CommAlert::kMail, "恭喜您获得每日登录奖励5000金币，请到邮箱领取。"),
      {"rules", true,
       [](Player& player) {
         quietBackdrop(player);
         RQ_YuLeTip::start(0, 0);
         player.run(kSettle);
       },
       onScene<RQ_YuLeTip>(RQ_YuLeTip::kTag)},
      {"toast", true,
       [](Player& player) {
         quietBackdrop(player);
         core::screens().showToast("您的金币不足，请前往商城购买金币后再进入房间，或者选择较低的场次", 2);
         player.run(kSettle);
       },
       onScene<MyToast>(MyToast::kTag)},
      {"busy", true,
       [](Player& player) {
         quietBackdrop(player);
         core::screens().showBusy("努力加载中~", false);
         player.run(kSettle);
       },
       onScene<Loading>(Loading::kTag),
       // It stays until whatever waits is done, and here nothing waits.
       [](Player&) { core::screens().closeBusy(); }},
      {"message-box", true, openMessageBox, onScene<MyMessageBox>(MyMessageBox::kTag)},
      {"winner-banner", true, openWinnerBanner, onScene<RQ_BetWinPlayerTip>(RQ_BetWinPlayerTip::kTag)},
  };
}

}  // namespace harness
