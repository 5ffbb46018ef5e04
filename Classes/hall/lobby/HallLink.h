#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

/// What the halls send and ask outside the screen: API requests and their result slots, and the Java side. The
/// network layer's and the bridge's classes stay behind it, so that the halls' tests run on recorded answers.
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
  virtual ~HallLink() = default;

  virtual int slotStatus(int code) = 0;
  virtual const Json::Value& slotReply(int code) = 0;
  /// Sends the request of a code from `Request`.
  virtual void send(int code) = 0;

  virtual int checkHasInstallApp(const std::string& package) = 0;
  virtual void logout() = 0;
  virtual void resetGame() = 0;
  virtual void reportExitGame(const std::string& name, int uid, int vlevel, int money) = 0;
};

HallLink& hallLink();
/// Null puts the real one back.
void setHallLink(std::unique_ptr<HallLink> link);

/// Records what is sent; slots are values that a test fills.
class RecordingHallLink : public HallLink {
 public:
  struct Slot {
    int status = 0;
    Json::Value reply;
  };
  Slot& slot(int code) { return slots_[code - 1000]; }
  int count(const std::string& what) const;

  std::vector<std::string> calls;
  std::vector<std::string> installed;

  int slotStatus(int code) override;
  const Json::Value& slotReply(int code) override;
  void send(int code) override;
  int checkHasInstallApp(const std::string& package) override;
  void logout() override;
  void resetGame() override;
  void reportExitGame(const std::string& name, int uid, int vlevel, int money) override;

 private:
  Slot slots_[200];
};

}  // namespace lobby
