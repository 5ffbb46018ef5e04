/*
 * Builds the opening scene in one pass of init: a background, the game's name above the centre and
 * the connecting line below it, all placed from the director's window size. The name is read from
 * the model during init and nothing here refreshes the title, so gameName has to be set before the
 * scene is created.
 */
#include "app/StartScene.h"

#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace app {

namespace {
constexpr const char* kTitleFont = "Smiley Sans";
constexpr const char* kTextFont = "Noto Sans CJK SC";
constexpr engine::Color4B kGold{255, 217, 94, 255};
constexpr engine::Color4B kInk{58, 28, 12, 255};
constexpr engine::Color4B kPale{230, 226, 255, 255};
}  // namespace

StartScene* StartScene::create() { return engine::createWith<StartScene>(); }

bool StartScene::init() {
  // A failed base init ends here, before any child is added.
  if (!Scene::init()) return false;
  setName("StartScene");
  const engine::Size size = engine::Director::getInstance()->getWinSize();
  const engine::Vec2 centre{size.width / 2, size.height / 2};
  // A missing background is recorded by the engine and leaves the plain clear colour, which still reads.
  if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
    background->setPosition(centre);
    addChild(background, 0, "bg");
  }
  const std::string& name = RQ_ZJHModel::getInstance()->gameName;
  engine::Label* title = engine::Label::createWithSystemFont(name, kTitleFont, 96);
  title->setTextColor(kGold);
  title->enableOutline(kInk, 4);
  // y grows upwards: in a 1280 x 720 window the centre is (640, 360), the title lands at y 420 and
  // the status line at y 270.
  title->setPosition(centre.x, centre.y + 60);
  addChild(title, 1, "title");

  engine::Label* status = engine::Label::createWithSystemFont(kConnecting, kTextFont, 30);
  status->setTextColor(kPale);
  status->setPosition(centre.x, centre.y - 90);
  addChild(status, 1, "status");
  return true;
}

}  // namespace app
