#include "tests/support/Registry.h"

#include <algorithm>
#include <memory>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "app/AppDelegate.h"
#include "app/AppScreens.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "hall/login/LoginFlow.h"
#include "hall/login/RQ_GameLoadScene.h"
#include "hall/login/RQ_LoadTableScene.h"
#include "hall/login/RQ_WifiKeyLoad.h"
#include "hall/login/RoomLogin.h"
#include "hall/login/real_certif.h"
#include "tests/support/Failure.h"
#include "tests/support/Player.h"
#include "tests/support/ZjhTable.h"

namespace harness {

namespace {

/// The library as the host starts it: the application's screens, then its launch into the first scene.
void launched(Player& player) {
  if (player.scene()) return;
  static app::AppDelegate delegate;
  core::setScreens(std::make_unique<app::AppScreens>());
  player.harness().launch(delegate);
  player.run(Harness::kFrame);
}

/// Long enough for a pop-up's opening animation.
constexpr double kSettle = 0.4;

template <class T>
std::function<bool(engine::Scene*)> onScene(int tag) {
  return [tag](engine::Scene*) { return kit::findOnScene<T>(tag) != nullptr; };
}

/// A common alert as the core asks for one, through the application's screens.
ScreenEntry coreAlert(std::string name, core::AlertRequest request) {
  return {std::move(name), true,
          [request](Player& player) {
            launched(player);
            core::screens().showAlert(request);
            player.run(kSettle);
          },
          onScene<RQ_CommAlert>(RQ_CommAlert::kTag)};
}

/// A common alert with a title of its own, as the halls open it.
ScreenEntry titledAlert(std::string name, int frame, int type, const char* text) {
  return {std::move(name), true,
          [frame, type, text](Player& player) {
            launched(player);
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
         launched(player);
         RQ_YuLeTip::start(0, 0);
         player.run(kSettle);
       },
       onScene<RQ_YuLeTip>(RQ_YuLeTip::kTag)},
      {"toast", true,
       [](Player& player) {
         launched(player);
         core::screens().showToast("您的金币不足，请前往商城购买金币后再进入房间，或者选择较低的场次", 2);
         player.run(kSettle);
       },
       onScene<MyToast>(MyToast::kTag)},
      {"busy", true,
       [](Player& player) {
         launched(player);
         core::screens().showBusy("努力加载中~", false);
         player.run(kSettle);
       },
       onScene<Loading>(Loading::kTag)},
  };
}

constexpr double kLoginPatience = 10;
constexpr int kZjhVenue = 5;

/// Launched, and through the login to the point where the hall is asked for.
void loggedIn(Player& player) {
  launched(player);
  const bool done = player.harness().runUntil(
      [] { return !RQ_ZJHModel::getInstance()->skey.empty() && !login::loginChainRunning(); }, kLoginPatience);
  if (!done) throw Failure("the login did not end within 10 s");
}

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

std::vector<ScreenEntry> loginScreens() {
  return {
      {"first-scene", false, launched, onScene<RQ_GameLoadScene>(RQ_GameLoadScene::kTag)},
      {"real-name", true,
       [](Player& player) {
         loggedIn(player);
         RQ_ZJHModel::getInstance()->realCertifVar = 1;
         login::showRealNameForm();
         player.run(kSettle);
       },
       onScene<real_certif>(real_certif::kTag)},
      {"wifi-key-login", true,
       [](Player& player) {
         loggedIn(player);
         if (kit::findOnScene<RQ_WifiKeyLoad>(RQ_WifiKeyLoad::kTag)) return;
         // Its channel shows the choice on the bare background: the first scene's loading group is hidden.
         if (auto* first = kit::findOnScene<RQ_GameLoadScene>(RQ_GameLoadScene::kTag)) {
           if (engine::Node* loading = first->getChildByName("loading")) loading->setVisible(false);
         }
         if (RQ_WifiKeyLoad* dialog = RQ_WifiKeyLoad::create()) {
           running()->addChild(dialog, real_certif::kZOrder, RQ_WifiKeyLoad::kTag);
         }
         player.run(kSettle);
       },
       onScene<RQ_WifiKeyLoad>(RQ_WifiKeyLoad::kTag)},
      {"table-loader", true,
       [](Player& player) {
         loggedIn(player);
         login::openTableLoader(login::kRoomZjh, kZjhVenue);
       },
       onScene<RQ_LoadTableScene>(RQ_LoadTableScene::kTag)},
  };
}

}  // namespace

const std::vector<ScreenEntry>& screenTable() {
  static const std::vector<ScreenEntry> table = [] {
    std::vector<ScreenEntry> rows;
    for (auto& row : loginScreens()) rows.push_back(std::move(row));
    for (auto& row : kitDialogs()) rows.push_back(std::move(row));
    rows.push_back(zjhRoomScreen());
    return rows;
  }();
  return table;
}

const std::vector<GameEntry>& gameTable() {
  static const std::vector<GameEntry> table = {zjhGame()};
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
