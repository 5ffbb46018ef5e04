#pragma once

#include <json/value.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "practice/transport/Frame.h"

namespace practice {
class Server;
}

namespace harness {

/// A second player of the practice server beside the library's own: an account and a session of his own, and raw
/// socket links to the loudspeaker and to a venue's room that speak the protocol frame by frame, as another
/// device would. The test lets the harness run between his steps; he reads what came when asked.
class PracticePeer {
 public:
  PracticePeer(practice::Server& server, const std::string& name, int64_t gold);
  ~PracticePeer();
  PracticePeer(const PracticePeer&) = delete;
  PracticePeer& operator=(const PracticePeer&) = delete;

  int uid() const { return uid_; }
  const std::string& skey() const { return skey_; }

  /// Opens the link to an endpoint (a venue id, or the loudspeaker's) and sends its login.
  void logIntoLoudspeaker();
  /// The friend-room login of the ZJH server: a room of his own when `roomId` is 0, else the room of that number.
  void logIntoFriendRoom(int roomId, int64_t baseBet = 100);
  void send(int endpoint, const Json::Value& message);
  /// The first message with `cmd` that came on the endpoint's link since the last look, reading what has arrived.
  std::optional<Json::Value> take(int endpoint, int cmd);

 private:
  struct Link {
    int fd = -1;
    practice::FrameReader reader;
    std::vector<Json::Value> inbox;
  };
  Link& link(int endpoint);
  void collect(Link& link);

  practice::Server& server_;
  int uid_ = 0;
  std::string skey_;
  uint8_t scramble_ = 0;
  std::map<int, Link> links_;
};

}  // namespace harness
