#pragma once

#include <boost/asio/io_context.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "practice/accounts/AccountStore.h"
#include "practice/accounts/CardCodes.h"
#include "practice/accounts/Ledger.h"
#include "practice/accounts/PhoneCodes.h"
#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/api/Dispatcher.h"
#include "practice/api/Services.h"
#include "practice/base/Clock.h"
#include "practice/base/Deployment.h"
#include "practice/games/RoomDirectory.h"
#include "practice/games/loudspeaker/Loudspeaker.h"
#include "practice/transport/HttpServer.h"
#include "practice/transport/RoomPort.h"

namespace practice {

struct ServerOptions {
  /// The HTTP port; the socket ports follow it, one per endpoint. 0 lets the system choose every port.
  uint16_t port = 0;
  /// Holds the accounts file and the picture folders.
  std::filesystem::path dataDir;
  uint64_t seed = 1;
  Deployment deployment;
  /// Where lines for the one who runs the server go (the phone codes); standard output when empty.
  std::function<void(const std::string&)> console;
  /// The ports of an earlier run, opened again endpoint by endpoint in place of those `port` would choose, so that
  /// clients of a server that was stopped find it where it was.
  std::optional<Endpoints> samePorts;
};

/// The whole practice server on one thread. A program runs it in real time with `run`; a test harness calls `poll`
/// between its own steps and moves the clock it gave, so both sides share one thread and nothing sleeps.
class Server {
 public:
  /// Opens the accounts file (throws std::runtime_error when it cannot); opens no port yet.
  Server(ServerOptions options, const Clock& clock);
  ~Server();

  /// Opens every port. Null on success, else one line that says which port failed and why.
  std::optional<std::string> start();
  /// Runs the I/O that is ready and the timers that are due on the clock; never waits. Gives the number of
  /// handlers run, so that a harness sees when the server has nothing left to do.
  size_t poll();
  /// Runs in real time until `stop`.
  void run();
  void stop() { stopped_ = true; }

  const Endpoints& endpoints() const { return endpoints_; }
  const Deployment& deployment() const { return options_.deployment; }
  /// "http 18080 loudspeaker 18081 ..." for the start-up line.
  std::string portsLine() const;

  AccountStore& accounts() { return accounts_; }
  Wallet& wallet() { return wallet_; }
  Sessions& sessions() { return sessions_; }
  Ledger& ledger() { return ledger_; }
  Mailbox& mailbox() { return mailbox_; }
  PhoneCodes& phoneCodes() { return phoneCodes_; }
  CardCodes& cards() { return cards_; }
  Loudspeaker& loudspeaker() { return *loudspeaker_; }
  /// What /api.php runs behind the transport, for a harness that hands it requests directly.
  Dispatcher& dispatcher() { return dispatcher_; }
  boost::asio::io_context& io() { return io_; }
  /// The game of a socket endpoint (a venue id, or the loudspeaker's and the lottery's); null for an unknown one.
  Game* game(int endpoint);
  /// Drops every socket connection, as a failing network would.
  void cutSockets();
  /// Drops the socket connections of one player only: the loudspeaker's and his room's.
  void cutSockets(int uid);

 private:
  HttpResponse answerHttp(const HttpRequest& request);
  std::optional<std::string> open(int endpoint, std::unique_ptr<Game> game, uint16_t port);

  ServerOptions options_;
  const Clock& clock_;
  boost::asio::io_context io_;
  std::mt19937_64 random_;
  AccountStore accounts_;
  Sessions sessions_;
  Wallet wallet_;
  Ledger ledger_;
  Mailbox mailbox_;
  PhoneCodes phoneCodes_;
  CardCodes cards_;
  NoFriendRooms noFriendRooms_;
  Endpoints endpoints_;
  Services services_;
  Dispatcher dispatcher_;
  Loudspeaker* loudspeaker_ = nullptr;
  std::unique_ptr<HttpServer> http_;
  std::map<int, std::unique_ptr<RoomPort>> rooms_;
  bool stopped_ = false;
};

}  // namespace practice
