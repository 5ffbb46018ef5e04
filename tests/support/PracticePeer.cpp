/*
 * Plays a second client against the practice server over loopback TCP. The constructor makes the
 * account and session directly on the server object; after that everything travels as frames over
 * sockets. Links open on first use, one per endpoint, and stay in `links_` until the destructor
 * closes them. Reading happens only inside `take()`, which drains the socket into the link's inbox
 * and then searches it.
 */
#include "tests/support/PracticePeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <json/writer.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Clock.h"
#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"
#include "practice/server/Server.h"
#include "tests/support/Failure.h"

namespace harness {

namespace {

constexpr int kLoudspeakerLogin = 1001;
constexpr int kRoomLogin = 1001;
constexpr int kZjhGameType = 1;

practice::Time now() { return practice::Time(engine::Clock::epochMillis()); }

std::string compact(const Json::Value& message) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, message);
}

}  // namespace

PracticePeer::PracticePeer(practice::Server& server, const std::string& name, int64_t gold) : server_(server) {
  practice::Account account;
  account.name = name;
  account.money = gold;
  uid_ = server.accounts().create(account, "secret").uid;
  skey_ = server.sessions().open(uid_, now());
  // Must be set before the first `link()`, which hands it to that link's FrameReader.
  scramble_ = server.deployment().scramble;
}

PracticePeer::~PracticePeer() {
  for (auto& [endpoint, open] : links_) {
    if (open.fd >= 0) ::close(open.fd);
  }
}

// A failed connect closes its descriptor and stores nothing, so a later call tries again.
PracticePeer::Link& PracticePeer::link(int endpoint) {
  auto found = links_.find(endpoint);
  if (found != links_.end()) return found->second;
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(server_.endpoints().socketPort(endpoint));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (fd >= 0) ::close(fd);
    throw Failure("peer: no connection to endpoint " + std::to_string(endpoint));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  // Non-blocking by now: the connect could wait, but `collect()` needs recv to return at once when
  // nothing is left.
  return links_.emplace(endpoint, Link{fd, practice::FrameReader(scramble_), {}}).first->second;
}

void PracticePeer::send(int endpoint, const Json::Value& message) {
  const std::string frame = practice::encodeFrame(compact(message), scramble_);
  Link& open = link(endpoint);
  // A send may take only part: if 60 of 100 bytes go, the next pass offers the 40 from offset 60.
  // A full socket buffer gives -1 and so ends in Failure too.
  for (std::size_t sent = 0; sent < frame.size();) {
    const ssize_t n = ::send(open.fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) throw Failure("peer: the endpoint " + std::to_string(endpoint) + " took no more bytes");
    sent += static_cast<std::size_t>(n);
  }
}

void PracticePeer::logIntoLoudspeaker() {
  Json::Value login(Json::objectValue);
  login["cmd"] = kLoudspeakerLogin;
  login["uid"] = uid_;
  login["skey"] = skey_;
  send(practice::rules::kLoudspeakerEndpoint, login);
}

void PracticePeer::logIntoFriendRoom(int roomId, int64_t baseBet) {
  Json::Value login(Json::objectValue);
  login["cmd"] = kRoomLogin;
  login["gtype"] = kZjhGameType;
  login["uid"] = uid_;
  login["skey"] = skey_;
  login["mid"] = practice::rules::kFriendVenue;
  login["roomid"] = roomId;
  login["basebet"] = Json::Int64(baseBet);
  send(practice::rules::kFriendVenue, login);
}

void PracticePeer::collect(Link& open) {
  char buffer[4096];
  // Ends alike on 0, when the server closed the link, and on -1, when nothing more has come yet.
  for (ssize_t n; (n = ::recv(open.fd, buffer, sizeof buffer, 0)) > 0;)
    open.reader.feed({buffer, static_cast<size_t>(n)});
  while (std::optional<std::string> body = open.reader.next()) {
    if (std::optional<Json::Value> message = practice::parseObject(*body)) open.inbox.push_back(std::move(*message));
  }
}

std::optional<Json::Value> PracticePeer::take(int endpoint, int cmd) {
  Link& open = link(endpoint);
  collect(open);
  for (auto it = open.inbox.begin(); it != open.inbox.end(); ++it) {
    if ((*it)["cmd"].asInt() == cmd) {
      Json::Value found = *it;
      // Earlier messages go too: with cmds 5, 7 and 9 waiting, asking for 7 leaves just 9. Without
      // a match the inbox stays whole.
      open.inbox.erase(open.inbox.begin(), it + 1);
      return found;
    }
  }
  return std::nullopt;
}

}  // namespace harness
