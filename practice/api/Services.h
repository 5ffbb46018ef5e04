#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "practice/accounts/AccountStore.h"
#include "practice/accounts/CardCodes.h"
#include "practice/accounts/Ledger.h"
#include "practice/accounts/Mailbox.h"
#include "practice/accounts/PhoneCodes.h"
#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/api/Request.h"
#include "practice/base/Clock.h"
#include "practice/base/Deployment.h"
#include "practice/games/RoomDirectory.h"

namespace practice {

/// Where the server can be reached: the API host as "host:port", and a port per socket endpoint id (every venue,
/// 1000 the loudspeaker, 1001 the lottery).
struct Endpoints {
  std::string address = "127.0.0.1";
  uint16_t httpPort = 0;
  std::map<int, uint16_t> sockets;

  std::string apiHost() const { return address + ":" + std::to_string(httpPort); }
  uint16_t socketPort(int id) const;
};

/// What the API's actions work with.
struct Services {
  const Deployment& deployment;
  AccountStore& accounts;
  Sessions& sessions;
  Wallet& wallet;
  const Endpoints& endpoints;
  std::filesystem::path dataDir;
  std::mt19937_64& random;
  Ledger& ledger;
  PhoneCodes& phoneCodes;
  CardCodes& cards;
  /// Tells the player's next loudspeaker heartbeat that a purchase was credited: pay point and text.
  std::function<void(int uid, int payPoint, const std::string& text)> notePurchase;
  /// A line for the one who runs the server: the phone codes go here.
  std::function<void(const std::string& line)> console;
  /// The players' mails; none without it.
  Mailbox* mailbox = nullptr;
  /// The open friend rooms; none without it.
  const RoomDirectory* friendRooms = nullptr;
};

/// One authenticated call: the request, the account it comes from (0 before login) and the time.
struct Call {
  const ApiRequest& request;
  int uid = 0;
  Time now{};
};

}  // namespace practice
