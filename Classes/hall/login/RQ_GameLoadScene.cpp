#include "hall/login/RQ_GameLoadScene.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/bridge/AppInfo.h"
#include "core/bridge/DeviceInfo.h"
#include "core/config/Channels.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/DebugNames.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/SavedAccount.h"
#include "core/util/Utils.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Json.h"
#include "engine/base/WorkerPool.h"
#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/render/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutReader.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallVariant.h"
#include "hall/login/LoginSteps.h"
#include "hall/login/RQ_WifiKeyLoad.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/http/CCHttpAgent.h"
#include "services/pay/RQ_ChargeManager.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

using namespace login;

namespace {

namespace channel = core::channel;

constexpr int kQuitDialogCode = 200;
constexpr float kLoginWait = 1.0f;         // the first screen stands this long before the login starts
constexpr float kHallAheadWait = 0.5f;     // and this long before the hall's pictures start decoding, a share a frame
constexpr float kDanjiButtonDelay = 3.0f;  // that channel's buttons wait for the outside login kit
enum Z : int { kBackgroundArmatureZ = 10, kLoadingGroupZ = 20, kAdviceTextZ = 3 };
enum HostMode : int { kFrontHost = 0, kNextHost = 1, kNewestList = 2 };

bool isChannel(std::string_view name) { return RQ_ChannelManager::getInstance()->isEqualNowChannel(std::string(name)); }

constexpr const char* kBackground = "zjh_hall/zjh_common_bg.jpg";
constexpr const char* kReviewBackground = "appstore_ciji_hall/zjh_common_bg.jpg";
constexpr const char* kChannelAdvice = "game_load/advice.png";  // the health advice as a picture, on two channels
constexpr const char* kLoadEffect = "game_load/load_effect.png";
constexpr const char* kAdviceFont = "Arial";
constexpr float kAdviceFontSize = 20;
// The sheets the first frame draws from: the channels' login buttons and the payment icons.
constexpr const char* kFirstSheets[] = {"zjh_comm/zjh_comm", "Common/comm_pay"};
// The sheets of the animations that the second frame adds.
constexpr const char* kAnimationSheets[] = {"zjh_hall/nn_dh_bg_p", "zjh_hall/nn_dh_bg_p2", "game_load/nn_dh_loading_p"};

bool reviewMode() {
  return RQ_ChannelManager::getInstance()->reviewSwitch == 1 &&
         engine::KeyValueStore::shared().getInt("ui_check", 1) == 1;
}

bool deepLinkWaits() { return engine::JsonView(RQ_ZJHModel::getInstance()->deepLink).has("data"); }

RQ_NetWorkDataManager* hosts() { return RQ_NetWorkDataManager::getInstance(); }
CCHttpAgent* api() { return CCHttpAgent::getInstance(); }

void writeAccountCopies(const std::string& text) {
  AppInfo::saveFileToSDCard(core::get_user_save_file_name(), text);
  AppInfo::saveFileToSDCard(core::get_user_save_file2_name(), text);
}

template <class B>
void openAlert(const std::string& text, RQ_GameLoadScene* owner, void (B::*onResult)(int)) {
  if (RQ_CommAlert* alert = RQ_CommAlert::start(0, 0)) {
    alert->setContent(text.c_str(), 28);
    alert->setSelector(owner, onResult);
  }
}

bool reviewBackground(bool review) { return review && RQ_ChannelManager::getInstance()->hallKind == 0; }

// On a channel whose kit logs the player in, the login waits for the kit's answer.
bool waitsForOutsideLogin() {
  return RQ_ChannelManager::getInstance()->outsideLogin && !RQ_ZJHModel::getInstance()->outsideLoginOk;
}

}  // namespace

// The channel's switches were read as the runtime was set up, from the string files the scene reads them from again.
void RQ_GameLoadScene::prefetch() {
  // Drawing the advice text opens the system font and loads its glyphs at that size, which the scene's label uses.
  engine::WorkerPool::shared().submit([] {
    engine::TextStyle style;
    style.fontName = kAdviceFont;
    style.fontSize = kAdviceFontSize;
    engine::renderText(kAdvice, style);
  });
  std::vector<std::string> pictures = kit::sheetPictures(kFirstSheets);
  std::ranges::move(kit::sheetPictures(kAnimationSheets), std::back_inserter(pictures));
  pictures.emplace_back(reviewBackground(reviewMode()) ? kReviewBackground : kBackground);
  if (isChannel(channel::kMeizu) || isChannel(channel::kHuawei)) pictures.emplace_back(kChannelAdvice);
  if (isChannel(channel::kQqDanji)) pictures.emplace_back(kLoadEffect);
  engine::TextureCache::getInstance()->prefetch(pictures);
}

RQ_GameLoadScene* RQ_GameLoadScene::create() { return engine::createWith<RQ_GameLoadScene>(); }

engine::Scene* RQ_GameLoadScene::scene() {
  engine::Scene* scene = engine::Scene::create();
  RQ_GameLoadScene* layer = create();
  if (!scene || !layer) return nullptr;
  scene->setName("RQ_GameLoadScene");
  scene->addChild(layer, 0, kTag);
  return scene;
}

void RQ_GameLoadScene::resetLogin() {
  if (engine::Scene* next = scene()) engine::Director::getInstance()->replaceScene(next);
}

bool RQ_GameLoadScene::init() {
  if (!Layer::init()) return false;
  setName("RQ_GameLoadScene");
  resetLoginState();
  setKeypadEnabled(true);
  loadSettings();

  RQ_ChannelManager::getInstance()->init();
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->stopMailBeat();
  engine::AudioEngine::shared().setEffectsVolume(static_cast<float>(model->effectVolume));
  engine::AudioEngine::shared().setMusicVolume(static_cast<float>(model->musicVolume - 0.06));

  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* sheet : kFirstSheets) frames->addSpriteFramesWithFile(std::string(sheet) + ".plist");
  const bool review = reviewMode();
  addLoadingGroup(review, addBackground(review));
  addChannelButtons();

  if (isChannel(channel::kMeizu) || isChannel(channel::kHuawei)) {
    if (engine::Sprite* advice = engine::Sprite::create(kChannelAdvice)) {
      advice->setAnchorPoint({0, 0});
      addChild(advice);
    }
  }
  if (isChannel(channel::kQqDanji)) {
    loadEffect_ = engine::Sprite::create(kLoadEffect);
    if (loadEffect_) {
      loadEffect_->setAnchorPoint({0, 0});
      addChild(loadEffect_);
    }
    clickable_ = false;
    scheduleOnce(&RQ_GameLoadScene::delayToUpdateClickStatus, kDanjiButtonDelay);
  }
  schedule(&RQ_GameLoadScene::gotoLoading, kLoginWait);
  schedule(&RQ_GameLoadScene::prefetchHallAhead, 0, engine::Scheduler::kForever, kHallAheadWait);
  // The login's first request comes a second later: the HTTP library loads meanwhile, from the scene's set-up, rather
  // than in the request's frame.
  engine::HttpClient::shared().loadTransportAhead();
  return true;
}

// A first scene starts the login afresh: what the last login loaded is not trusted, and the loudspeaker connects anew
// (an account switch lands here too).
void RQ_GameLoadScene::resetLoginState() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->hallPage = 0;
  model->configCached = model->goodsCached = model->venuesCached = false;
  model->configReady = model->goodsReady = model->venuesReady = false;
  model->labaConnStarted = false;
  model->hundredEntry = false;
  model->startupPopups = 1;
  RQ_LotteryDataManager* lottery = RQ_LotteryDataManager::getInstance();
  if (lottery->connected) {
    lottery->delayToStop(1.0f);
    lottery->connected = 0;
  }
}

void RQ_GameLoadScene::loadSettings() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  auto& store = engine::KeyValueStore::shared();
  model->musicVolume = store.getDouble("bgMusic");
  model->effectVolume = store.getDouble("sound");
  if (store.getInt("isFirst") == 0) {
    model->musicVolume = 0.5;
    model->effectVolume = 1.0;
    store.setInt("isFirst", 1);
    store.setDouble("bgMusic", model->musicVolume);
    store.setDouble("sound", model->effectVolume);
    store.flush();
  }
  model->quietFlag = store.getInt("quiet", 0);
  model->effectsOn = store.getInt("soundon", 1);
  model->musicOn = store.getInt("musicon", 1);
  model->vibrateOn = store.getInt("vibrate", 0);
}

engine::Sprite* RQ_GameLoadScene::addBackground(bool review) {
  engine::Sprite* background = engine::Sprite::create(reviewBackground(review) ? kReviewBackground : kBackground);
  if (!background) return nullptr;
  background->setAnchorPoint({0, 0});
  addChild(background, 0, "bg");
  return background;
}

void RQ_GameLoadScene::addLoadingGroup(bool review, engine::Sprite* background) {
  const engine::Size size = engine::Director::getInstance()->getWinSize();
  loadingGroup_ = engine::Node::create();
  loadingGroup_->setName("loading");
  addChild(loadingGroup_, kLoadingGroupZ);
  glowingBackground_ = review ? nullptr : background;
  schedule(&RQ_GameLoadScene::addAnimations);
  engine::LayerColor* bar = engine::LayerColor::create({0, 0, 0, 102}, size.width, 50);
  loadingGroup_->addChild(bar);
  engine::Label* advice = engine::Label::createWithSystemFont(kAdvice, kAdviceFont, kAdviceFontSize);
  advice->setTextColor({174, 171, 239, 255});
  advice->setPosition(size.width / 2, 25);
  bar->addChild(advice, kAdviceTextZ);
}

// The sheets of the two animations are most of what the first scene decodes. They are decoded ahead from the launch
// and added in the frame after the first, so that the window shows the background and the advice bar without waiting
// for them.
void RQ_GameLoadScene::addAnimations(float) {
  if (!firstFrameGone_) {
    firstFrameGone_ = true;
    return;
  }
  unschedule(&RQ_GameLoadScene::addAnimations);
  // The login step comes a second later: the hall's layout, whose pictures it starts decoding, is parsed meanwhile on
  // a worker.
  engine::LayoutReader::parseAhead((reviewMode() ? lobby::kReviewHall : lobby::kNormalHall).layout);
  const engine::Size size = engine::Director::getInstance()->getWinSize();
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* sheet : kAnimationSheets) frames->addSpriteFramesWithFile(std::string(sheet) + ".plist");
  auto* armatures = engine::ArmatureDataManager::getInstance();
  if (glowingBackground_) {
    armatures->addArmatureFileInfo("zjh_hall/nn_dh_dt_bg.ExportJson");
    if (engine::Armature* glow = engine::Armature::create("nn_dh_dt_bg")) {
      glow->getAnimation()->play("bg");
      glow->setPosition(size.width / 2, size.height / 2);
      glowingBackground_->addChild(glow, kBackgroundArmatureZ);
    }
  }
  armatures->addArmatureFileInfo("game_load/nn_dh_loadin_bt.ExportJson");
  if (engine::Armature* loading = engine::Armature::create("nn_dh_loadin_bt")) {
    loading->getAnimation()->play("loading");
    loading->setPosition(size.width / 2, size.height / 2);
    loadingGroup_->addChild(loading, kLoadingGroupZ);
  }
}

// The status line is made when it is first shown: its font size would otherwise be opened before the first frame.
void RQ_GameLoadScene::showStatus(bool shown) {
  engine::Node* status = getChildByTag(kStatusLabelTag);
  if (!status && shown) {
    status = engine::Label::createWithSystemFont("", "Arial", 26);
    status->setPosition(engine::Director::getInstance()->getWinSize().width / 2, -20);
    addChild(status, kAdviceTextZ, kStatusLabelTag);
  }
  if (status) status->setVisible(shown);
}

void RQ_GameLoadScene::keyBackClicked() { AppInfo::alertDialog("是否退出游戏？", kQuitDialogCode); }

void RQ_GameLoadScene::delayToUpdateClickStatus(float) { clickable_ = true; }

void RQ_GameLoadScene::gotoLoading(float) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  if (waitsForOutsideLogin()) return;
  loadingGroup_->setVisible(!isChannel(channel::kWifiKey));
  hideChannelButtons();
  if (loadEffect_) loadEffect_->setVisible(false);
  if (isChannel(channel::kQqDanji)) {
    auto& store = engine::KeyValueStore::shared();
    if (model->loginType == -1) {
      model->loginType = store.getInt("yyb_login_type", 1);
    } else {
      store.setInt("yyb_login_type", model->loginType);
      store.flush();
    }
  }
  unschedule(&RQ_GameLoadScene::gotoLoading);
  schedule(&RQ_GameLoadScene::loadingServerMsg);
  if (isChannel(channel::kQqDanji) || !hosts()->hasCanUseHttpHostQueue()) {
    executeLoadingOp(kOpHosts);
  } else {
    hosts()->checkLatestHost(kFrontHost);
    executeLoadingOp(kOpLogin);
  }
}

void RQ_GameLoadScene::executeLoadingOp(int op) {
  operation_ = op;
  switch (op) {
    case kOpLogin: loginWithSavedAccount(); break;
    case kOpVenues: api()->doVenueList(); break;
    case kOpTimeOutAlert:
    case kOpRetryAlert: openTimeOutAlert(); break;
    case kOpFinish: finishLogin(); break;
    case kOpHosts: hosts()->doGainNewHostRequest(1.0); break;
    case kOpRanks: api()->doRankList(1); break;
    default: break;
  }
}

// The login step would start them all in its frame; the frames before it are all but idle. A login that waits for
// the kit's answer may be long in coming: the decodings wait with it.
void RQ_GameLoadScene::prefetchHallAhead(float) {
  if (waitsForOutsideLogin()) return;
  if (lobby::prefetchSomeOfHall(reviewMode())) unschedule(&RQ_GameLoadScene::prefetchHallAhead);
}

void RQ_GameLoadScene::loginWithSavedAccount() {
  // Either request's reply opens the hall: its first sheets decode while the server answers.
  lobby::prefetchHall(reviewMode());
  std::optional<core::SavedAccount> saved = core::loadSavedAccount();
  if (saved && usableAccount(saved->account, saved->password)) {
    core::saveAccount(saved->account, saved->password);
    api()->doLogin(saved->account, saved->password, AppInfo::getChannelId(), AppInfo::getSubChannelId());
    writeAccountCopies(core::savedAccountCopy());
    return;
  }
  api()->doAutoRegister(DeviceInfo::getPhoneDeviceType(), DeviceInfo::getPhoneMAC(), DeviceInfo::getPhoneIMEI(),
                        DeviceInfo::getPhoneIMSI(), DeviceInfo::getPhoneOSVersion(), AppInfo::getChannelId(),
                        AppInfo::getSubChannelId());
}

void RQ_GameLoadScene::forgetAccount() {
  core::forgetSavedAccount();
  writeAccountCopies("");
}

// A re-login or fatal alert of the reply handling stays as it is: it says why, and it alone knows where to go.
void RQ_GameLoadScene::openTimeOutAlert() {
  if (alertUp_) return;
  alertUp_ = true;
  if (!RQ_ZJHModel::getInstance()->reloginAlertUp) {
    openAlert(kStepTimedOut, this, &RQ_GameLoadScene::quitCallback);
  }
  DeviceInfo::checkNetWork();
}

void RQ_GameLoadScene::loadingServerMsg(float) {
  if (operation_ == kOpHosts) {
    if (!hosts()->hasCanUseHttpHostQueue()) return;
    hosts()->checkLatestHost(kFrontHost);
    executeLoadingOp(kOpLogin);
    return;
  }
  CCHttpPacket* slot = api()->packetOf(slotOf(operation_));
  if (!slot) return;
  const Decision d = decide(operation_, slot->status, slot->resultIsOK(),
                            engine::JsonView(slot->respValue)["ret"].asInt(), reviewMode(), deepLinkWaits());
  switch (d.step) {
    case Step::Wait: break;
    case Step::NextHost:
      if (hosts()->checkLatestHost(kNextHost) == 0) {
        unschedule(&RQ_GameLoadScene::loadingServerMsg);
        openAlert(kNoHostLeft, this, &RQ_GameLoadScene::serverCallback);
      } else {
        executeLoadingOp(operation_);
      }
      break;
    case Step::Repeat:
      executeLoadingOp(operation_);
      showStatus(true);
      break;
    case Step::LoggedIn:
      showStatus(false);
      RQ_ChargeManager::getInstance()->dealCharge();
      RQ_ZJHModel::getInstance()->initLoginPackets(slot->respValue);
      executeLoadingOp(d.next);
      break;
    case Step::Fatal:
      // The reply handling has put up its own alert for some of these; one alert is enough.
      if (!alertUp_ && !RQ_ZJHModel::getInstance()->reloginAlertUp) {
        alertUp_ = true;
        openAlert(engine::JsonView(slot->respValue)["desc"].asString(), this, &RQ_GameLoadScene::fatalCallback);
      }
      break;
    case Step::ForgetAccount:
      forgetAccount();
      executeLoadingOp(d.next);
      break;
    case Step::RetryAlert:
      retryOperation_ = operation_;
      executeLoadingOp(d.next);
      break;
    case Step::Continue:
      showStatus(false);
      if (operation_ == kOpRanks && d.next == kOpVenues && deepLinkWaits()) Utils::log("deepLink 拉入房间");
      executeLoadingOp(d.next);
      break;
  }
}

void RQ_GameLoadScene::finishLogin() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  if (!reviewMode()) {
    if (deepLinkWaits()) {
      Utils::log("deepLink: the venues are in already");
    } else {
      api()->doVenueList();
    }
  }
  api()->doGameConfig();
  api()->doGoodsList();
  api()->doGetTaskListInfo();
  unschedule(&RQ_GameLoadScene::loadingServerMsg);
  api()->doVipList();
  model->startHeartBeat();
  api()->doGetVipInfo();
  api()->doActList();
  if (model->avatar != "gg_1.png" && model->avatar != "mm_1.png") {
    api()->doGetImageByName(model->uid, model->uid, AppInfo::getAvatarShortPath(model->uid));
  }
  model->startServerDataLookUp();
  chainEnded_ = true;
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (!running) return;
  if (isChannel(channel::kWifiKey)) {
    if (RQ_WifiKeyLoad* dialog = RQ_WifiKeyLoad::create()) running->addChild(dialog, kDialogZ, kDialogTag);
  }
  if (!running->getChildByTag(kDialogTag)) RQ_ZJHModel::replaceSceneToHall();
}

void RQ_GameLoadScene::updateHttpStatus(float) {
  if (++retryCount_ % 3 != 0) return;
  showStatus(true);
  executeLoadingOp(operation_);
  retryCount_ = 0;
}

void RQ_GameLoadScene::quitCallback(int code) {
  if (code != RQ_AlertBase::kConfirm) {
    exitCallBack();
    return;
  }
  if (operation_ != kOpTimeOutAlert && operation_ != kOpRetryAlert) return;
  alertUp_ = false;
  executeLoadingOp(retryOperation_);
  showStatus(false);
}

void RQ_GameLoadScene::serverCallback(int code) {
  if (code != RQ_AlertBase::kConfirm) {
    exitCallBack();
    return;
  }
  hosts()->checkLatestHost(kNewestList);
  executeLoadingOp(kOpLogin);
  schedule(&RQ_GameLoadScene::loadingServerMsg);
}

void RQ_GameLoadScene::fatalCallback(int) { exitCallBack(); }

void RQ_GameLoadScene::exitCallBack() { engine::Director::getInstance()->end(); }
