/*
 * Builds the screen-table rows for the settings, help and user-centre windows. Each row pairs an
 * opener, wrapped in afterLogin, with a predicate that tells whether the wanted screen is on the
 * scene. Pages inside the user centre are searched for by type beneath the window's "center_root"
 * widget. Rows that go on from a button or pane inside a window first run frames for kSettle and
 * only then reach into it.
 */
#include <vector>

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
#include "tests/support/Failure.h"
#include "tests/support/HallScreens.h"
#include "tests/support/Openers.h"
#include "tests/support/Player.h"

namespace harness {

using namespace opening;

namespace {

/// The page of class T inside the user centre on the scene.
template <class T>
T* pageOf(engine::Scene* scene) {
  // Without a user centre there is no root to search, so the answer is null, which the rows'
  // predicates read as "not showing".
  auto* window = childOf<UserScene>(scene);
  return window ? nodeOf<T>(engine::findWidgetByName(window->root(), "center_root")) : nullptr;
}

// Opens the user centre on its security tab and hands out the page, for the rows that continue
// from one of its buttons. A missing page is thrown as a Failure, so callers use the pointer
// unchecked.
SafeLayer* securityPage(Player& player) {
  UserScene::open(UserScene::kSecurityTab);
  player.run(kSettle);
  SafeLayer* page = pageOf<SafeLayer>(running());
  if (!page) throw Failure("the user centre shows no security page");
  return page;
}

}  // namespace

std::vector<ScreenEntry> accountWindows() {
  return {
      {"settings", true, afterLogin([](Player&) { SetScene::startSettings(); }), onScene<SetScene>(SetScene::kTag)},
      {"feedback", true, afterLogin([](Player& player) {
         SetScene::startSettings();
         player.run(kSettle);
         engine::Widget* pane = settingsPane(running());
         if (!pane) throw Failure("the settings window has no right-hand pane");
         // The pane's present content goes first, so that the feedback page stands in it alone.
         pane->removeAllNodes();
         pane->addNode(SetQALayer::create());
       }),
       [](engine::Scene* scene) { return nodeOf<SetQALayer>(settingsPane(scene)) != nullptr; }},
      {"room-settings", true, afterLogin([](Player&) { RQ_RoomSettingScene::startSettings(); }),
       onScene<RQ_RoomSettingScene>(RQ_RoomSettingScene::kTag)},
      {"card-type-help", true, afterLogin([](Player&) { RQ_GameHelp::start(); }),
       onScene<RQ_GameHelp>(RQ_GameHelp::kTag)},
      {"user-centre", true, afterLogin([](Player&) { UserScene::open(UserScene::kProfileTab); }),
       [](engine::Scene* scene) { return pageOf<UserInfo>(scene) != nullptr; }},
      {"account-security", true, afterLogin([](Player&) { UserScene::open(UserScene::kSecurityTab); }),
       [](engine::Scene* scene) { return pageOf<SafeLayer>(scene) != nullptr; }},
      {"profile-edit", true, afterLogin([](Player& player) {
         UserScene::open(UserScene::kProfileTab);
         player.run(kSettle).tap("edit_btn");
       }),
       showing<UserEditLayer>},
      {"password-reset", true, afterLogin([](Player& player) { securityPage(player)->touchForgetPwdBtnEvent(); }),
       showing<SafeResetPwdLayer>},
      {"change-phone", true, afterLogin([](Player& player) { securityPage(player)->touchUnblindPhoneBtnEvent(); }),
       showing<SafeUnBlindPhoneLayer>},
  };
}

}  // namespace harness
