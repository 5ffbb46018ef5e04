#include "tests/support/Registry.h"

#include <algorithm>
#include <memory>

#include "app/AppDelegate.h"
#include "app/AppScreens.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "hall/login/LoginFlow.h"
#include "hall/login/RQ_GameLoadScene.h"
#include "hall/login/RQ_LoadTableScene.h"
#include "hall/login/RQ_WifiKeyLoad.h"
#include "hall/login/RoomLogin.h"
#include "hall/login/real_certif.h"
#include "tests/support/Failure.h"
#include "tests/support/Player.h"

namespace harness {

namespace {

constexpr double kLoginPatience = 10;
constexpr int kZjhVenue = 5;

/// The application as the host runs it, launched once per harness.
void launched(Player& player) {
  if (player.scene()) return;
  static app::AppDelegate delegate;
  if (!dynamic_cast<app::AppScreens*>(&core::screens())) core::setScreens(std::make_unique<app::AppScreens>());
  player.harness().launch(delegate);
  player.harness().step();
}

/// Launched, and through the login to the point where the hall is asked for.
void loggedIn(Player& player) {
  launched(player);
  const bool done = player.harness().runUntil(
      [] { return !RQ_ZJHModel::getInstance()->skey.empty() && !login::loginChainRunning(); }, kLoginPatience);
  if (!done) throw Failure("the login did not end within 10 s");
}

template <class T>
std::function<bool(engine::Scene*)> holds(int tag) {
  return [tag](engine::Scene* scene) { return scene && scene->getChildByTag<T>(tag) != nullptr; };
}

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

}  // namespace

const std::vector<ScreenEntry>& screenTable() {
  static const std::vector<ScreenEntry> table = {
      {"first-scene", false, launched, holds<RQ_GameLoadScene>(RQ_GameLoadScene::kTag)},
      {"real-name", true,
       [](Player& player) {
         loggedIn(player);
         RQ_ZJHModel::getInstance()->realCertifVar = 1;
         login::showRealNameForm();
       },
       holds<real_certif>(real_certif::kTag)},
      {"wifi-key-login", true,
       [](Player& player) {
         loggedIn(player);
         if (running()->getChildByTag<RQ_WifiKeyLoad>(RQ_WifiKeyLoad::kTag)) return;
         // Its channel shows the choice on the bare background: the first scene's loading group is hidden.
         if (auto* first = running()->getChildByTag<RQ_GameLoadScene>(RQ_GameLoadScene::kTag)) {
           if (engine::Node* loading = first->getChildByName("loading")) loading->setVisible(false);
         }
         if (RQ_WifiKeyLoad* dialog = RQ_WifiKeyLoad::create()) {
           running()->addChild(dialog, real_certif::kZOrder, RQ_WifiKeyLoad::kTag);
         }
       },
       holds<RQ_WifiKeyLoad>(RQ_WifiKeyLoad::kTag)},
      {"table-loader", true,
       [](Player& player) {
         loggedIn(player);
         login::openTableLoader(login::kRoomZjh, kZjhVenue);
       },
       holds<RQ_LoadTableScene>(RQ_LoadTableScene::kTag)},
  };
  return table;
}

const std::vector<GameEntry>& gameTable() {
  static const std::vector<GameEntry> table = {};
  return table;
}

const ScreenEntry* findScreen(std::string_view name) {
  const auto& table = screenTable();
  auto found = std::find_if(table.begin(), table.end(), [&](const ScreenEntry& entry) { return entry.name == name; });
  return found == table.end() ? nullptr : &*found;
}

const ScreenEntry* screenShowing(engine::Scene* scene) {
  if (!scene) return nullptr;
  for (const auto& entry : screenTable()) {
    if (!entry.dialog && entry.showing && entry.showing(scene)) return &entry;
  }
  return nullptr;
}

const GameEntry* findGame(std::string_view screen) {
  const auto& table = gameTable();
  auto found = std::find_if(table.begin(), table.end(), [&](const GameEntry& entry) { return entry.screen == screen; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace harness
