#pragma once

#include <gtest/gtest.h>
#include <json/value.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "practice/base/Clock.h"
#include "practice/base/Deployment.h"
#include "practice/server/Server.h"
#include "tests/practice/support/Loopback.h"

namespace practice::test {

/// Parameters as the client sets them: texts or integers.
using Params = std::map<std::string, std::variant<std::string, int64_t>>;

/// The URL forms of the client's requests.
enum class Form { Session, Login, HostList, LegacyUid, LegacyUnsigned };

/// Who sends: the version name, the session key (or the host list's time text) and the user id.
struct Sender {
  std::string version = "2.5.0";
  std::string session = "0";
  int uid = 0;
};

/// "/api.php?..." signed as the client signs it, computed here from the parameters, not by the server's code.
std::string apiTarget(const std::string& action, Form form, const Params& params, const Sender& sender,
                      const Deployment& keys);
std::string md5(const std::string& text);

/// A practice server in this process on free ports, on a stepped clock, with its data in a fresh folder.
class PracticeFixture : public ::testing::Test {
 protected:
  PracticeFixture();
  ~PracticeFixture() override;

  void startServer();
  void stopServer() { server.reset(); }
  void step() { server->poll(); }

  HttpResult http(const std::string& method, const std::string& target, const std::string& body = "");
  /// An API call; the parsed reply, or null when the HTTP status was not 200.
  Json::Value call(const std::string& action, Form form, const Params& params, const Sender& sender);
  Json::Value registerGuest();
  Json::Value login(const std::string& user, const std::string& password);
  /// The sender of an account that has just logged in with `reply`.
  static Sender senderOf(const Json::Value& reply);
  /// channel_id, subchannel_id and ts, as most requests carry them, with `more` added.
  static Params standardThree(const Params& more = {});
  /// A signed session call of a player with the standard three and `more`.
  Json::Value session(const std::string& action, const Sender& player, const Params& more = {});
  /// The test-payment report as the client sends it: unsigned, fee 0.00.
  static std::string testPayTarget(int payer, int goodsId, const std::string& tradeId,
                                   const std::string& status = "TRADE_SUCCESS");
  /// Sets a player's gold and bank as a room would leave them.
  void setMoney(int uid, int64_t money, int64_t bank);

  SteppedClock clock{Time(1'700'000'000'000)};
  Deployment deployment;
  std::filesystem::path dataDir;
  std::unique_ptr<Server> server;
  /// What the server printed for the one who runs it: the phone codes.
  std::vector<std::string> console;
};

}  // namespace practice::test
