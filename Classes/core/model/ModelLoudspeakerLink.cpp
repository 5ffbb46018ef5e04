// The loudspeaker connection: the per-frame poll, the login, the silence watchdog and the reconnect.
#include "core/model/LoudspeakerCommands.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/util/HeartbeatWatchdog.h"
#include "core/util/Utils.h"
#include "net/socket/JPacket.h"

namespace {

enum HostMode : int { kFirstHost = 0, kNextHost = 1, kFreshHosts = 2 };

Json::Value labaMessage(const RQ_ZJHModel& model, int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  message["uid"] = model.uid;
  message["vid"] = kOperatorVid;
  message["gtype"] = kLabaGameType;
  message["name"] = model.name;
  message["skey"] = model.skey;
  return message;
}

}  // namespace

void RQ_ZJHModel::startHeartBeat() {
  // Every frame from now to the end of the process; a second login schedules the same entry again.
  schedule(&RQ_ZJHModel::getData);
}

void RQ_ZJHModel::startLabelTcpConn(int mode) {
  core::ModelTransport& link = core::transport();
  // A scheduled reconnect goes back to the place already set; only the first connect and a failed host ask the
  // host list.
  if (mode != kLabaReconnectInPlace) {
    int port = link.chooseBestTcpPortConn(kLabaEndpoint);
    std::string host = link.chooseBestTcpIpConn(kLabaEndpoint, mode);
    if (host == "-1") host = link.chooseBestTcpIpConn(kLabaEndpoint, kFreshHosts);
    if (!host.empty() && host != "-1") link.setLoudspeakerHost(host, port);
  }
  link.connectLoudspeaker();
}

void RQ_ZJHModel::reconnectLaba(float) { startLabelTcpConn(kLabaReconnectInPlace); }

void RQ_ZJHModel::delayToConnLaba(float) { startLabelTcpConn(kNextHost); }

namespace {

/// Two tries: 2 s from now and 1 s after that; asking again starts the two over.
void scheduleLabaReconnect(RQ_ZJHModel& model) {
  model.unschedule(&RQ_ZJHModel::reconnectLaba);
  model.schedule(&RQ_ZJHModel::reconnectLaba, 1.0f, 1, 2.0f);
}

}  // namespace

void RQ_ZJHModel::getData(float) {
  std::optional<core::LinkEvent> event = core::transport().pollLoudspeaker();
  if (!event) {
    dealHeartPacket();
    return;
  }
  Utils::log("RQ_Marquee cmd %d data %s", event->type, event->text.c_str());
  switch (event->type) {
    case core::LinkEvent::Connected:
      labaHeartTime = 0;
      {
        Json::Value login = labaMessage(*this, kLabaLogin);
        login["ver"] = kLabaVersion;
        core::transport().sendLoudspeaker(login);
      }
      break;
    case core::LinkEvent::ConnectFailed:
    case core::LinkEvent::Disconnected: scheduleLabaReconnect(*this); break;
    case core::LinkEvent::Message:
      // A frame that is not a JSON object is dropped.
      if (event->message) handler_cmd(*event->message);
      break;
    default: break;
  }
}

void RQ_ZJHModel::dealHeartPacket() {
  core::Silence stage = core::watchHeartbeat(labaHeartTime, Utils::getCurrentTime(), heartbeatThresholds, labaWarn1,
                                             labaWarn2, labaWarn3);
  switch (stage) {
    case core::Silence::Quiet: return;
    case core::Silence::First: Utils::log("5 ----------- "); break;
    case core::Silence::Second: Utils::log("10 ----------- "); break;
    case core::Silence::Third: Utils::log("15 ----------- "); break;
    case core::Silence::Lost:
      // Quiet until the next message: the reconnect below is the last one this silence earns.
      labaHeartTime = 0;
      break;
  }
  scheduleLabaReconnect(*this);
}

void RQ_ZJHModel::sendLaba(std::string text) {
  if (text.empty()) return;
  constexpr int kHallLinePoint = 202;
  constexpr int kRoomLinePoint = 602;
  payPoint = inRoom ? kRoomLinePoint : kHallLinePoint;
  Utils::log("talk ----------  ");
  Utils::isShield(text);
  Json::Value line = labaMessage(*this, kLabaLine);
  line["str"] = text;
  core::transport().sendLoudspeaker(line);
}

void RQ_ZJHModel::handler_cmd(JPacket& packet) { handler_cmd(packet.tojson()); }
void RQ_ZJHModel::updateUserMsg(JPacket& packet) { updateUserMsg(packet.tojson()); }
