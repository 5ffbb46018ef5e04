/*
 * Gives the halls one stateless way to the HTTP agent and the Java side. A request goes out
 * through `send`, and its outcome is read later, under the same code, with `slotStatus` and
 * `slotReply`; nothing here waits for it.
 */
#include "hall/lobby/HallLink.h"

#include "core/bridge/AppInfo.h"
#include "net/http/CCHttpAgent.h"

namespace lobby {
namespace {

constexpr int kWealthRanks = 1;

}  // namespace

int HallLink::slotStatus(int code) {
  CCHttpPacket* packet = CCHttpAgent::getInstance()->packetOf(code);
  // A code with no packet reads as still waiting, so a polling caller does not take it for a
  // failure.
  return packet ? packet->status : CCHttpPacket::kWaiting;
}

const Json::Value& HallLink::slotReply(int code) {
  // Static because a reference is returned: it must outlive the call.
  static const Json::Value kNone;
  CCHttpPacket* packet = CCHttpAgent::getInstance()->packetOf(code);
  return packet ? packet->respValue : kNone;
}

void HallLink::send(int code) {
  CCHttpAgent* agent = CCHttpAgent::getInstance();
  switch (code) {
    case Request::GoodsList: agent->doGoodsList(); break;
    case Request::RankList: agent->doRankList(kWealthRanks); break;
    case Request::VenueList: agent->doVenueList(); break;
    case Request::GameConfig: agent->doGameConfig(); break;
    case Request::TaskSummary: agent->doUpdateTaskBasicInfo(); break;
    case Request::ReportTroublePlayer: agent->doReportTroublePlayer(); break;
    // Codes without a case, such as `Login`, send nothing.
    default: break;
  }
}

int HallLink::checkHasInstallApp(const std::string& package) { return AppInfo::checkHasInstallApp(package); }
void HallLink::logout() { AppInfo::logout(); }
void HallLink::resetGame() { AppInfo::resetGame(); }
void HallLink::reportExitGame(const std::string& name, int uid, int vlevel, int money) {
  AppInfo::reportExitGame(name, uid, vlevel, money);
}

HallLink& hallLink() {
  static HallLink link;
  return link;
}

}  // namespace lobby
