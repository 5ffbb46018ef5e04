/*
 * Reads at most one event of the room connection a frame and turns it into a call on the owning
 * scene or a reconnect. `frame` sends failures to `netError`, and in frames without an event lets
 * `watchdog` judge the silence since the last heartbeat, which can lead to the same reconnects.
 * `heartbeat` resets what both rely on: the model's heartbeat time, the warnings and the reconnect
 * count. When no next host is left, polling stops until `alertResult` hears the player's answer.
 */
#include "rooms/common/RoomPump.h"

#include <memory>

#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/HeartbeatWatchdog.h"
#include "core/util/Utils.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/socket/CCTcpClient.h"
#include "net/socket/JPacket.h"

namespace rooms {
namespace {

constexpr int kHeartbeatCmd = -1;
constexpr int kReconnect = 1;
constexpr int kGiveUp = 0;
// The response kinds that the NiuNiu, hundred-player and PPL rooms also count as a lost connection.
constexpr int kClosedKind = 3;
constexpr int kErrorKind = -1;
enum HostMode : int { kNextHost = 1, kFreshList = 2 };
constexpr const char* kNoHost = "-1";

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
CCTcpClient* room() { return CCTcpClient::getInstance(); }

}  // namespace

void RoomPump::send(const Json::Value& message) {
  JPacket packet;
  packet.tojson() = message;
  packet.end();
  room()->send_data(packet.tostring());
}

void RoomPump::frame() {
  RQ_ZJHModel* m = model();
  // Stands before the pause check so that a paused room resyncs too. The flag is cleared first, so
  // one return from the background gives one resync, and this frame reads no event.
  if (rules_.resyncs && m->resumedFlag == 1) {
    m->resumedFlag = 0;
    room()->pop_response();
    readingResumed();
    owner_.resync();
    return;
  }
  if (paused_) return;
  std::unique_ptr<CCTcpResponse> response(room()->get());
  if (!response) {
    // Silence is judged only when no event is waiting, so a heartbeat still in the queue is
    // handled before it can count as missed.
    if (rules_.watchesHeartbeat) watchdog();
    return;
  }
  switch (response->type) {
    case CCTcpResponse::Connected: owner_.loginGame(); break;
    case CCTcpResponse::ConnectFailed:
    case CCTcpResponse::Disconnected: netError(kReconnect); break;
    case CCTcpResponse::Message: {
      JPacket packet;
      if (packet.parse(response->data) == 0) owner_.handler_cmd(packet);
      break;
    }
    default:
      if (rules_.moreFailureKinds && (response->type == kClosedKind || response->type == kErrorKind)) {
        netError(kReconnect);
      }
      break;
  }
}

void RoomPump::heartbeat() {
  model()->roomHeartTime = Utils::getCurrentTime();
  Json::Value answer(Json::objectValue);
  answer["cmd"] = kHeartbeatCmd;
  send(answer);
  rearm();
  reconnects_ = 0;
}

void RoomPump::rearm() {
  // A warning whose second has passed stays spent: the table information that follows its reconnect re-arms, and
  // would otherwise reconnect again within the same second.
  RQ_ZJHModel* m = model();
  // A time below 1 means that no silence is being counted. With thresholds of 10, 20 and 30, a
  // silence of 12 leaves the first warning spent and sets the other two.
  const int silent = m->roomHeartTime < 1 ? 0 : Utils::getCurrentTime() - m->roomHeartTime;
  for (int i = 0; i < 3; ++i) warn_[i] = silent < m->heartbeatThresholds[i];
}

void RoomPump::readingResumed() {
  RQ_ZJHModel* m = model();
  if (m->roomHeartTime < 1) return;
  m->roomHeartTime = Utils::getCurrentTime();
  rearm();
}

// Only a living server pauses the room (its show-down does), and a reconnect meanwhile would drop the heartbeats
// that waited: the watchdog starts afresh.
void RoomPump::setPaused(bool paused) {
  if (paused_ && !paused) readingResumed();
  paused_ = paused;
}

void RoomPump::watchdog() {
  RQ_ZJHModel* m = model();
  const core::Silence silence = core::watchHeartbeat(m->roomHeartTime, Utils::getCurrentTime(), m->heartbeatThresholds,
                                                     warn_[0], warn_[1], warn_[2]);
  switch (silence) {
    case core::Silence::Quiet: return;
    case core::Silence::First:
      owner_.beforeWatchdogReconnect();
      netError(kReconnect);
      return;
    case core::Silence::Second:
    case core::Silence::Third:
      core::screens().showToast(kReconnecting, 2);
      owner_.beforeWatchdogReconnect();
      netError(kReconnect);
      return;
    case core::Silence::Lost:
      m->roomHeartTime = 0;
      owner_.giveUp();
      return;
  }
}

void RoomPump::netError(int kind) {
  if (kind != kReconnect) {
    model()->roomHeartTime = 0;
    owner_.giveUp();
    return;
  }
  // The first failure since a heartbeat tries the same host again; the second and later ones ask
  // for the next host, until a heartbeat sets the count back to 0.
  if (reconnects_ == 0) {
    room()->connect();
    reconnects_ = 1;
    return;
  }
  reconnect(kNextHost);
}

void RoomPump::reconnect(int hostMode) {
  RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
  const int venue = model()->venueId;
  const int port = hosts->chooseBestTcpPortConn(venue);
  const std::string host = hosts->chooseBestTcpIpConn(venue, hostMode);
  if (host == kNoHost && hostMode == kNextHost) {
    owner_.setPolling(false);
    core::AlertRequest alert;
    alert.text = rules_.hostsGone;
    alert.onResult = owner_.reconnectAlertResult();
    core::screens().showAlert(alert);
    return;
  }
  // With a fresh list an empty or `-1` host does not end the attempt: the address set before is
  // kept and connected to again.
  if (!host.empty() && host != kNoHost) room()->set_host_port(host, port);
  room()->connect();
}

void RoomPump::alertResult(int result) {
  if (result != core::AlertRequest::kConfirm) {
    netError(kGiveUp);
    return;
  }
  reconnect(kFreshList);
  // Nothing was read while the alert stood open, so that time must not count as silence; a running
  // heartbeat time is moved on before polling starts again.
  readingResumed();
  owner_.setPolling(true);
}

}  // namespace rooms
