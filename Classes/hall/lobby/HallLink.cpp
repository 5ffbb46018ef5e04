#include "hall/lobby/HallLink.h"

#include <algorithm>

#include "core/bridge/AppInfo.h"
#include "net/http/CCHttpAgent.h"

namespace lobby {
namespace {

class NetworkHallLink : public HallLink {
 public:
  int slotStatus(int code) override {
    CCHttpPacket* packet = CCHttpAgent::getInstance()->packetOf(code);
    return packet ? packet->status : CCHttpPacket::kWaiting;
  }
  const Json::Value& slotReply(int code) override {
    static const Json::Value kNone;
    CCHttpPacket* packet = CCHttpAgent::getInstance()->packetOf(code);
    return packet ? packet->respValue : kNone;
  }
  void send(int code) override {
    CCHttpAgent* agent = CCHttpAgent::getInstance();
    switch (code) {
      case Request::GoodsList: agent->doGoodsList(); break;
      case Request::VenueList: agent->doVenueList(); break;
      case Request::GameConfig: agent->doGameConfig(); break;
      case Request::TaskSummary: agent->doUpdateTaskBasicInfo(); break;
      case Request::ReportTroublePlayer: agent->doReportTroublePlayer(); break;
      default: break;
    }
  }
  int checkHasInstallApp(const std::string& package) override { return AppInfo::checkHasInstallApp(package); }
  void logout() override { AppInfo::logout(); }
  void resetGame() override { AppInfo::resetGame(); }
  void reportExitGame(const std::string& name, int uid, int vlevel, int money) override {
    AppInfo::reportExitGame(name, uid, vlevel, money);
  }
};

std::unique_ptr<HallLink>& current() {
  static std::unique_ptr<HallLink> link;
  return link;
}

}  // namespace

HallLink& hallLink() {
  if (!current()) current() = std::make_unique<NetworkHallLink>();
  return *current();
}

void setHallLink(std::unique_ptr<HallLink> link) { current() = std::move(link); }

int RecordingHallLink::count(const std::string& what) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), what));
}
int RecordingHallLink::slotStatus(int code) { return slot(code).status; }
const Json::Value& RecordingHallLink::slotReply(int code) { return slot(code).reply; }
void RecordingHallLink::send(int code) { calls.push_back("send " + std::to_string(code)); }
int RecordingHallLink::checkHasInstallApp(const std::string& package) {
  calls.push_back("checkHasInstallApp " + package);
  return std::find(installed.begin(), installed.end(), package) != installed.end() ? 1 : 0;
}
void RecordingHallLink::logout() { calls.push_back("logout"); }
void RecordingHallLink::resetGame() { calls.push_back("resetGame"); }
void RecordingHallLink::reportExitGame(const std::string&, int, int, int) { calls.push_back("reportExitGame"); }

}  // namespace lobby
