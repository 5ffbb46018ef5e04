/*
 * Thin entry points that work on whatever scene is running and find the login screens in it by
 * tag, so no pointer to them is kept here. Without a running scene, the real-name form and the
 * Wi-Fi key functions do nothing.
 */
#include "hall/login/LoginFlow.h"

#include "engine/director/Director.h"
#include "hall/login/RQ_GameLoadScene.h"
#include "hall/login/RQ_LoadTableScene.h"
#include "hall/login/RQ_WifiKeyLoad.h"
#include "hall/login/real_certif.h"

namespace login {

namespace {
engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
}  // namespace

void openFirstScene() {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = RQ_GameLoadScene::scene();
  // A first scene that could not be made leaves the running one in place.
  if (!scene) return;
  if (director->getRunningScene()) {
    director->replaceScene(scene);
  } else {
    director->runWithScene(scene);
  }
}

void prefetchFirstScene() { RQ_GameLoadScene::prefetch(); }

void openTableLoader(int roomType, int venueId) { RQ_LoadTableScene::showOnScene(roomType, venueId); }

void showRealNameForm() {
  engine::Scene* scene = running();
  // The tag look-up is what keeps the form single, so it must be added under the same tag.
  if (!scene || scene->getChildByTag<real_certif>(real_certif::kTag)) return;
  if (real_certif* form = real_certif::create()) scene->addChild(form, real_certif::kZOrder, real_certif::kTag);
}

void closeWifiKeyLogin() {
  engine::Scene* scene = running();
  if (!scene) return;
  if (auto* dialog = scene->getChildByTag<RQ_WifiKeyLoad>(RQ_WifiKeyLoad::kTag)) dialog->close();
}

// False too when the running scene is not a first scene.
bool loginChainRunning() {
  engine::Scene* scene = running();
  if (!scene) return false;
  auto* first = scene->getChildByTag<RQ_GameLoadScene>(RQ_GameLoadScene::kTag);
  // Its hall, while it waits for its pictures, is still to come.
  return first && (!first->chainEnded() || engine::Director::getInstance()->isPreparingScene());
}

}  // namespace login
