// The ZJH room's connection: its side of the room pump, the dispatch of the server's messages, and the way out.

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/bridge/AppInfo.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/sound/RQ_Sound.h"
#include "engine/base/Json.h"
#include "net/socket/MyTcpClient.h"
#include "rooms/common/RoomDialogs.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "rooms/zjh/ZjhProtocol.h"
#include "services/tasks/RQ_AchievementModel.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

using namespace zjh;

namespace {

enum RoomNotice : int { kStopReading = 0 };

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

// Goes through the shared client instead of the room pump, so the message names the player itself
// with uid and session key.
void sendOnLoudspeaker(int cmd) {
  RQ_ZJHModel* m = model();
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  message["uid"] = m->uid;
  message["skey"] = m->skey;
  message["gtype"] = kGameType;
  JPacket packet;
  packet.tojson() = message;
  packet.end();
  MyTcpClient::getInstance()->send_data(packet.tostring());
}

}  // namespace

void RQ_ZJhRoomScene::send(const Json::Value& message) { rooms::RoomPump::send(message); }

Json::Value RQ_ZJhRoomScene::request(int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  message["gtype"] = kGameType;
  return message;
}

// A request that also identifies the player. The plain request() carries just the command and the
// game type.
Json::Value RQ_ZJhRoomScene::sessionRequest(int cmd) {
  RQ_ZJHModel* m = model();
  Json::Value message = request(cmd);
  message["uid"] = m->uid;
  message["vid"] = kOperatorVid;
  message["skey"] = m->skey;
  return message;
}

void RQ_ZJhRoomScene::sendQuit() { send(request(kQuit)); }

void RQ_ZJhRoomScene::updateGame(float) { pump_.frame(); }

// Sends the login. The friend room's stakes and rules are added when the player creates or joins
// such a room; in other venues these keys are left out.
void RQ_ZJhRoomScene::loginGame() {
  RQ_ZJHModel* m = model();
  Json::Value login = request(kLogin);
  login["uid"] = m->uid;
  login["vid"] = kOperatorVid;
  login["version"] = m->versionName;
  login["skey"] = m->skey;
  login["ismenpai"] = m->zjhMode;
  if (m->venueId == kFriendRoomVenue) {
    login["mid"] = kFriendRoomVenue;
    const int mode = m->roomType;
    if (mode == RoomType::FriendCreate || mode == RoomType::FriendJoin) {
      // Once seated, the room's own number: an invitation refused meanwhile may have changed the model's.
      const bool creating = mode == RoomType::FriendCreate && friendRoomId_ == 0;
      login["roomid"] = creating ? 0 : (friendRoomId_ != 0 ? friendRoomId_ : m->inviteRoomId);
      login["basebet"] = m->friendBaseBet;
      login["minmomey"] = m->friendMinMoney;
      login["show"] = m->friendShowFlag;
      login["allin_rn"] = m->friendAllInRound;
      login["see_rn"] = m->friendSeeRound;
    }
  }
  send(login);
}

// Hands each server message to its handler by `cmd`; a command without a case is ignored. With
// `payDebug` on, the message is written to the log file first.
void RQ_ZJhRoomScene::handler_cmd(JPacket& packet) {
  const engine::JsonView message(packet.tojson());
  if (RQ_ChannelManager::getInstance()->payDebug) {
    AppInfo::saveFileToLog("nnlog.txt", engine::styledJson(packet.tojson()), 0);
  }
  switch (message["cmd"].asInt()) {
    case kPlayerSat: handler_server_login_succ_bc(packet); break;
    case kLoginError: handler_server_login_err_uc(packet); break;
    case kPlayerLeft: handler_server_logout_succ_bc(packet); break;
    case kTableInfo: handler_server_table_info_uc(packet); break;
    case kGameStart: handler_server_game_start_bc(packet); break;
    case kNextTurn: handler_server_next_bet_bc(packet); break;
    case kBetDone: handler_server_bet_succ_bc(packet); break;
    case kOwnBetDone: handler_server_bet_succ_uc(packet); break;
    case kBetRefused: handler_server_bet_err_uc(packet); break;
    case kGameEnd: handler_server_game_end_bc(packet); break;
    case kPreReady: handler_server_game_preready_bc(packet); break;
    case kChatShown: handler_server_chat_bc(packet); break;
    case kFaceShown: handler_server_face_bc(packet); break;
    case kMagicFaceShown: handler_server_bigface_bc(packet); break;
    case kJackpotNotice: handler_server_notify_jiangchi(packet); break;
    case kShowCards: handler_server_show_card(packet); break;
    case kJackpotList: handler_server_jinagchi_list(packet); break;
    case kReadyNotice: handler_server_notify_ready(packet); break;
    case kReadyDone: handler_server_notify_ready_result_bc(packet); break;
    case kServerToast: handler_server_show_toast_serverInfo(packet); break;
    case kFriendRoomNumber: handler_server_pk_change_rome(packet); break;
    case kHeartbeat: handler_server_heart(packet); break;
    default: break;
  }
}

void RQ_ZJhRoomScene::handler_server_heart(JPacket&) { pump_.heartbeat(); }

void RQ_ZJhRoomScene::dealHeartPacket() { pump_.watchdog(); }

void RQ_ZJhRoomScene::netError(int kind) { pump_.netError(kind); }

void RQ_ZJhRoomScene::alertConnCallback(int result) { pump_.alertResult(result); }

engine::Callback<void(int)> RQ_ZJhRoomScene::reconnectAlertResult() {
  return {this, &RQ_ZJhRoomScene::alertConnCallback};
}

// Scheduling updateGame is what drives the pump's frames, so turning it off stops this room's
// reading.
void RQ_ZJhRoomScene::setPolling(bool polling) {
  if (polling) {
    schedule(&RQ_ZJhRoomScene::updateGame);
  } else {
    unschedule(&RQ_ZJhRoomScene::updateGame);
  }
}

// 0 stops the reading and any other value resumes it. The pump is told of the resumption before
// the first new frame runs.
void RQ_ZJhRoomScene::observerRoomUpdateState(int run) {
  if (run == kStopReading) {
    setPolling(false);
    return;
  }
  pump_.readingResumed();
  setPolling(true);
}

void RQ_ZJhRoomScene::resync() { send(sessionRequest(kResync)); }

// Leaves without a question and without touching `leaveChosen_`.
void RQ_ZJhRoomScene::giveUp() {
  sendQuit();
  exitGame();
}

// Leaves on a confirmation or a result of 0; any other result keeps the player at the table. The
// pump is paused before the quit request goes out and the scene is taken down.
void RQ_ZJhRoomScene::exitCallBack(int result) {
  if (result != RQ_AlertBase::kConfirm && result != 0) return;
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  pump_.setPaused(true);
  sendQuit();
  exitGame();
}

// Counts a hand at most once for the tasks. beginHand sets the flag, and the first of an own fold,
// the end statistics or leaving the room clears it. A player who folds and then leaves is counted
// at the fold, and exitGame finds nothing pending. The mode decides which of the two counters
// grows.
void RQ_ZJhRoomScene::countPendingHand() {
  if (!handPending_) return;
  handPending_ = false;
  RQ_AchievementModel* tasks = RQ_AchievementModel::getInstance();
  if (model()->zjhMode != 0) {
    tasks->checkBmssTotalBoardNum(1);
  } else {
    tasks->checkKavTotalBoardNum(1);
  }
}

// Takes the room down in order: the pending hand is counted while the mode is still that of this
// room, the friend room is told, the callbacks are cut and polling ends. Changing the scene comes
// last, after which nothing here may use the room.
void RQ_ZJhRoomScene::exitGame() {
  RQ_ZJHModel* m = model();
  countPendingHand();
  m->purchaseState = -1;
  if (leaveChosen_) m->hallChargeOffer = 1;
  m->leavingRoom = true;
  send_quit_pk_roomInfo();
  RQ_LotteryDataManager::getInstance()->setParentDialog(nullptr);
  // A room that is left hears nothing more of the model or of an offer it opened, and reads no more.
  m->setRoomSelector(engine::Callback<void(int)>());
  m->setSelector(engine::Callback<void(int)>());
  left_ = true;
  setPolling(false);
  closeDialog();
  RQ_ZJHModel::replaceSceneToHall();
}

void RQ_ZJhRoomScene::closeDialog() { rooms::closeRoomDialogs(); }

// Outside the friend room venue this does nothing, so callers need no test of their own. The same
// holds for the quit message below.
void RQ_ZJhRoomScene::send_enter_pk_roomInfo() {
  if (model()->venueId == kFriendRoomVenue) sendOnLoudspeaker(kEnterFriendRoom);
}

void RQ_ZJhRoomScene::send_quit_pk_roomInfo() {
  if (model()->venueId == kFriendRoomVenue) sendOnLoudspeaker(kQuitFriendRoom);
}
