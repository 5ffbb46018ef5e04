// What the core and the halls take of the tasks, the bank and the wheel.
#include "RQ_MyGUI/base/PopUps.h"
#include "app/AppScreens.h"
#include "engine/director/Director.h"
#include "hall/lobby/HallWindows.h"
#include "services/bank/RQ_BankScene.h"
#include "services/tasks/RQ_AchievementModel.h"
#include "services/tasks/RQ_TaskLayer.h"
#include "services/wheel/RQ_LoginBonus.h"

namespace app {

namespace {

constexpr int kWheelZ = 1000;

/// Puts the window on the running scene, where the halls and rooms show their windows.
template <class T>
void addToScene(T* window, int z, int tag = engine::Node::kNoTag) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (scene && window) scene->addChild(window, z, tag);
}

/// Whether a window of the class stands on the running scene, whatever its tag.
template <class T>
bool onScene() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return false;
  for (engine::Node* child : scene->getChildren()) {
    if (dynamic_cast<T*>(child)) return true;
  }
  return false;
}

}  // namespace

void AppScreens::wireTaskAndBankWindows() {
  using lobby::HallWindow;
  lobby::setWindow(
      HallWindow::Tasks,
      {.open = [](engine::Node*, int) { addToScene(RQ_TaskLayer::create(), RQ_TaskLayer::kZ, RQ_TaskLayer::kTag); },
       .isOpen = [] { return kit::findOnScene<RQ_TaskLayer>(RQ_TaskLayer::kTag) != nullptr; }});
  lobby::setWindow(HallWindow::Bank,
                   {.open = [](engine::Node*, int) { addToScene(RQ_BankScene::create(), RQ_BankScene::kZ); },
                    .isOpen = [] { return onScene<RQ_BankScene>(); }});
  lobby::setWindow(HallWindow::LoginBonus,
                   {.open = [](engine::Node*, int) { addToScene(RQ_LoginBonus::startRQ_LoginBonus(50, 0), kWheelZ); },
                    .isOpen = [] { return onScene<RQ_LoginBonus>(); },
                    .prefetch = [] { return RQ_LoginBonus::prefetch(); },
                    .drawAhead = [] { return RQ_LoginBonus::drawAhead(); }});
  lobby::setTaskCountSource([] {
    RQ_AchievementModel* tasks = RQ_AchievementModel::getInstance();
    return lobby::TaskCounts{tasks->getFinishTaskNum(), tasks->getNewPlayerTaskNum(), tasks->getAchTaskNum()};
  });
}

void AppScreens::reviewAchievements(const core::AchievementCounters& counters, bool phoneBound) {
  RQ_AchievementModel::getInstance()->addCounters(counters, phoneBound);
}

void AppScreens::updateAchievements(const core::AchievementUpdate& update) {
  RQ_AchievementModel::getInstance()->seedCounters(update);
}

}  // namespace app
