// The lottery's connection: connecting, the login, the per-frame poll, the heartbeat, the reconnects and the close.
#include "sidegames/lottery/RQ_LotteryDataManager.h"

#include <memory>

#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/util/HeartbeatWatchdog.h"
#include "core/util/Utils.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/socket/CCTcpResponse.h"
#include "net/socket/JPacket.h"
#include "net/socket/LotteryTcpClient.h"
#include "sidegames/lottery/LotteryCommands.h"

namespace {

enum HostMode : int { kCurrentHost = 0, kNextHost = 1, kFreshHosts = 2 };

constexpr float kAfterFailedConnect = 3.0f;
constexpr float kAfterDisconnect = 2.0f;
constexpr int kSecondsAfterLogout = 59;  // where the countdown jumps while no login holds it
constexpr float kTick = 1.0f;

/// The kind that the client reports for a failure it does not name; treated as a lost connection.
constexpr int kUnknownFailure = -1;

}  // namespace

// Built on the first call and never deleted, so pointers to it stay valid for the whole process.
RQ_LotteryDataManager* RQ_LotteryDataManager::getInstance() {
  static RQ_LotteryDataManager* manager = [] {
    auto* made = new RQ_LotteryDataManager();
    // In no scene, so its timers must run detached to fire at all.
    made->runDetached();
    made->init();
    return made;
  }();
  return manager;
}

// Resets fields only: timers already scheduled and the client's connection carry on. A window that
// was attached is forgotten, not removed from its scene.
int RQ_LotteryDataManager::init() {
  const int64_t shown = shownJackpot;
  dialogAttached = false;
  state = repeatDone = countdown = 0;
  connected = false;
  lastBets.clear();
  chipValues.clear();
  autoFollowRounds = 0;
  currentChip = 1000;
  minBetMoney = 5000;
  lastCardType = 0;
  dialogBuilt = rulesOpen = recordOpen = false;
  jackpot = 0;
  jackpotTime.clear();
  typeHistory.clear();
  rewardRecords.clear();
  ownBets.clear();
  totalBets.clear();
  bigWinner = {};
  betPlaced = tableKnown = autoFollowAnswered = false;
  heartWarn1 = heartWarn2 = heartWarn3 = false;
  closeDelay = 600;
  dialogOpen = hasRoundBets = false;
  autoFollowOption = chipIndex = 0;
  window_ = nullptr;
  windowNode_.reset();
  shownJackpot = shown;
  return 0;
}

// Picks an address and starts connecting; the outcome arrives later as an event in
// getLotteryTcpData, so the poll has to be scheduled for anything to follow.
void RQ_LotteryDataManager::startLotteryType(int mode) {
  RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
  const int port = hosts->chooseBestTcpPortConn(lottery::kEndpoint);
  std::string host = hosts->chooseBestTcpIpConn(lottery::kEndpoint, mode);
  // "-1" stands for no host found. If the second request also brings none, the client keeps the
  // address it has and connects with that.
  if (host == "-1") host = hosts->chooseBestTcpIpConn(lottery::kEndpoint, kFreshHosts);
  LotteryTcpClient* client = LotteryTcpClient::getInstance();
  if (!host.empty() && host != "-1") client->set_host_port(host, port);
  client->connect();
}

// Later reconnects call startLotteryType alone, because the poll and the countdown tick scheduled
// here keep running through a lost connection.
void RQ_LotteryDataManager::startConnection() {
  startLotteryType(kCurrentHost);
  schedule(&RQ_LotteryDataManager::getLotteryTcpData);
  startLotteryTime();
}

// Turns one event into one action per call: three waiting events take three frames. The silence
// check runs only when nothing was waiting.
void RQ_LotteryDataManager::getLotteryTcpData(float) {
  // The response belongs to this method, which frees it on every way out.
  std::unique_ptr<CCTcpResponse> response(LotteryTcpClient::getInstance()->get());
  if (!response) {
    dealHeartPacket();
    return;
  }
  switch (response->type) {
    // A connection alone does not set `connected`; that waits for the login answer.
    case CCTcpResponse::Connected: {
      RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
      Json::Value login(Json::objectValue);
      login["cmd"] = lottery::kLogin;
      login["uid"] = model->uid;
      login["vid"] = kOperatorVid;
      login["version"] = model->versionName;
      login["skey"] = model->skey;
      send(std::move(login));
      break;
    }
    case CCTcpResponse::Message: {
      JPacket packet;
      // A packet that does not parse is dropped, and the connection stays up.
      if (packet.parse(response->data) != 0) break;
      engine::JsonView message(packet.tojson());
      // The login answer is used up here; other commands go on to handler_lottery_cmd.
      if (message["cmd"].asInt() == lottery::kLoginAnswer) {
        answerLogin(message);
      } else {
        handler_lottery_cmd(packet);
      }
      break;
    }
    case CCTcpResponse::ConnectFailed: reconnectLater(kAfterFailedConnect); break;
    case CCTcpResponse::Disconnected:
    case kUnknownFailure: reconnectLater(kAfterDisconnect); break;
    default: break;
  }
}

// Taking the poll off the schedule ends more than reading: the silence check and the reconnects
// after failures start from it too, so nothing tries again until the poll is scheduled anew. That
// is wanted where the login is refused or the lottery is switched off; other failures connect
// again with the address the client has.
void RQ_LotteryDataManager::answerLogin(engine::JsonView message) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  switch (message["ret"].asInt()) {
    case lottery::kLoggedIn: connected = true; break;
    case lottery::kAuthFailed:
      unschedule(&RQ_LotteryDataManager::getLotteryTcpData);
      // One alert leads back to the login; inside a room the room's own connection tells the player.
      if (!model->inRoom) model->openReloginAlert();
      break;
    case lottery::kSwitchedOff:
      model->lotteryTimerOn = 0;
      unschedule(&RQ_LotteryDataManager::getLotteryTcpData);
      break;
    default: LotteryTcpClient::getInstance()->connect(); break;
  }
}

// The first delay wins: if a failed connect has set 3 seconds, a disconnect a moment later does
// not shorten them to 2.
void RQ_LotteryDataManager::reconnectLater(float seconds) {
  // A failure while a reconnect waits adds none: the one pending will try.
  if (isScheduled(&RQ_LotteryDataManager::delayToStart)) return;
  scheduleOnce(&RQ_LotteryDataManager::delayToStart, seconds);
}

void RQ_LotteryDataManager::delayToStart(float) {
  // Taken off before the new attempt, so that reconnectLater finds no pending timer if this
  // attempt fails as well.
  unschedule(&RQ_LotteryDataManager::delayToStart);
  startLotteryType(kNextHost);
}

// Notes the time, echoes the heartbeat and raises the three warning flags again, so that the next
// silence is measured afresh from here.
void RQ_LotteryDataManager::handler_server_heart(JPacket&) {
  RQ_ZJHModel::getInstance()->lotteryHeartTime = Utils::getCurrentTime();
  Json::Value answer(Json::objectValue);
  answer["cmd"] = lottery::kHeartbeat;
  send(std::move(answer));
  heartWarn1 = heartWarn2 = heartWarn3 = true;
}

// A stage other than Quiet moves to the next host at once, without the delay that reconnectLater
// puts in.
void RQ_LotteryDataManager::dealHeartPacket() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  const core::Silence stage = core::watchHeartbeat(model->lotteryHeartTime, Utils::getCurrentTime(),
                                                   model->heartbeatThresholds, heartWarn1, heartWarn2, heartWarn3);
  if (stage == core::Silence::Quiet) return;
  // After the last threshold the watchdog goes quiet until the next heartbeat.
  if (stage == core::Silence::Lost) model->lotteryHeartTime = 0;
  startLotteryType(kNextHost);
}

void RQ_LotteryDataManager::send(Json::Value message) {
  JPacket packet;
  packet.tojson() = std::move(message);
  packet.end();
  LotteryTcpClient::getInstance()->send_data(packet.tostring());
}

void RQ_LotteryDataManager::setParentDialog(LotteryWindow* window) {
  window_ = window;
  // The window interface is no node itself, so the cast crosses over to the object's node side. A
  // null window, or one that is not a node, gives null, and attachedWindow then reports none.
  windowNode_ = dynamic_cast<engine::Node*>(window);
  dialogAttached = window != nullptr;
  if (!window) dialogBuilt = false;
}

// Both the flag and the weak node have to hold before the raw pointer is handed out, since the raw
// pointer alone would not show that the window is gone.
LotteryWindow* RQ_LotteryDataManager::attachedWindow() const {
  return dialogAttached && windowNode_.get() ? window_ : nullptr;
}

// Removing the window from a running scene makes its onExit detach it already; the second detach
// then changes nothing, and it also clears the fields when no window was attached.
void RQ_LotteryDataManager::closeAllDialog() {
  if (attachedWindow()) windowNode_.get()->removeFromParent(true);
  setParentDialog(nullptr);
}

// A close already pending keeps its time, so repeated calls do not push it back. The delay is read
// when the timer is set: a later change of closeDelay counts from the next time.
void RQ_LotteryDataManager::stopLotteryTicket() {
  if (isScheduled(&RQ_LotteryDataManager::delayToStop)) return;
  scheduleOnce(&RQ_LotteryDataManager::delayToStop, static_cast<float>(closeDelay));
}

void RQ_LotteryDataManager::pausePreStopCode() { unschedule(&RQ_LotteryDataManager::delayToStop); }

// The poll ends in the same call as the connection, so the event of this disconnect is not taken
// up and starts no reconnect. The countdown tick goes on.
void RQ_LotteryDataManager::delayToStop(float) {
  unschedule(&RQ_LotteryDataManager::delayToStop);
  LotteryTcpClient::getInstance()->disconnect(0);
  unschedule(&RQ_LotteryDataManager::getLotteryTcpData);
  connected = false;
}

void RQ_LotteryDataManager::startLotteryTime() { schedule(&RQ_LotteryDataManager::updatelotteryTime, kTick); }

// Logged in, the countdown rests at 0 until the server sets a new one. Without a login it runs in
// a circle: 2, 1, 0, 59, 58.
void RQ_LotteryDataManager::updatelotteryTime(float) {
  if (countdown > 0) {
    --countdown;
  } else {
    countdown = connected ? 0 : kSecondsAfterLogout;
  }
}

void RQ_LotteryDataManager::updateMoneyInShiShiCai() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  Json::Value message(Json::objectValue);
  message["cmd"] = lottery::kMoneyRefresh;
  message["uid"] = model->uid;
  message["vid"] = kOperatorVid;
  message["skey"] = model->skey;
  send(std::move(message));
}
