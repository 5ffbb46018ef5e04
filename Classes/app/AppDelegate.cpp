#include "app/AppDelegate.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "RQ_Globally/GlobalInstance.h"
#include "RQ_Globally/GlobalService.h"
#include "app/RoomTable.h"
#include "core/Screens.h"
#include "core/config/Channels.h"
#include "core/config/ConfigFiles.h"
#include "core/config/Deployment.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/config/string_res.h"
#include "core/model/ModelBridgeHooks.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/PauseTimer.h"
#include "core/sound/SoundOutput.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "hall/login/LoginFlow.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/socket/CCTcpClient.h"
#include "net/socket/LotteryTcpClient.h"
#include "net/socket/MyTcpClient.h"

namespace app {

namespace {

constexpr engine::Size kDesignSize{1280, 720};
constexpr double kFrameInterval = 1.0 / 60;
constexpr const char* kResourceFolder = "V2";

void loadStringFiles() {
  auto& strings = singleton<string_res>::instance();
  strings.add_file(core::config::kGameConfig);
  strings.add_file(core::config::kPayTags);
}

void takeChannelIds(RQ_ZJHModel& model, const ChannelIds& ids) {
  model.channelId = ids.channelId;
  model.subChannelId = ids.subChannelId;
  model.channelName = ids.channelName;
}

// The window stretches the design area over the whole drawable, which is the exact fit asked for. This build
// decodes no compressed textures, so their key is kept for the configuration only, and there is no premultiplied
// alpha to declare for them.
void setUpDisplay() {
  engine::Director* director = engine::Director::getInstance();
  director->setDesignResolution(kDesignSize);
  const auto key = keyWords(core::deployment::text("texture_key"));
  engine::TextureCache::getInstance()->setCompressedTextureKey(key[0], key[1], key[2], key[3]);
  director->setAnimationInterval(kFrameInterval);
}

void startSocketClients() {
  CCTcpClient::getInstance()->init();
  MyTcpClient::getInstance()->init();
  LotteryTcpClient::getInstance()->init();
}

}  // namespace

std::array<uint32_t, 4> keyWords(std::string_view hex) {
  std::array<uint32_t, 4> words{};
  if (hex.size() != 32) return words;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    const char c = hex[i];
    uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<uint32_t>(c - 'A' + 10);
    } else {
      return {};
    }
    words[i / 8] = (words[i / 8] << 4) | digit;
  }
  return words;
}

// The older lottery's record and service live as long as the application object.
AppDelegate::AppDelegate() {
  GlobalInstance::getInstance();
  GlobalService::getInstance();
}

AppDelegate::~AppDelegate() {
  GlobalInstance::destroyInstance();
  GlobalService::destroyInstance();
}

// Nothing of the runtime needs the window: built ahead of it, the first scene's pictures decode while it opens.
void AppDelegate::applicationWillLaunch() {
  srand48(std::time(nullptr));
  registerRooms();
  loadStringFiles();
  RQ_ChannelManager* channels = RQ_ChannelManager::getInstance();
  const ChannelIds ids = channels->initChannelConfig();
  // Made and set up here, which takes the Java side's channel ids; the file's ids then stand over them.
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  takeChannelIds(*model, ids);
  // The second set-up puts the Java side's ids back; the channel name stays the file's.
  model->init();
  // From here on the Java side's reports have a model to reach.
  core::installModelBridgeHooks();

  setUpDisplay();
  engine::SpriteFrameCache::getInstance();
  engine::FileUtils::shared().addSearchPath(kResourceFolder);
  startSocketClients();
  model->initFileContent();
  model->dealCfgFileContent();
  // That channel's first scene always asks for a new host list.
  if (!core::onChannel(core::channel::kQqDanji)) {
    RQ_NetWorkDataManager::getInstance()->readHostFromCache();
  }
  login::prefetchFirstScene();
}

bool AppDelegate::applicationDidFinishLaunching() {
  core::screens().openFirstScene();
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::getInstance()->pause();
  core::sound::output().stopMusic(true);
  core::sound::output().stopAllEffects();
  PauseTimer::getInstance()->stopScheduler();
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->backgroundTime = static_cast<int>(engine::Clock::epochMillis() / 1000);
  model->resumedFlag = 1;
  core::screens().closeBusy();
  if (model->lotteryTimerOn == 1) core::screens().closeLotteryDialogs();
  model->removeWebPage();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::getInstance()->resume();
  // Only keys missing so far are added: loaded values keep their first text.
  loadStringFiles();
  takeChannelIds(*RQ_ZJHModel::getInstance(), RQ_ChannelManager::getInstance()->initChannelConfig());
  // It starts the pause timer, and after a long absence sends the player back through the first scene.
  RQ_ZJHModel::getInstance()->GameResum();
}

}  // namespace app
