// Who sits down and who leaves, the server's removals and room offers, the login error, the ready round, table
// chat, faces and magic faces, the jackpot notice, server toasts and the friend room's number.

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/sound/RQ_Sound.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/storage/KeyValueStore.h"
#include "net/socket/CCTcpClient.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/RQ_ZjhRoomAction.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "rooms/zjh/RQ_ZjhRoomPlayerAndCard.h"
#include "rooms/zjh/RQ_ZjhRoomTable.h"
#include "rooms/zjh/RQ_ZjhRoomTip.h"
#include "rooms/zjh/ZjhProtocol.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

using namespace zjh;
using engine::JsonView;

namespace {

constexpr float kRebuildFade = 0.5f;
// Uids from 1 to 9999 count as robots when a magic face hits them.
constexpr int kLastRobotUid = 9'999;
constexpr int kMostChatId = 30;
// Chat ids 1 to 15 play the m_chat sounds and 16 to 30 the f_chat ones, which are numbered from 1
// again.
constexpr int kMalePhrases = 15;
constexpr int kMostFaceId = 10;
constexpr int kOtherFace = 4;
constexpr int kAnswerSure = 4;  // magic faces of this type and above always get an answer from a robot
enum LoginError : int { kAuthFailed = 505, kBlindModeOff = 506 };
// The "type" of a removal of the own seat. ownSeatRemoved handles a value not listed here in its
// default case.
enum LeaveType : int { kLeftWithText = 0, kRebuild = 2, kNetworkLost = 3, kElsewhere = 4, kIdle = 5, kRoomOffer = 20 };

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_ZjhRoomDataManager* data() { return RQ_ZjhRoomDataManager::getInstance(); }

// An empty text shows nothing, so callers can pass a server field on without checking it.
void toast(const std::string& text, float seconds) {
  if (!text.empty()) core::screens().showToast(text, seconds);
}

}  // namespace

void RQ_ZJhRoomScene::handler_server_login_succ_bc(JPacket& packet) {
  const JsonView p(packet.tojson());
  const std::optional<int> seat = seatOf(p);
  if (!seat) return;
  RQ_PlayerModel* record = data()->seat(*seat);
  model()->seatCount += 1;
  // Reset before filling, so that nothing of the seat's previous player stays in the record.
  record->reset();
  fillSeat(*record, p);
  showSeat(*seat);
  foldSent_ = false;
  if (p["zhunbei"].asInt() == 1) table_->changePlayerReadyState(getPosBySeatid(*seat), true);
  // The ready mark is set from the packet, but this tip depends on ownReady_, the room's own note
  // that the player is ready.
  if (isMyPlayer(*seat) && !ownReady_) action_->changeTableTipState(true, RQ_ZjhRoomAction::kWaitNextHand);
}

// Frees a seat. The own seat goes through ownSeatRemoved, which by the removal type rebuilds the
// scene, asks the player or leaves; another seat is only wiped from the table.
void RQ_ZJhRoomScene::handler_server_logout_succ_bc(JPacket& packet) {
  const JsonView l(packet.tojson());
  const std::optional<int> seat = seatOf(l);
  if (!seat) return;
  model()->seatCount -= 1;
  if (isMyPlayer(*seat)) {
    ownSeatRemoved(l);
  } else {
    clearLeftSeat(*seat);
  }
}

void RQ_ZJhRoomScene::clearLeftSeat(int seat) {
  const RQ_ZJHModel* m = model();
  const int pos = getPosBySeatid(seat);
  RQ_PlayerModel* record = data()->seat(seat);
  // This has to run while the record still holds the leaving player, so it stands before the
  // reset. The flag is read in the default case of ownSeatRemoved, for the notice that the room
  // was cancelled.
  if (m->venueId == kFriendRoomVenue && record->uid != 0 && record->uid == friendRoomId_) ownerLeft_ = true;
  record->reset();
  seats_->hidePlayer(pos);
  table_->changePlayerReadyState(pos, false);
  seats_->changePlayerCardState(false, pos, 0);
  seats_->changeCardTypeNewState(false, pos, -1, 0);
  seats_->changeCardStateVisible(false, pos);
  tip_->changeOperateTipState(0, pos, 0);
}

void RQ_ZJhRoomScene::ownSeatRemoved(JsonView l) {
  RQ_ZJHModel* m = model();
  const std::string text = l["alertStr"].asString();
  // The server's text wins and the fallback fills in for an empty one. The kick text is stored
  // before exitCallBack runs.
  auto leaveWith = [&](const char* fallback) {
    m->kickText = text.empty() && fallback ? fallback : text;
    exitCallBack(RQ_AlertBase::kConfirm);
  };
  switch (l["type"].asInt()) {
    // The table stays, but in a new scene: polling stops, the lottery manager drops its parent
    // dialog and the open dialog closes before the scene is replaced.
    case kRebuild:
      setPolling(false);
      data()->set_hasExecuteJiaSuan(false);
      RQ_LotteryDataManager::getInstance()->setParentDialog(nullptr);
      closeDialog();
      engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kRebuildFade, scene()));
      break;
    case kNetworkLost: leaveWith("网络连接断开"); break;
    case kElsewhere: leaveWith("账号在另一台设备登录"); break;
    case kIdle: leaveWith("由于你长时间没有操作，系统将你踢出房间~"); break;
    // Unlike leaveWith, an empty text leaves the earlier kick text as it was.
    case kLeftWithText:
      if (!text.empty()) m->kickText = text;
      exitCallBack(RQ_AlertBase::kConfirm);
      break;
    // The alert is answered later, in changeRoomCallback, so the offered venue is kept in a member
    // until then. Polling stays off while the question is open.
    case kRoomOffer: {
      offeredVenue_ = l["vid"].asInt();
      offeredText_ = text;
      setPolling(false);
      core::AlertRequest alert;
      alert.text = offeredText_;
      alert.onResult = {this, &RQ_ZJhRoomScene::changeRoomCallback};
      core::screens().showAlert(alert);
      break;
    }
    default: {
      // Gold below the venue's minimum marks the player as broke in the room, the same mark that
      // dealGetout sets. Gold equal to the minimum is not short and gets the idle toast.
      if (dealSwichNoMoney()) {
        m->brokeInRoom = 1;
      } else {
        toast("由于你太久不操作了，服务器把你踢出了房间", 2);
      }
      exitGame();
      if (m->venueId == kFriendRoomVenue && m->uid != friendRoomId_ && ownerLeft_)
        toast("房间已取消，请及时退出房间~", 1);
      break;
    }
  }
}

// Only a confirm moves the player to the offered venue; any other answer leaves the room. The
// model gets the new venue before the loader opens.
void RQ_ZJhRoomScene::changeRoomCallback(int result) {
  if (result != RQ_AlertBase::kConfirm) {
    exitCallBack(RQ_AlertBase::kConfirm);
    return;
  }
  RQ_ZJHModel* m = model();
  setPolling(false);
  m->venueId = offeredVenue_;
  m->hallPage = 0;
  m->hundredEntry = false;
  core::screens().openTableLoader(RoomType::TableChange, offeredVenue_);
}

void RQ_ZJhRoomScene::handler_server_login_err_uc(JPacket& packet) {
  const JsonView e(packet.tojson());
  RQ_ZJHModel* m = model();
  switch (e["code"].asInt()) {
    // The connection is closed at once, while the alert still shows; whatever its result,
    // authAlertCallback then opens the first scene.
    case kAuthFailed: {
      core::AlertRequest alert;
      alert.text = "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～";
      alert.onResult = {this, &RQ_ZJhRoomScene::authAlertCallback};
      core::screens().showAlert(alert);
      setPolling(false);
      CCTcpClient::getInstance()->disconnect(0);
      break;
    }
    // The mode is switched off in the model and in the stored setting, so the stored choice does
    // not bring it back later.
    case kBlindModeOff: {
      m->zjhMode = 0;
      auto& store = engine::KeyValueStore::shared();
      store.setInt("ciji_selected", 0);
      store.flush();
      m->cijiSelected = 0;
      toast(e["alertStr"].asString(), 2);
      break;
    }
    default: break;
  }
}

void RQ_ZJhRoomScene::authAlertCallback(int) { core::screens().openFirstScene(); }

// During a hand the permission is only remembered in readyAllowed, and dealReadyLogic shows the
// button once the hand is over. Otherwise the cards are cleared and the button shows right away.
void RQ_ZJhRoomScene::handler_server_notify_ready(JPacket&) {
  RQ_ZjhRoomDataManager* d = data();
  d->readyAllowed = true;
  if (d->handRunning) return;
  action_->changeReadyBtnState(true);
  seats_->resetAllCard();
  action_->changeTableTipState(false, 0);
}

void RQ_ZJhRoomScene::handler_server_notify_ready_result_bc(JPacket& packet) {
  const std::optional<int> seat = seatOf(packet.tojson());
  if (!seat) return;
  RQ_ZjhRoomDataManager* d = data();
  // Ready marks that arrive during a hand wait in arrival order until dealReadyLogic replays them.
  if (d->handRunning) {
    d->queuedReadySeats.push_back(*seat);
    return;
  }
  table_->changePlayerReadyState(getPosBySeatid(*seat), true);
  if (isMyPlayer(*seat)) markOwnReady();
}

// Ends the hand for the ready round: it shows a button held back by handler_server_notify_ready
// and replays the queued ready marks. The button comes first, because a queued mark of the own
// seat must hide it again. With readyAllowed set and the own seat queued, the button goes on and
// then off, and the tip ends on kWaitNextHand.
void RQ_ZJhRoomScene::dealReadyLogic() {
  RQ_ZjhRoomDataManager* d = data();
  d->handRunning = false;
  if (d->readyAllowed) {
    action_->changeReadyBtnState(true);
    action_->changeTableTipState(false, 0);
  }
  for (int seat : d->queuedReadySeats) {
    table_->changePlayerReadyState(getPosBySeatid(seat), true);
    if (!isMyPlayer(seat)) continue;
    ownReady_ = true;
    model()->tookPart = true;
    action_->changeReadyBtnState(false);
    action_->resetAllBtnState(false);
    action_->changeTableTipState(true, RQ_ZjhRoomAction::kWaitNextHand);
  }
  // Emptied after the replay, or the same marks would be set again after the next hand.
  d->queuedReadySeats.clear();
}

void RQ_ZJhRoomScene::handler_server_chat_bc(JPacket& packet) {
  const JsonView c(packet.tojson());
  const std::optional<int> seat = seatOf(c);
  const int chat = c["chatid"].asInt();
  // Ids outside 0 to 30 are dropped whole, text included. Id 0 passes and shows its text without a
  // sound.
  if (!seat || chat > kMostChatId || chat < 0) return;
  if (chat >= 1 && chat <= kMalePhrases) {
    RQ_Sound::playEffect(("Sound/m_chat" + std::to_string(chat) + ".mp3").c_str());
  } else if (chat > kMalePhrases) {
    // Id 17 gives 17 - 15 = 2, so f_chat2.mp3 plays.
    RQ_Sound::playEffect(("Sound/f_chat" + std::to_string(chat - kMalePhrases) + ".mp3").c_str());
  }
  const std::string text = c["text"].asString();
  tip_->showTalk(getPosBySeatid(*seat), text);
  model()->recordChat("【" + data()->seat(*seat)->name + "】：" + text);
}

void RQ_ZJhRoomScene::handler_server_face_bc(JPacket& packet) {
  const JsonView f(packet.tojson());
  const std::optional<int> seat = seatOf(f);
  if (!seat) return;
  const int face = f["faceid"].asInt();
  // Face ids start at 1 and the faces at index 0: id 10 shows index 9, while id 11 or higher shows
  // index 4.
  tip_->showFace(getPosBySeatid(*seat), face <= kMostFaceId ? face - 1 : kOtherFace);
}

// Shows a magic face flying from one seat to another and takes over the sender's new balance. When
// the target is a robot, it may also plan an answer that is drawn only here and changes no money.
void RQ_ZJhRoomScene::handler_server_bigface_bc(JPacket& packet) {
  // Kept in a member because the delayed answer below reads the packet again after this handler
  // has returned.
  bigFaceJpacket = packet;
  const JsonView b(packet.tojson());
  const std::optional<int> from = seatOf(b);
  const std::optional<int> to = seatOf(b, "target_seatid");
  if (!from || !to) return;
  RQ_ZJHModel* m = model();
  const int64_t money = b["money"].asInt64();
  const int type = b["type"].asInt();
  // "money" is the sender's balance, so it reaches the player's own model only when he is the
  // sender.
  if (isMyPlayer(*from)) m->setCommonMoney(money);
  seats_->updatePlayerMoney(0, m->money);
  RQ_PlayerModel* sender = data()->seat(*from);
  if (sender->uid != 0) {
    tip_->showBigFace(getPosBySeatid(*from), getPosBySeatid(*to), type);
    sender->money = money;
    seats_->updatePlayerMoney(getPosBySeatid(*from), money);
    if (isMyPlayer(*from)) m->setCommonMoney(money);
  }
  const RQ_PlayerModel* target = data()->seat(*to);
  // Uid 0 or less and uids above 9999 get no answer.
  if (target->uid <= 0 || target->uid > kLastRobotUid) return;
  // A robot throws the face back, now and then, on this screen only.
  if (type < kAnswerSure && RQ_ZjhRoomPlayerAndCard::random(0, 5) != 0) return;
  after(static_cast<float>(4 + RQ_ZjhRoomPlayerAndCard::random(0, 3)), [this] {
    const JsonView kept(bigFaceJpacket.tojson());
    const std::optional<int> thrower = seatOf(kept);
    const std::optional<int> robot = seatOf(kept, "target_seatid");
    // The two seats change places here: the robot throws and the first sender is hit.
    if (thrower && robot) tip_->showBigFace(getPosBySeatid(*robot), getPosBySeatid(*thrower), kept["type"].asInt());
  });
}

void RQ_ZJhRoomScene::handler_server_notify_jiangchi(JPacket& packet) {
  const JsonView j(packet.tojson());
  RQ_ZJHModel* m = model();
  m->setCommonMoney(j["money"].asInt64());
  // The jackpot follows the server only at a table whose information carried a jackpot of 0 or
  // more; the player's gold is updated either way.
  if (jackpotShown_) m->zjhJackpot = j["jackpotmoney"].asInt64();
}

void RQ_ZJhRoomScene::handler_server_show_toast_serverInfo(JPacket& packet) {
  toast(engine::JsonView(packet.tojson())["alertStr"].asString(), 2);
}

void RQ_ZJhRoomScene::handler_server_pk_change_rome(JPacket& packet) {
  const JsonView r(packet.tojson());
  // A result other than 0, or a venue other than the friend room, leaves the shown number as it
  // is.
  if (r["res"].asInt() == 0 && model()->venueId == kFriendRoomVenue) table_->showRoomId(r["roomid"].asInt());
}
