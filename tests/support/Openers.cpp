#include "tests/support/Openers.h"

#include <memory>

#include "app/AppDelegate.h"
#include "app/AppScreens.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "hall/lobby/HallBase.h"
#include "hall/login/LoginFlow.h"
#include "hall/settings/SetScene.h"
#include "services/wheel/RQ_LoginBonus.h"
#include "tests/support/Registry.h"

namespace harness::opening {

void launched(Player& player) {
  if (player.scene()) return;
  static app::AppDelegate delegate;
  if (!dynamic_cast<app::AppScreens*>(&core::screens())) core::setScreens(std::make_unique<app::AppScreens>());
  player.harness().launch(delegate);
  player.run(Harness::kFrame);
}

void loggedIn(Player& player) {
  launched(player);
  const bool done = player.harness().runUntil(
      [] { return !RQ_ZJHModel::getInstance()->skey.empty() && !login::loginChainRunning(); }, kLoginPatience);
  if (!done) throw Failure("the login did not end within 10 s");
}

void showBackdrop(Player& player) {
  engine::Scene* scene = engine::Scene::create();
  scene->setName("backdrop");
  scene->setTag(kStandInSceneTag);
  if (engine::Sprite* night = engine::Sprite::create("Common/night_bg.jpg")) {
    night->setPosition(640, 360);
    scene->addChild(night);
  }
  engine::Director::getInstance()->replaceScene(scene);
  player.run(0.1);
}

void quietBackdrop(Player& player) {
  loggedIn(player);
  showBackdrop(player);
}

void openHall(Player& player, core::HallKind kind, bool withGuide) {
  // The avatars are drawn into textures as they are built, so the window comes first.
  player.harness().window();
  // A player who has dismissed the guide before: the login reads the stored flag.
  if (!player.scene() && !withGuide) engine::KeyValueStore::shared().setInt("Defaults_Guide_Flag", 1);
  loggedIn(player);
  const bool normal = kind == core::HallKind::Normal;
  // From a scene of the table's own the hall is opened anew; else the login opens it.
  const bool standIn = running() && running()->getTag() == kStandInSceneTag;
  if (!standIn && !player.harness().runUntil([] { return lobby::HallBase::running() != nullptr; }, kLoginPatience)) {
    throw Failure("the login did not open the hall");
  }
  // The hall's guide comes in the frame after the hall itself.
  if (!standIn) player.run(Harness::kFrame);
  const bool wanted = hallIn(running(), normal) && RQ_ZJHModel::getInstance()->hallPage == 0 &&
                      guideShows(running()) == (normal && withGuide);
  if (!wanted) {
    // A review build applies the venue list before its hall opens; here the list may still be on its way.
    RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
    player.harness().runUntil([model] { return model->venuesReady || model->venuesCached; }, kLoginPatience);
    model->guideFlag = withGuide ? 0 : 1;
    core::screens().openHall(kind);
    if (!player.harness().runUntil([&] { return hallIn(running(), normal) != nullptr; }, kLoginPatience)) {
      throw Failure("the hall did not come up");
    }
  }
  // A player back the same day has spun the day's wheel already: the hall stands without it.
  RQ_ZJHModel::getInstance()->loginRewardGot = 1;
  if (auto* wheel = childOf<RQ_LoginBonus>(running())) wheel->removeFromParent(true);
  // Its slides and the rank strip's first rows.
  player.run(1);
}

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

lobby::HallBase* hallIn(engine::Scene* scene, bool normal) {
  auto* hall = scene ? scene->getChildByTag<lobby::HallBase>(lobby::kHallTag) : nullptr;
  return hall && hall->variant().gameChoiceFirst == normal ? hall : nullptr;
}

bool guideShows(engine::Scene* scene) {
  lobby::HallBase* hall = hallIn(scene, true);
  engine::Widget* guide = hall ? hall->rootWidget()->getChildByTag(lobby::kGuidePictureTag) : nullptr;
  return guide && guide->isVisible();
}

engine::Widget* settingsPane(engine::Scene*) {
  SetScene* window = kit::findOnScene<SetScene>(SetScene::kTag);
  return window ? engine::findWidgetByName(window->root(), "right_root") : nullptr;
}

}  // namespace harness::opening
