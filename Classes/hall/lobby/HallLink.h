#pragma once

#include <json/value.h>

#include <string>

/// What the halls send and ask outside the screen: API requests and their result slots, and the Java side.
namespace lobby {

/// The result slots the halls read, by request code.
namespace Request {
enum : int {
  Login = 1010,
  GoodsList = 1008,
  RankList = 1020,
  VenueList = 1024,
  GameConfig = 1034,
  ActivityList = 1114,
  TaskSummary = 1139,
  ReportTroublePlayer = 1120,
};
}

class HallLink {
 public:
  int slotStatus(int code);
  const Json::Value& slotReply(int code);
  /// Sends the request of a code from `Request`.
  void send(int code);

  int checkHasInstallApp(const std::string& package);
  void logout();
  void resetGame();
  void reportExitGame(const std::string& name, int uid, int vlevel, int money);
};

HallLink& hallLink();

}  // namespace lobby
