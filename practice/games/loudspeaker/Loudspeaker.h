#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/base/Deployment.h"
#include "practice/games/Game.h"
#include "practice/games/RoomDirectory.h"

namespace practice {

/// The loudspeaker server: one connection per logged-in player for his whole session. Players pay gold for lines
/// that everybody sees; the server pushes each player's own state every few seconds, routes friend-room
/// invitations, and sends an older connection of the same account away when a newer one logs in.
class Loudspeaker : public Game {
 public:
  enum Command {
    Heartbeat = -1,
    Login = 1001,
    SendLine = 1002,
    ProfileChanged = 1003,
    Kicked = 4002,
    Line = 4003,
    LineSent = 4004,
    Announcement = 4006,
    Notice = 8001,
    Invite = 8801,
    InviteResult = 8802,
    Invitation = 8803,
    BecameBanker = 8804,
    LeftBanker = 8806,
    EnteredFriendRoom = 8808,
    LeftFriendRoom = 8810,
  };

  /// The longest line, in bytes of UTF-8: sixty Chinese characters.
  static constexpr size_t kMaxLine = 180;

  Loudspeaker(Sessions& sessions, Wallet& wallet, const RoomDirectory& rooms, const Deployment& deployment);

  Outbox joined(ConnectionId connection, Time now) override;
  Outbox received(ConnectionId connection, const Json::Value& message, Time now) override;
  Outbox left(ConnectionId connection, Time now) override;
  Outbox advance(Time now) override;
  std::vector<ConnectionId> connectionsOf(int uid) const override;

  /// A purchase was credited: the player's next heartbeat says so, once, with the pay point (1 to 4) and a text.
  void notePurchase(int uid, int payPoint, const std::string& text);
  /// A server too busy to beat: while held, no heartbeat goes, and the one due meanwhile goes at the release.
  void holdHeartbeats(bool held) { heldBeats_ = held; }
  /// Where the heartbeat's unread-mail count `ne` comes from; 0 without it.
  void setUnreadMail(std::function<int(int uid)> count) { unreadMail_ = std::move(count); }
  /// The lottery's jackpot, which every heartbeat carries for the rooms' lottery buttons.
  void setLotteryJackpot(std::function<int64_t()> jackpot) { lotteryJackpot_ = std::move(jackpot); }

 private:
  struct Listener {
    int uid = 0;
    Time nextHeartbeat{};
    bool inFriendRoom = false;
  };
  struct Purchase {
    int payPoint = 0;
    std::string text;
  };

  Outbox login(ConnectionId connection, const Json::Value& message, Time now);
  Outbox sendLine(ConnectionId connection, const Json::Value& message);
  Outbox invite(ConnectionId connection, const Json::Value& message);
  Outbox setFriendRoom(ConnectionId connection, bool inside);
  Json::Value heartbeatFor(int uid);
  std::optional<ConnectionId> connectionOf(int uid) const;
  Outbox toEverybody(const Json::Value& message) const;

  Sessions& sessions_;
  Wallet& wallet_;
  const RoomDirectory& rooms_;
  const Deployment& deployment_;
  /// Connections that have logged in; others are only waiting for their login.
  std::map<ConnectionId, Listener> listeners_;
  std::map<int, Purchase> purchases_;
  std::function<int(int uid)> unreadMail_;
  std::function<int64_t()> lotteryJackpot_;
  bool heldBeats_ = false;
};

}  // namespace practice
