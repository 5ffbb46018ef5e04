#include "tests/support/Guest.h"

#include <memory>

#include "app/AppDelegate.h"
#include "app/AppScreens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "engine/director/Director.h"
#include "hall/lobby/HallBase.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/http/CCHttpAgent.h"
#include "tests/support/Failure.h"
#include "tests/support/LibraryView.h"
#include "tests/support/Player.h"

namespace harness {
namespace {

constexpr double kPatience = 10;
constexpr int kWealthRanks = 1;

app::AppDelegate& delegate() {
  static app::AppDelegate application;
  return application;
}

CCHttpPacket& slot(int code) { return CCHttpAgent::getInstance()->packets[code - kFirstRequestCode]; }

/// Waits for the reply of a request sent just before; fails unless the server took it.
const Json::Value& reply(Player& player, int code, const char* what) {
  const bool final = player.harness().runUntil([&] { return slot(code).status != kSlotWaiting; }, kPatience);
  if (!final || slot(code).status != kSlotParsed || slot(code).respValue["ret"].asInt() != kRetOk) {
    throw Failure(std::string("log in: the server did not answer the ") + what + " (status " +
                  std::to_string(slot(code).status) + ", " + slot(code).respText.substr(0, 200) + ")");
  }
  return slot(code).respValue;
}

}  // namespace

void logInGuest(Player& player) {
  engine::Director* director = engine::Director::getInstance();
  if (director->getApplication() != &delegate()) {
    // A test may have put its own screens in, built on the application's.
    if (!dynamic_cast<app::AppScreens*>(&core::screens())) core::setScreens(std::make_unique<app::AppScreens>());
    player.harness().launch(delegate());
  }
  // A player of this harness's server, not of an earlier one in the same process.
  static std::string loggedInAt;
  if (LibraryView::uid() && loggedInAt == player.harness().home().string()) return;
  loggedInAt.clear();

  // Without a usable API host the first scene asks for the host list before anything else. The hosts of an earlier
  // harness's server are of no use.
  RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
  hosts->currentHosts.clear();
  hosts->failedHosts.clear();
  hosts->pendingHosts.clear();
  {
    hosts->doGainNewHostRequest();
    if (!player.harness().runUntil([&] { return !hosts->currentHosts.empty(); }, kPatience)) {
      throw Failure("log in: the server did not answer the host list");
    }
  }
  hosts->checkLatestHost(0);
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->configReady = model->venuesReady = model->goodsReady = false;
  CCHttpAgent* agent = CCHttpAgent::getInstance();
  agent->doAutoRegister("desktop", "00:00:00:00:00:00", "0", "0", "0", model->channelId, model->subChannelId);
  Json::Value login = reply(player, kLoginRequest, "guest registration");
  model->initLoginPackets(login);
  agent->doRankList(kWealthRanks);
  agent->doVenueList();
  reply(player, kRankListRequest, "rank list");
  reply(player, kVenueListRequest, "venue list");
  agent->doGameConfig();
  agent->doGoodsList();
  agent->doActList();
  model->startServerDataLookUp();
  model->startHeartBeat();
  const bool ready = player.harness().runUntil(
      [&] { return model->configReady && model->venuesReady && model->goodsReady; }, kPatience);
  if (!ready) throw Failure("log in: the configuration, venues and goods did not all arrive");
  loggedInAt = player.harness().home().string();
}

void openHall(Player& player, core::HallKind kind, bool withGuide) {
  logInGuest(player);
  RQ_ZJHModel::getInstance()->guideFlag = withGuide ? 0 : 1;
  core::screens().openHall(kind);
  const bool standing = player.harness().runUntil(
      [&] {
        lobby::HallBase* hall = lobby::HallBase::running();
        return hall && hall->variant().gameChoiceFirst == (kind == core::HallKind::Normal);
      },
      kPatience);
  if (!standing) throw Failure("open: the hall did not come up");
  // Its slides and the rank strip's first rows.
  player.run(1);
}

}  // namespace harness
