/*
 * Joins the accounts, the HTTP side and the socket games into one server on a single I/O context.
 * The constructor opens the stores and wires the services, `start` builds the games and opens the
 * ports, and then either `run` or `poll` drives everything. Both alternate between I/O handlers
 * and `advance` on each room, which is how time reaches the games. HTTP requests end in
 * `answerHttp`, while socket traffic goes to the `RoomPort` that owns its game.
 */
#include "practice/server/Server.h"

#include <chrono>
#include <cstdio>

#include "practice/api/ActivityPictures.h"
#include "practice/api/Pages.h"
#include "practice/api/Pictures.h"
#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"
#include "practice/base/Log.h"
#include "practice/games/Rooms.h"
#include "practice/games/Venues.h"
#include "practice/games/lottery/LotteryRoom.h"

namespace practice {
namespace {

// Hands the folder back so that it can be created inside the initializer list, before the accounts
// file in it is opened. An existing folder is no error.
std::filesystem::path prepared(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  return dataDir;
}

std::string portProblem(uint16_t port, const boost::system::error_code& error) {
  if (error == boost::asio::error::address_in_use) {
    return "port " + std::to_string(port) + " is busy; choose another with --port";
  }
  return "cannot listen on port " + std::to_string(port) + ": " + error.message();
}

// Tells JPEG by its first three bytes, FF D8 FF; everything else is announced as PNG.
std::string pictureType(std::string_view bytes) {
  return bytes.starts_with("\xff\xd8\xff") ? "image/jpeg" : "image/png";
}

}  // namespace

// Members are initialized in the order the class declares them, not in the order written here.
// `accounts_` must stay ahead of the wallet, ledger and mailbox built on it, and `services_` ahead
// of `dispatcher_`.
Server::Server(ServerOptions options, const Clock& clock)
    : options_(std::move(options)),
      clock_(clock),
      random_(options_.seed),
      accounts_(prepared(options_.dataDir) / "accounts.sqlite"),
      sessions_(rules::kSessionIdle),
      wallet_(accounts_),
      ledger_(accounts_),
      mailbox_(accounts_),
      services_{options_.deployment, accounts_, sessions_, wallet_, endpoints_, options_.dataDir, random_, ledger_,
                phoneCodes_,         cards_,    {},        {}},
      dispatcher_(services_, clock_) {
  services_.mailbox = &mailbox_;
  services_.notePurchase = [this](int uid, int payPoint, const std::string& text) {
    // The loudspeaker exists only once `start` has made it; a purchase noted earlier is passed
    // over.
    if (loudspeaker_) loudspeaker_->notePurchase(uid, payPoint, text);
  };
  services_.console = options_.console ? options_.console : [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  writeActivityPictures(options_.dataDir / kWebPictureFolder);
  // Needs the console set above, since printing is how the cards' ids and passwords reach whoever
  // runs the server.
  for (const CardCodes::Card& card : cards_.issue({rules::kGiftCards.begin(), rules::kGiftCards.end()})) {
    services_.console("Gift card " + card.id + " password " + card.password + ": " + std::to_string(card.gold) +
                      " gold");
  }
}

Server::~Server() {
  // The ports go before the I/O context that their pending operations live in.
  rooms_.clear();
  http_.reset();
}

// Stops at the first port that fails and returns its message; the ports opened before it stay open
// until the server is destroyed.
std::optional<std::string> Server::start() {
  const std::optional<Endpoints>& same = options_.samePorts;
  const uint16_t httpPort = same ? same->httpPort : options_.port;
  http_ = std::make_unique<HttpServer>(io_, [this](const HttpRequest& request) { return answerHttp(request); });
  if (auto error = http_->listen(httpPort)) return portProblem(httpPort, error);
  // Read back from the listener, because a requested port of 0 becomes a real number only on
  // listening.
  endpoints_.httpPort = http_->port();

  // The endpoints are opened in one order, each on the port after the last, or where the earlier run had it.
  auto portFor = [this, &same, offset = 0](int endpoint) mutable -> uint16_t {
    // Counts calls, so the order of the `open` calls below decides the numbers: with --port 18080
    // the loudspeaker gets 18081, the lottery 18082 and the first venue 18083.
    ++offset;
    if (same) return same->socketPort(endpoint);
    return options_.port == 0 ? 0 : static_cast<uint16_t>(options_.port + offset);
  };
  // The 2 stands for the loudspeaker and the lottery, which come before the venues; the sum is the
  // last port needed.
  if (options_.port != 0 && options_.port + 2 + kVenues.size() > 65'535) return "--port is too high for every endpoint";
  // The games come first: the loudspeaker asks the friend rooms' game where its players sit.
  std::vector<std::unique_ptr<Game>> games;
  const RoomDirectory* friendRooms = &noFriendRooms_;
  for (const Venue& venue : kVenues) {
    games.push_back(makeGame(venue, options_.seed + venue.id, sessions_, wallet_));
    if (venue.id == rules::kFriendVenue) {
      // Points into a game that `games` owns for now. Moving the `unique_ptr` later leaves the
      // game at the same address, so the pointer stays good. If the cast fails, the empty
      // directory remains in use.
      if (auto* directory = dynamic_cast<const RoomDirectory*>(games.back().get())) friendRooms = directory;
    }
  }
  services_.friendRooms = friendRooms;
  auto loudspeaker = std::make_unique<Loudspeaker>(sessions_, wallet_, *friendRooms, options_.deployment);
  // Taken before the ownership moves into the room's port, as the local `unique_ptr` is empty
  // afterwards.
  loudspeaker_ = loudspeaker.get();
  loudspeaker_->setUnreadMail([this](int uid) { return mailbox_.unreadCount(uid); });
  if (auto problem = open(rules::kLoudspeakerEndpoint, std::move(loudspeaker), portFor(rules::kLoudspeakerEndpoint)))
    return problem;
  auto lottery = std::make_unique<LotteryRoom>(sessions_, wallet_, options_.seed + rules::kLotteryEndpoint);
  loudspeaker_->setLotteryJackpot([room = lottery.get()] { return room->jackpot(); });
  if (auto problem = open(rules::kLotteryEndpoint, std::move(lottery), portFor(rules::kLotteryEndpoint)))
    return problem;
  for (std::size_t i = 0; i < kVenues.size(); ++i) {
    // `games` was filled in the order of `kVenues`, so one index serves both.
    if (auto problem = open(kVenues[i].id, std::move(games[i]), portFor(kVenues[i].id))) return problem;
  }
  return std::nullopt;
}

std::optional<std::string> Server::open(int endpoint, std::unique_ptr<Game> game, uint16_t port) {
  auto room = std::make_unique<RoomPort>(io_, options_.deployment.scramble, clock_, std::move(game));
  if (auto error = room->listen(port)) return portProblem(port, error);
  endpoints_.sockets[endpoint] = room->port();
  rooms_[endpoint] = std::move(room);
  return std::nullopt;
}

size_t Server::poll() {
  // An I/O context that has run out of work counts as stopped and would run nothing more until
  // restarted.
  if (io_.stopped()) io_.restart();
  size_t ran = io_.poll();
  // Advancing a room may queue new I/O, so a second `poll` runs it in the same call and its
  // handlers are counted too.
  for (auto& [id, room] : rooms_) room->advance();
  return ran + io_.poll();
}

void Server::run() {
  while (!stopped_) {
    if (io_.stopped()) io_.restart();
    // The limit lets the rooms advance, and a stop be noticed, even while no I/O arrives.
    io_.run_for(std::chrono::milliseconds(20));
    for (auto& [id, room] : rooms_) room->advance();
  }
}

std::string Server::portsLine() const {
  std::string line = "http " + std::to_string(endpoints_.httpPort);
  line += " loudspeaker " + std::to_string(endpoints_.socketPort(rules::kLoudspeakerEndpoint));
  line += " lottery " + std::to_string(endpoints_.socketPort(rules::kLotteryEndpoint));
  for (const Venue& venue : kVenues) {
    line += " venue" + std::to_string(venue.id) + " " + std::to_string(endpoints_.socketPort(venue.id));
  }
  return line;
}

Game* Server::game(int endpoint) {
  auto room = rooms_.find(endpoint);
  return room == rooms_.end() ? nullptr : &room->second->game();
}

void Server::cutSockets() {
  for (auto& [id, room] : rooms_) room->dropAll();
}

void Server::cutSockets(int uid) {
  for (auto& [id, room] : rooms_) room->dropPlayer(uid);
}

HttpResponse Server::answerHttp(const HttpRequest& request) {
  std::string_view target = request.target;
  size_t question = target.find('?');
  // Without a '?', `question` is npos and `substr` takes the whole target. "/api.php?a=1" splits
  // into "/api.php" and "a=1".
  std::string_view path = target.substr(0, question);
  std::string_view query = question == std::string_view::npos ? "" : target.substr(question + 1);
  if (path == "/api.php") {
    ApiRequest call = parseApiRequest(request.method, query, request.body);
    ApiAnswer answer;
    try {
      answer = dispatcher_.answer(call);
    } catch (const std::exception& failure) {
      // The accounts file failed under us; the player may try again, and the server goes on for the others.
      logLine(std::string("an API call failed: ") + failure.what());
      answer = {false, compactText(refused("服务器繁忙，请稍后再试"))};
    }
    if (answer.html) return {200, "text/html; charset=utf-8", std::move(answer.body)};
    return {200, "application/json; charset=utf-8", std::move(answer.body)};
  }
  for (std::string_view folder : {kAvatarFolder, kWebPictureFolder}) {
    std::string prefix = "/" + std::string(folder) + "/";
    if (!path.starts_with(prefix)) continue;
    if (auto picture = readPicture(options_.dataDir, folder, path.substr(prefix.size()))) {
      // Braces evaluate from left to right, so the type is read from the bytes before they are
      // moved out.
      return {200, pictureType(*picture), std::move(*picture)};
    }
    // A path under a picture folder ends here and is not tried as a page.
    return {404, "text/plain; charset=utf-8", "no such picture\n"};
  }
  if (auto page = pageAt(path, options_.deployment)) return {200, "text/html; charset=utf-8", std::move(*page)};
  return {404, "text/plain; charset=utf-8", "not found\n"};
}

}  // namespace practice
