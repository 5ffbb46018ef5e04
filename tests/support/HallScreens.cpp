#include "tests/support/HallScreens.h"

#include <string>
#include <vector>

#include "RQ_MyGUI/base/PopUps.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "hall/lobby/HallBase.h"
#include "hall/login/LoginFlow.h"
#include "hall/login/RQ_GameLoadScene.h"
#include "hall/login/RQ_LoadTableScene.h"
#include "hall/login/RQ_WifiKeyLoad.h"
#include "hall/login/real_certif.h"
#include "tests/support/Failure.h"
#include "tests/support/Openers.h"
#include "tests/support/Player.h"

namespace harness {

using namespace opening;

namespace {

constexpr int kZjhVenue = 5;

bool showsGameChoice(engine::Scene* scene) { return hallIn(scene, true) && RQ_ZJHModel::getInstance()->hallPage == 0; }

/// A game page of the normal hall, by its page mode.
ScreenEntry gamePage(std::string name, lobby::PageMode mode,
                     void (lobby::HallBase::*opener)(engine::Widget*, lobby::HallBase::TouchType)) {
  return {.name = name,
          .open =
              [name, opener](Player& player) {
                openHall(player, core::HallKind::Normal);
                // A reply may have taken the hall away in the second it stood.
                lobby::HallBase* hall = lobby::HallBase::running();
                if (!hall) throw Failure(name + ": the hall went away before its page was chosen");
                (hall->*opener)(nullptr, lobby::HallBase::TouchType::Ended);
                // The slide-out, the page's build and its slide-in.
                player.run(1.5);
              },
          .showing =
              [mode](engine::Scene* scene) {
                lobby::HallBase* hall = hallIn(scene, true);
                return hall && RQ_ZJHModel::getInstance()->hallPage == 1 && hall->pageMode() == static_cast<int>(mode);
              }};
}

}  // namespace

std::vector<ScreenEntry> loginScreens() {
  return {
      {"first-scene", false, launched, onScene<RQ_GameLoadScene>(RQ_GameLoadScene::kTag)},
      // Both come up over the first scene as the login shows them: its last step then finds them and leaves the
      // way to the hall to them.
      {"real-name", true,
       [](Player& player) {
         launched(player);
         RQ_ZJHModel::getInstance()->realCertifVar = 1;
         login::showRealNameForm();
         loggedIn(player);
         player.run(kSettle);
       },
       onScene<real_certif>(real_certif::kTag)},
      {"wifi-key-login", true,
       [](Player& player) {
         launched(player);
         if (kit::findOnScene<RQ_WifiKeyLoad>(RQ_WifiKeyLoad::kTag)) return;
         if (RQ_WifiKeyLoad* dialog = RQ_WifiKeyLoad::create()) {
           running()->addChild(dialog, RQ_GameLoadScene::kDialogZ, RQ_WifiKeyLoad::kTag);
         }
         loggedIn(player);
         // Its channel shows the choice on the bare background: the first scene's loading group is hidden.
         if (auto* first = kit::findOnScene<RQ_GameLoadScene>(RQ_GameLoadScene::kTag)) {
           if (engine::Node* loading = first->getChildByName("loading")) loading->setVisible(false);
         }
         player.run(kSettle);
       },
       onScene<RQ_WifiKeyLoad>(RQ_WifiKeyLoad::kTag)},
      {"table-loader", true,
       [](Player& player) {
         loggedIn(player);
         login::openTableLoader(RoomType::Zjh, kZjhVenue);
       },
       onScene<RQ_LoadTableScene>(RQ_LoadTableScene::kTag)},
  };
}

std::vector<ScreenEntry> hallScreens() {
  using lobby::HallBase;
  using lobby::PageMode;
  return {
      {.name = "hall",
       .open = [](Player& player) { openHall(player, core::HallKind::Normal); },
       .showing = showsGameChoice},
      {.name = "hall-guide",
       .dialog = true,
       .open = [](Player& player) { openHall(player, core::HallKind::Normal, true); },
       .showing = guideShows},
      gamePage("zjh-page", PageMode::Zjh, &HallBase::touchStandModeEvent),
      gamePage("niuniu-page", PageMode::NiuNiu, &HallBase::touchNiuNiuEvent),
      gamePage("crazy-niuniu-page", PageMode::CrazyNiuNiu, &HallBase::touchFKNiuNiuEvent),
      {.name = "review-hall",
       .open = [](Player& player) { openHall(player, core::HallKind::Review); },
       .showing = [](engine::Scene* scene) { return hallIn(scene, false) != nullptr; }},
  };
}

}  // namespace harness
