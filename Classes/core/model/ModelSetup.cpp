#include <cstdlib>
#include <ctime>

#include "core/Screens.h"
#include "core/config/ConfigFiles.h"
#include "core/config/string_res.h"
#include "core/model/DebugNames.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/Texts.h"
#include "core/util/Utils.h"
#include "engine/storage/KeyValueStore.h"

namespace {

RQ_ZJHModel* zjhModel = nullptr;

// An auto-clicker and a game-tool app: checked until the configuration names its own list.
constexpr const char* kBuiltInUnsafePackages[] = {"com.autoclicker.tap", "com.gametool.speed"};

template <class Concern>
void toDefaults(Concern& concern) {
  concern = Concern{};
}

}  // namespace

RQ_ZJHModel* RQ_ZJHModel::getInstance() {
  if (!zjhModel) {
    // Held for the life of the process; the model stands in no scene, so its timers run detached.
    zjhModel = new RQ_ZJHModel();
    zjhModel->init();
    zjhModel->runDetached();
  }
  return zjhModel;
}

int RQ_ZJHModel::init() {
  Utils::log("RQ_ZJHModel::init");
  toDefaults<ModelNetwork>(*this);
  const auto& strings = singleton<string_res>::instance();
  const char* version = strings.get_string(core::config::kGameConfig, core::config::kInnerVersionName);
  const char* code = strings.get_string(core::config::kGameConfig, core::config::kInnerVersionCode);
  versionName = version ? version : "";
  versionCode = code ? std::atoi(code) : 0;

  toDefaults<ModelSwitches>(*this);  // the thresholds 8, 14, 20, 28 among them
  buildSeats();
  venues.clear();
  auto& store = engine::KeyValueStore::shared();
  buildTalks([&store](const std::string& key) { return store.getInt(key, 0); });

  toDefaults<ModelProfile>(*this);  // the login key of 33 "f" and the card lists among them
  toDefaults<ModelPurchase>(*this);
  toDefaults<ModelRooms>(*this);
  toDefaults<ModelHallState>(*this);
  toDefaults<ModelZjhTable>(*this);
  toDefaults<ModelHundredRoom>(*this);
  toDefaults<ModelServices>(*this);
  toDefaults<ModelLoudspeaker>(*this);
  toDefaults<ModelTexts>(*this);
  toDefaults<ModelAppState>(*this);
  toDefaults<ModelSettings>(*this);
  toDefaults<ModelSlots>(*this);
  messageHistory.clear();
  chatRecord.clear();
  // The idle slot of the ring shows the welcome line until the configuration brings its own.
  labaRing[kRingSlots] = {kSystemSender, 0, 0, kWelcomeLine};

  channelId = core::transport().getChannelId();
  subChannelId = core::transport().getSubChannelId();

  initGameName();
  std::string userHead = store.getText("user_head", "");
  core::screens().setLotteryAvatar(userHead);
  Utils::log("pszFileName  --- %s", userHead.c_str());
  initSensitiveWord();

  auto welcome = std::make_shared<MSGDATA>();
  welcome->name = kSystemSender;
  char now[9] = {};
  Utils::getCurTimeHMS(now);
  welcome->time = now;
  welcome->text = kWelcomeLine;
  addMsg(std::move(welcome));

  unsafePackages.assign(std::begin(kBuiltInUnsafePackages), std::end(kBuiltInUnsafePackages));
  return 0;
}

void RQ_ZJHModel::reset() {
  tableId = 0;
  tableState = 0;
  totalBet = 0;
  cmpRound = 0;
  seeRound = 0;
  callCount = 0;
  allIn = false;
  inHand = false;
  tookPart = false;
  zjhRoundActive = false;
  freeFillVip = 10;
}

void RQ_ZJHModel::initGameName() {
  core::GameName game = core::initGameName();
  gameName = game.name;
  gameNameCode = game.code;
}

void RQ_ZJHModel::initSensitiveWord() { core::initSensitiveWord(sensitiveWords); }
