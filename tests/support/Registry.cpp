#include "tests/support/Registry.h"

#include <algorithm>
#include <memory>

#include "RQ_MyGUI/base/PopUps.h"
#include "app/AppDelegate.h"
#include "app/AppScreens.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "hall/account/SafeLayer.h"
#include "hall/account/SafeResetPwdLayer.h"
#include "hall/account/SafeUnBlindPhoneLayer.h"
#include "hall/account/UserEditLayer.h"
#include "hall/account/UserInfo.h"
#include "hall/account/UserScene.h"
#include "hall/settings/RQ_GameHelp.h"
#include "hall/settings/RQ_RoomSettingScene.h"
#include "hall/settings/SetQALayer.h"
#include "hall/settings/SetScene.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "tests/support/Failure.h"
#include "tests/support/LibraryView.h"
#include "tests/support/Player.h"

namespace harness {

namespace {

// Seconds for a window's way in.
constexpr double kPopIn = 0.5;
constexpr double kReply = 10;

app::AppDelegate& application() {
  static app::AppDelegate delegate;
  return delegate;
}

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

/// The first node of class T on the scene.
template <class T>
T* onScene(engine::Scene* scene) {
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}

template <class T>
bool showing(engine::Scene* scene) {
  return onScene<T>(scene) != nullptr;
}

/// The page of class T inside the user centre on the scene.
template <class T>
T* pageOf(engine::Scene* scene) {
  auto* window = onScene<UserScene>(scene);
  engine::Widget* page = window ? engine::findWidgetByName(window->root(), "center_root") : nullptr;
  if (!page) return nullptr;
  for (engine::Node* node : page->getNodes()) {
    if (auto* found = dynamic_cast<T*>(node)) return found;
  }
  return nullptr;
}

const CCHttpPacket& askAndWait(Player& player, int code) {
  const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(code);
  if (!player.harness().runUntil([&] { return slot->status != CCHttpPacket::kWaiting; }, kReply) ||
      slot->status != CCHttpPacket::kParsed || !slot->resultIsOK()) {
    throw Failure("the practice server did not take request " + std::to_string(code) + ": " + slot->respText);
  }
  return *slot;
}

/// A plain night in place of the hall, which the windows and dialogs open over.
void showBackdrop(Player& player) {
  engine::Scene* scene = engine::Scene::create();
  scene->setName("backdrop");
  if (engine::Sprite* night = engine::Sprite::create("Common/night_bg.jpg")) {
    night->setPosition(640, 360);
    scene->addChild(night);
  }
  engine::Director::getInstance()->replaceScene(scene);
  player.run(0.1);
}

/// A guest logged in with his configuration and settings, over a plain backdrop. This stands in for the first
/// scene's login and the hall until they are built: it does what they do for the screens opened here.
void signIn(Player& player) {
  // A harness starts without the application: a fresh one also logs in afresh, whoever the model still names.
  if (engine::Director::getInstance()->getApplication()) {
    if (LibraryView::uid()) return showBackdrop(player);
  } else {
    core::setScreens(std::make_unique<app::AppScreens>());
    player.harness().launch(application());
    player.run(0.1);
  }
  RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
  hosts->currentHosts = {player.harness().apiHost()};
  hosts->checkLatestHost(0);
  CCHttpAgent* agent = CCHttpAgent::getInstance();
  agent->doAutoRegister("", "", "", "", "", AppInfo::getChannelId(), AppInfo::getSubChannelId());
  CCHttpPacket login = askAndWait(player, requests::kLoginProxy.code);
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->initLoginPackets(login.respValue);
  agent->doGameConfig();
  CCHttpPacket config = askAndWait(player, requests::kNnConfig.code);
  model->parseHttpZjhConfig(config.respValue, false);
  engine::KeyValueStore& store = engine::KeyValueStore::shared();
  model->vibrateOn = store.getInt("vibrate", 0);
  model->effectsOn = store.getInt("soundon", 1);
  model->musicOn = store.getInt("musicon", 1);
  showBackdrop(player);
}

/// Signs in, then brings the window up and lets its way in pass.
template <class Open>
std::function<void(Player&)> afterSignIn(Open open) {
  return [open](Player& player) {
    signIn(player);
    open(player);
    player.run(kPopIn);
  };
}

void openUserCentre(int tab) {
  if (auto* open = onScene<UserScene>(running())) open->close();
  UserScene::open(tab);
}

SafeLayer* securityPage(Player& player) {
  openUserCentre(UserScene::kSecurityTab);
  player.run(kPopIn);
  SafeLayer* page = pageOf<SafeLayer>(running());
  if (!page) throw Failure("the user centre shows no security page");
  return page;
}

}  // namespace

const std::vector<ScreenEntry>& screenTable() {
  static const std::vector<ScreenEntry> table = {
      {"settings", true, afterSignIn([](Player&) { SetScene::startSettings(); }), showing<SetScene>},
      {"feedback", true, afterSignIn([](Player& player) {
         SetScene* window = SetScene::startSettings();
         player.run(kPopIn);
         engine::Widget* page = window ? engine::findWidgetByName(window->root(), "right_root") : nullptr;
         if (!page) throw Failure("the settings window has no right-hand pane");
         page->removeAllNodes();
         page->addNode(SetQALayer::create());
       }),
       [](engine::Scene* scene) {
         auto* window = onScene<SetScene>(scene);
         engine::Widget* page = window ? engine::findWidgetByName(window->root(), "right_root") : nullptr;
         return page && std::any_of(page->getNodes().begin(), page->getNodes().end(),
                                    [](engine::Node* node) { return dynamic_cast<SetQALayer*>(node); });
       }},
      {"room-settings", true, afterSignIn([](Player&) { RQ_RoomSettingScene::startSettings(); }),
       showing<RQ_RoomSettingScene>},
      {"card-type-help", true, afterSignIn([](Player&) { RQ_GameHelp::start(); }), showing<RQ_GameHelp>},
      {"user-centre", true, afterSignIn([](Player&) { openUserCentre(UserScene::kProfileTab); }),
       [](engine::Scene* scene) { return pageOf<UserInfo>(scene) != nullptr; }},
      {"account-security", true, afterSignIn([](Player&) { openUserCentre(UserScene::kSecurityTab); }),
       [](engine::Scene* scene) { return pageOf<SafeLayer>(scene) != nullptr; }},
      {"profile-edit", true, afterSignIn([](Player& player) {
         openUserCentre(UserScene::kProfileTab);
         player.run(kPopIn).tap("edit_btn");
       }),
       showing<UserEditLayer>},
      {"password-reset", true, afterSignIn([](Player& player) { securityPage(player)->touchForgetPwdBtnEvent(); }),
       showing<SafeResetPwdLayer>},
      {"change-phone", true, afterSignIn([](Player& player) { securityPage(player)->touchUnblindPhoneBtnEvent(); }),
       showing<SafeUnBlindPhoneLayer>},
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
