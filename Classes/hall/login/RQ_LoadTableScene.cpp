#include "hall/login/RQ_LoadTableScene.h"

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/RQ_TipsLayer.h"
#include "RQ_MyGUI/base/Level.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/util/Utils.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutReader.h"
#include "hall/login/RQ_GameLoadScene.h"
#include "hall/login/RoomScenes.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/socket/CCTcpClient.h"
#include "net/socket/JPacket.h"

using namespace login;

namespace {

constexpr float kPollInterval = 0.3f;
constexpr int kSilenceSeconds = 19;  // more than this after the first empty poll: the next host
constexpr float kFade = 0.5f;
constexpr int kQuitDialogCode = 200;
constexpr const char* kNoHost = "-1";
constexpr const char* kStrip = "zjh_comm/loading/zjh_loding_ditu.png";
constexpr float kStripHeight = 180;
constexpr const char* kCloseFrame = "zjh_gongyong_guanbi.png";
constexpr int kCloseTag = 111;
constexpr float kTipLine = 30;
constexpr engine::Color3B kTipInk{226, 215, 255};
enum HostMode : int { kFrontHost = 0, kDropFailed = 1, kNewestList = 2 };
enum RoomNotice : int { kRoomWaits = 0, kRoomGoesOn = 1 };

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_NetWorkDataManager* hosts() { return RQ_NetWorkDataManager::getInstance(); }
CCTcpClient* room() { return CCTcpClient::getInstance(); }

void sendToRoom(const Json::Value& message) {
  JPacket packet;
  packet.tojson() = message;
  packet.end();
  room()->send_data(packet.tostring());
}

void sendLeaveTable() {
  Json::Value leave(Json::objectValue);
  leave["cmd"] = kLeaveTable;
  sendToRoom(leave);
}

}  // namespace

void RQ_LoadTableScene::showOnScene(int type, int roomId) {
  if (model()->tableLoading) return;
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  if (RQ_LoadTableScene* overlay = create(type, roomId)) scene->addChild(overlay, kZOrder, kTag);
}

RQ_LoadTableScene* RQ_LoadTableScene::create(int type, int roomId) {
  return engine::createWith<RQ_LoadTableScene>(type, roomId);
}

engine::Scene* RQ_LoadTableScene::scene(int type) {
  engine::Scene* scene = engine::Scene::create();
  if (RQ_LoadTableScene* overlay = create(type, 0)) scene->addChild(overlay, 0, kTag);
  return scene;
}

bool RQ_LoadTableScene::init(int type, int roomId) {
  if (!Layer::init()) return false;
  setName("RQ_LoadTableScene");
  type_ = type;
  roomId_ = roomId;
  RQ_ZJHModel* m = model();
  m->roomType = type;
  m->tableLoading = 1;
  m->tableLoadWatchStart = 0;
  previousLevel_ = Level::getInstance()->getLevel();
  Level::getInstance()->setLevel(kTouchLevel);
  setKeypadEnabled(true);
  watchdogArmed_ = true;
  if (type == RoomType::FriendJoin) m->globalNoticeRoom(kRoomWaits);

  addViews();
  schedule(&RQ_LoadTableScene::updateGame, kPollInterval);
  if ((type == RoomType::FriendCreate || type == RoomType::FriendJoin) && m->zjhRoundActive) sendLeaveTable();

  pollState_ = kPolling;
  std::string host = hosts()->chooseBestTcpIpConn(roomId, kFrontHost);
  if (host == kNoHost) host = hosts()->chooseBestTcpIpConn(roomId, kNewestList);
  if (host == kNoHost) {
    openAlert(kNetworkFailed, &RQ_LoadTableScene::quitCallback);
  } else {
    connectTo(host);
    // The room's pictures and its layout's decode while the loader connects and the server answers, and go to the
    // GPU a few a frame as they are done; the room takes them when it is built, and the room's scene still comes
    // with the reply.
    const RoomScene next = roomTypeRow(type_).scene;
    const std::vector<std::string> pictures = roomPictures(next);
    engine::TextureCache::getInstance()->prefetch(pictures);
    ahead_.add(pictures);
    if (const std::string& layout = roomLayout(next); !layout.empty()) {
      ahead_.add(engine::LayoutReader::prefetchPictures(layout));
    }
    schedule(&RQ_LoadTableScene::uploadAhead);
  }
  return true;
}

void RQ_LoadTableScene::onEnter() {
  Layer::onEnter();
  registerTouches(-Level::getInstance()->getLevel(), true);
}

void RQ_LoadTableScene::onExit() {
  unregisterTouches();
  if (!entered_) {
    releaseRoomBeneath();
    letGoOfUploads();
    // The level was raised for this overlay alone; left raised, the dialogs opened next would sit below their own
    // backdrops. Someone who set it since keeps his.
    if (Level::getInstance()->getLevel() == kTouchLevel) Level::getInstance()->setLevel(previousLevel_);
  }
  Layer::onExit();
}

// A load given up keeps nothing of the room it did not enter: what it sent to the GPU ahead and nothing else uses
// leaves the cache, as the room's scene change would have taken it, rather than staying with the hall.
void RQ_LoadTableScene::letGoOfUploads() {
  unschedule(&RQ_LoadTableScene::uploadAhead);
  ahead_.release(true);
}

void RQ_LoadTableScene::addViews() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  addChild(engine::LayerColor::create({0, 0, 0, 80}, win.width, win.height));
  engine::NineSlice* strip = Utils::create9SpriteByOrginPoint(kStrip, win.width, kStripHeight, 0, 0);
  if (!strip) return;
  strip->setAnchorPoint({0.5f, 0.5f});
  strip->setPosition(win.width / 2, win.height / 2);
  addChild(strip);

  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/zjh_comm.plist");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("zjh_comm/loading/zjh_dh_loding.ExportJson",
                                                                  {"zjh_comm/loading/zjh_dh_loding_P.plist"});
  if (engine::Armature* spinner = engine::Armature::create("zjh_dh_loding")) {
    spinner->getAnimation()->play("loding");
    spinner->setPosition(win.width / 2, 72);
    strip->addChild(spinner);
  }
  if (MyButton* close = MyButton::create({150, 150})) {
    close->setItem(kCloseFrame, kCloseFrame);
    close->setPosition(win.width - 50, 90);
    close->setTag(kCloseTag);
    close->clickSound = 1;
    close->setTouchLevel(kCloseButtonLevel);
    close->setSelector(this, &RQ_LoadTableScene::cancelConnectDialog);
    close->setVisible(roomTypeRow(type_).closable);
    strip->addChild(close);
  }
  if (RQ_TipsLayer* tips = RQ_TipsLayer::create()) {
    tips->setTipPosition({win.width / 2, kTipLine});
    tips->setTipColor(kTipInk);
    strip->addChild(tips);
  }
}

// At least one a frame; those still decoding wait for a later frame, and those not decoded ahead are left to the room.
void RQ_LoadTableScene::uploadAhead(float) {
  if (ahead_.copySome()) unschedule(&RQ_LoadTableScene::uploadAhead);
}

void RQ_LoadTableScene::keyBackClicked() {
  if (!preparing_) AppInfo::alertDialog("是否退出游戏？", kQuitDialogCode);
}

void RQ_LoadTableScene::connectTo(const std::string& host) {
  room()->set_host_port(host, hosts()->chooseBestTcpPortConn(roomId_));
  room()->connect();
}

void RQ_LoadTableScene::stopPolling() {
  pollState_ = 0;
  unschedule(&RQ_LoadTableScene::updateGame);
}

void RQ_LoadTableScene::moveToNextHost(bool emptyMeansNone) {
  const std::string host = hosts()->chooseBestTcpIpConn(roomId_, kDropFailed);
  if (host != kNoHost && !(emptyMeansNone && host.empty())) {
    connectTo(host);
    return;
  }
  stopPolling();
  model()->tableLoading = 0;
  cancelCallback();
}

void RQ_LoadTableScene::updateGame(float) {
  if (pollState_ != kPolling) return;
  std::unique_ptr<CCTcpResponse> response(room()->get());
  if (!response) {
    RQ_ZJHModel* m = model();
    if (watchdogArmed_) {
      watchdogArmed_ = false;
      m->tableLoadWatchStart = Utils::getCurrentTime();
    }
    if (m->tableLoadWatchStart != 0 && Utils::getCurrentTime() - m->tableLoadWatchStart > kSilenceSeconds) {
      watchdogArmed_ = true;
      m->tableLoadWatchStart = 0;
      moveToNextHost(false);
    }
    return;
  }
  switch (response->type) {
    case CCTcpResponse::Connected: sendRoomLogin(); break;
    case CCTcpResponse::ConnectFailed: moveToNextHost(true); break;
    case CCTcpResponse::Disconnected: moveToNextHost(false); break;
    case CCTcpResponse::Message: {
      stopPolling();
      model()->tableLoading = 0;
      JPacket packet;
      if (packet.parse(response->data) == 0) handleMessage(packet.tojson());
      break;
    }
    default: break;
  }
}

void RQ_LoadTableScene::sendRoomLogin() {
  RQ_ZJHModel* m = model();
  RoomLoginInputs in;
  in.uid = m->uid;
  in.version = m->versionName;
  in.sessionKey = m->skey;
  in.zjhMode = m->zjhMode;
  in.vlevel = m->vlevel;
  in.friendRoomId = m->inviteRoomId;
  in.friendBaseBet = m->friendBaseBet;
  in.friendMinMoney = m->friendMinMoney;
  in.friendShow = m->friendShowFlag;
  in.friendAllInRounds = m->friendAllInRound;
  in.friendSeeRounds = m->friendSeeRound;
  if (roomTypeRow(type_).gtype == 1) {
    // The hall preselects the mode that was played last. The value is written with a flush wherever it is set, so
    // one already stored needs no new write (and no wait for the disk) in this frame.
    auto& store = engine::KeyValueStore::shared();
    if (store.getInt("ciji_selected", -1) != m->zjhMode) {
      store.setInt("ciji_selected", m->zjhMode);
      store.flush();
    }
    m->cijiSelected = m->zjhMode;
  }
  sendToRoom(roomLoginMessage(type_, in));
}

void RQ_LoadTableScene::handleMessage(const Json::Value& message) {
  const ReplyOutcome outcome = replyOutcome(type_, message);
  switch (outcome.action) {
    case ReplyAction::Enter: enterRoom(outcome.scene); break;
    case ReplyAction::ToastAndClose:
      MyToast::show(outcome.text, 1);
      cancelConnectDialog(0);
      break;
    case ReplyAction::Quit:
      if (outcome.disconnect) room()->disconnect(0);
      if (!outcome.text.empty()) MyToast::show(outcome.text, 2);
      errQuitCallback();
      break;
    case ReplyAction::AuthAlert: cancelCallbackAlert(); break;
    case ReplyAction::Stay: break;
  }
}

void RQ_LoadTableScene::enterRoom(RoomScene which) {
  if (!hasRoomScene(which)) {
    noRoom();
    return;
  }
  engine::Preparation room = prepareRoomScene(which);
  // A room with nothing to do ahead is built at once, in the reply's frame.
  if (room.done()) {
    if (engine::Scene* next = buildRoom(which)) engine::Director::getInstance()->replaceScene(next);
    return;
  }
  // The pictures sent ahead go to the GPU first, as the room's set-up would otherwise wait for them.
  unschedule(&RQ_LoadTableScene::uploadAhead);
  preparing_ = true;
  engine::RefPtr<RQ_LoadTableScene> self(this);
  using Until = std::chrono::steady_clock::time_point;
  std::vector<engine::Preparation::Step> steps;
  // The reply's frame has read and handled the reply: it leaves the rest to the director's own slice of the
  // preparation, which comes after.
  steps.emplace_back([asked = false](Until) mutable { return std::exchange(asked, true); });
  steps.emplace_back([self](Until until) { return self->ahead_.copySome(until); });
  // What nothing holds leaves the cache here rather than in the room's frame, which lets go only of those of the
  // pictures sent ahead that the room does not show.
  steps.emplace_back([](Until) {
    engine::TextureCache::getInstance()->removeUnusedTextures();
    return true;
  });
  engine::Preparation preparation({}, std::move(steps));
  preparation.whenDropped([self] { self->roomGivenUp(); });
  preparation.add(std::move(room));
  engine::Director::getInstance()->replaceSceneWhenReady(std::move(preparation),
                                                         [self, which] { return self->buildRoom(which); });
}

engine::Scene* RQ_LoadTableScene::buildRoom(RoomScene which) {
  preparing_ = false;
  // The room reads the venue it is entered for while it is built: its kind, its buttons, its friend-room notice.
  const int previousVenue = model()->venueId;
  model()->venueId = roomId_;
  engine::Scene* next = makeRoomScene(which);
  if (!next) {
    model()->venueId = previousVenue;
    noRoom();
    return nullptr;
  }
  // The room holds what it shows of the pictures sent ahead; the others go with the rest unused.
  unschedule(&RQ_LoadTableScene::uploadAhead);
  ahead_.release(false);
  engine::TextureCache::getInstance()->removeUnusedTextures();
  entered_ = true;
  return engine::TransitionFade::create(kFade, next);
}

// This build has no such room: say so, and leave the table the server has just given.
void RQ_LoadTableScene::noRoom() {
  MyToast::show(kNoRoomYet, 2);
  const bool toHall = roomTypeRow(type_).toHallOnCancel;
  cancelConnectDialog(0);
  if (toHall) RQ_ZJHModel::replaceSceneToHall();
}

void RQ_LoadTableScene::roomGivenUp() {
  preparing_ = false;
  cancelConnectDialog(0);
}

void RQ_LoadTableScene::openAlert(const char* text, void (RQ_LoadTableScene::*onResult)(int)) {
  if (RQ_CommAlert* alert = RQ_CommAlert::start(0, 0)) {
    alert->setContent(text, 28);
    alert->setSelector(this, onResult);
  }
}

void RQ_LoadTableScene::releaseRoomBeneath() {
  if (type_ != RoomType::FriendJoin || roomReleased_) return;
  roomReleased_ = true;
  model()->globalNoticeRoom(kRoomGoesOn);
}

void RQ_LoadTableScene::cancelConnectDialog(int) {
  if (preparing_) return;
  model()->tableLoading = 0;
  stopPolling();
  sendLeaveTable();
  room()->disconnect(0);
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (scene && scene->getChildByTag<RQ_LoadTableScene>(kTag) == this) removeFromParent();
}

void RQ_LoadTableScene::cancelCallback() {
  openAlert(kNetworkFailed, &RQ_LoadTableScene::quitCallback);
  model()->tableLoading = 0;
  stopPolling();
  room()->disconnect(0);
}

void RQ_LoadTableScene::cancelCallbackAlert() {
  openAlert(kAuthFailed, &RQ_LoadTableScene::alertCallback);
  model()->tableLoading = 0;
  stopPolling();
  room()->disconnect(0);
}

void RQ_LoadTableScene::quitCallback(int code) {
  // Taken first: the overlay goes below.
  const int type = type_;
  const int roomId = roomId_;
  model()->tableLoading = 0;
  releaseRoomBeneath();
  removeFromParent();
  if (code == RQ_AlertBase::kConfirm) {
    hosts()->chooseBestTcpIpConn(roomId, kNewestList);
    showOnScene(type, roomId);
  } else if (roomTypeRow(type).toHallOnCancel) {
    RQ_ZJHModel::replaceSceneToHall();
  }
}

void RQ_LoadTableScene::alertCallback(int) {
  room()->disconnect(0);
  releaseRoomBeneath();
  RQ_GameLoadScene::resetLogin();
}

void RQ_LoadTableScene::errQuitCallback() { removeFromParent(); }
