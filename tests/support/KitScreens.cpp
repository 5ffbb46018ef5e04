#include "tests/support/KitScreens.h"

#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyMessageBox.h"
#include "RQ_MyGUI/RQ_BetWinPlayerTip.h"
#include "app/AppDelegate.h"
#include "app/AppScreens.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/support/Failure.h"
#include "tests/support/Harness.h"
#include "tests/support/Player.h"

namespace harness {

namespace {

/// The running scene, launching the library first when nothing runs yet; the window comes first, so that what
/// is drawn into textures at set-up is drawn.
engine::Scene* stage(Player& player) {
  player.harness().window();
  if (!player.scene()) {
    static app::AppDelegate delegate;
    core::setScreens(std::make_unique<app::AppScreens>());
    player.harness().launch(delegate);
    player.harness().step();
  }
  if (!player.scene()) throw Failure("the library shows no scene to open a dialog over");
  return player.scene();
}

engine::Label* text(const char* words, float size, engine::Vec2 at) {
  engine::Label* label = engine::Label::createWithSystemFont(words, "Noto Sans CJK SC", size);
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

/// A box as an owner fills it: a title on its bar, a question, and a confirm and a cancel button.
void openMessageBox(Player& player) {
  stage(player);
  MyMessageBox* box = MyMessageBox::showMessageBox("");
  if (!box) throw Failure("the message box cannot be built");
  engine::Node* panel = box->panel();
  engine::Label* title = text("提示", 36, {360, 456});
  title->setTextColor({255, 217, 94, 255});
  title->enableOutline({58, 22, 6, 255}, 3);
  panel->addChild(title, 1);
  engine::Label* question = text("金币不足，是否前往商城购买金币？", 28, {360, 270});
  question->setTextColor({236, 230, 255, 255});
  panel->addChild(question, 1);
  box->addTouchButton(pictureButton("zjh_comm/btn_cancel.png", 0, {200, 90}));
  box->addTouchButton(pictureButton("zjh_comm/btn_ok.png", 1, {520, 90}));
  box->initAction(MyMessageBox::kPop);
  player.run(0.3);
}

/// A bare scene with the night background in place of the hundred-player rooms, which are not built yet: the
/// banner lies at the default z, under whatever a screen lifts above it.
void standInRoom(Player& player) {
  stage(player);
  engine::Scene* room = engine::Scene::create();
  room->setName("stand-in room");
  if (engine::Sprite* background = engine::Sprite::create("Common/night_bg.jpg")) {
    background->setPosition(640, 360);
    room->addChild(background);
  }
  engine::Director::getInstance()->replaceScene(room);
  player.harness().step();
}

/// The banner as the hundred-player rooms raise it, with their common sheet loaded.
void openWinnerBanner(Player& player) {
  standInRoom(player);
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist");
  if (!RQ_BetWinPlayerTip::start(2, "清风", 86'000'000, 3, "mm_2.png", 10086))
    throw Failure("the winner banner cannot be built");
  player.run(0.6);
}

template <class T>
bool onScene(engine::Scene* scene, int tag) {
  return scene && scene->getChildByTag<T>(tag) != nullptr;
}

}  // namespace

std::vector<ScreenEntry> kitScreens() {
  return {
      {"message-box", true, openMessageBox,
       [](engine::Scene* scene) { return onScene<MyMessageBox>(scene, MyMessageBox::kTag); }},
      {"winner-banner", true, openWinnerBanner,
       [](engine::Scene* scene) { return onScene<RQ_BetWinPlayerTip>(scene, RQ_BetWinPlayerTip::kTag); }},
  };
}

}  // namespace harness
