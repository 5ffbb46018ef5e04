/*
 * Keeps one listener entry per logged-in connection and turns client commands and clock ticks into
 * Outbox messages, which it returns to the caller. Login checks the session, drops older
 * connections of the account and creates the entry; until then received ignores every other
 * command. Account data is read from the wallet when a message is built, so nothing about a
 * player's gold or name is cached here. Timed heartbeats come from advance, and heartbeatFor also
 * delivers the purchase that notePurchase left waiting.
 */
#include "practice/games/loudspeaker/Loudspeaker.h"

#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"

namespace practice {
namespace {

// The client's answer to this error code is to end itself, after showing the text.
constexpr int kLoggedInElsewhere = 505;

Json::Value command(Loudspeaker::Command cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = static_cast<int>(cmd);
  return message;
}

Json::Value notice(const std::string& text) {
  Json::Value message = command(Loudspeaker::Notice);
  message["alertStr"] = text;
  return message;
}

}  // namespace

Loudspeaker::Loudspeaker(Sessions& sessions, Wallet& wallet, const RoomDirectory& rooms, const Deployment& deployment)
    : sessions_(sessions), wallet_(wallet), rooms_(rooms), deployment_(deployment) {}

// Nothing is stored yet: the listener entry is created by a successful login.
Outbox Loudspeaker::joined(ConnectionId, Time) { return {}; }

Outbox Loudspeaker::left(ConnectionId connection, Time) {
  listeners_.erase(connection);
  return {};
}

Outbox Loudspeaker::received(ConnectionId connection, const Json::Value& message, Time now) {
  auto cmd = static_cast<Command>(readInt(message, "cmd"));
  if (cmd == Login) return login(connection, message, now);
  // The handlers below use listeners_[connection], which would insert an empty listener with uid 0
  // if the connection had not logged in.
  if (!listeners_.count(connection)) return {};
  switch (cmd) {
    case SendLine: return sendLine(connection, message);
    case Invite: return invite(connection, message);
    case EnteredFriendRoom: return setFriendRoom(connection, true);
    case LeftFriendRoom: return setFriendRoom(connection, false);
    // The name and picture in lines are read from the account when a line is sent, so a new profile needs nothing;
    // the hundred-player rooms tell us of their bankers, and nothing here depends on it yet.
    case ProfileChanged:
    case BecameBanker:
    case LeftBanker:
    default: return {};
  }
}

Outbox Loudspeaker::login(ConnectionId connection, const Json::Value& message, Time now) {
  auto uid = static_cast<int>(readInt(message, "uid"));
  auto owner = sessions_.uidOf(readText(message, "skey"), now);
  // A stale or foreign session key gets no answer; the client tries again after its next login.
  if (!owner || *owner != uid) return {Outgoing{connection, Json::Value(), true}};
  Outbox out;
  // The entry of this same connection is skipped, so a repeated login does not kick itself; it is
  // overwritten below. erase returns the next iterator, which keeps the walk valid while entries
  // go.
  for (auto it = listeners_.begin(); it != listeners_.end();) {
    if (it->second.uid != uid || it->first == connection) {
      ++it;
      continue;
    }
    Json::Value kick = command(Kicked);
    kick["err"] = kLoggedInElsewhere;
    kick["alertStr"] = "您的账号已在别处登录，请重新登录";
    out.push_back({it->first, kick, true});
    it = listeners_.erase(it);
  }
  // A new Listener starts outside any friend room. Its first timed heartbeat is a full period away
  // because one is sent at once below.
  listeners_[connection] = Listener{uid, now + rules::kHeartbeatPeriod};
  out.push_back({connection, heartbeatFor(uid)});
  if (std::string text = deployment_.text("announcement"); !text.empty()) {
    Json::Value line = command(Announcement);
    line["str"] = text;
    out.push_back({connection, line});
  }
  return out;
}

Outbox Loudspeaker::advance(Time now) {
  Outbox out;
  // Due times stay untouched while beats are held, so a listener whose beat fell due gets it on
  // the first advance after the release.
  if (heldBeats_) return out;
  for (auto& [connection, listener] : listeners_) {
    if (now < listener.nextHeartbeat) continue;
    listener.nextHeartbeat += rules::kHeartbeatPeriod;
    // Adding a period to the due time keeps the rhythm when a tick comes a little late. After a
    // longer gap the due time is set from now, so one beat goes out instead of one for every
    // period missed. With a period of 5 s, say, a beat due at 10 and handled at 11 is followed by
    // 15, but handled at 27 by 32.
    if (listener.nextHeartbeat <= now) listener.nextHeartbeat = now + rules::kHeartbeatPeriod;
    out.push_back({connection, heartbeatFor(listener.uid)});
  }
  return out;
}

// Removes the waiting purchase as it reports it, so call this only for a beat that will be sent.
// Without an account the beat carries only its command, and the purchase goes on waiting.
Json::Value Loudspeaker::heartbeatFor(int uid) {
  Json::Value beat = command(Heartbeat);
  auto account = wallet_.account(uid);
  if (!account) return beat;
  beat["m"] = Json::Int64(account->money);
  beat["d"] = Json::Int64(account->diamonds);
  beat["v_l"] = account->vipLevel;
  beat["v_e"] = account->vipExp;
  beat["ne"] = unreadMail_ ? unreadMail_(uid) : 0;
  beat["e"] = account->exp;
  beat["sscreward"] = Json::Int64(lotteryJackpot_ ? lotteryJackpot_() : 0);
  beat["sscon"] = 0;
  beat["brush_o"] = 0;
  beat["w_n"] = account->wins;
  beat["p_n"] = account->games;
  beat["p_g"] = 0;
  // A credited purchase is told once: the client shows its toast every time it sees p_s 1.
  if (auto purchase = purchases_.find(uid); purchase != purchases_.end()) {
    beat["p_s"] = 1;
    beat["p_g"] = purchase->second.payPoint;
    beat["p_t"] = purchase->second.text;
    purchases_.erase(purchase);
  }
  return beat;
}

// One purchase is kept per player: a second one before his next heartbeat replaces the first. If
// he is offline, it waits for the heartbeat that login sends.
void Loudspeaker::notePurchase(int uid, int payPoint, const std::string& text) { purchases_[uid] = {payPoint, text}; }

// Both text checks come before the payment, so an empty or overlong line costs nothing. The length
// is in bytes: 180 pass, 181 are refused.
Outbox Loudspeaker::sendLine(ConnectionId connection, const Json::Value& message) {
  int uid = listeners_[connection].uid;
  std::string text = readText(message, "str");
  if (text.empty()) return {};
  if (text.size() > kMaxLine) return {{connection, notice("喇叭内容太长，请少于60个字")}};
  if (!wallet_.pay(uid, rules::kLoudspeakerPrice)) {
    return {{connection, notice("金币不足，发一条喇叭需要" + std::to_string(rules::kLoudspeakerPrice) + "金币")}};
  }
  // Read after the payment, so the money reported to the sender already lacks the price.
  auto account = wallet_.account(uid);
  Json::Value sent = command(LineSent);
  sent["money"] = Json::Int64(account->money);
  Json::Value line = command(Line);
  line["name"] = account->name;
  line["sex"] = account->sex;
  line["vlevel"] = account->vipLevel;
  line["str"] = text;
  Outbox out{{connection, sent}};
  // The sender is a listener too, so he gets the line itself after his LineSent.
  for (auto& outgoing : toEverybody(line)) out.push_back(std::move(outgoing));
  return out;
}

// The first check that fails decides the code, 1 to 4, and only the inviter hears of it. The
// target gets a message only when all checks pass.
Outbox Loudspeaker::invite(ConnectionId connection, const Json::Value& message) {
  int uid = listeners_[connection].uid;
  Json::Value result = command(InviteResult);
  auto refuse = [&](int code, const char* text) {
    result["res"] = code;
    result["alertStr"] = text;
    return Outbox{{connection, result}};
  };
  auto room = rooms_.friendRoomOf(uid);
  if (!room) return refuse(1, "您不在好友房中，不能邀请");
  auto target = connectionOf(static_cast<int>(readInt(message, "targetuid")));
  // Inviting oneself gets the same answer as inviting a player who is offline.
  if (!target || *target == connection) return refuse(2, "对方不在线");
  const Listener& invited = listeners_[*target];
  if (invited.inFriendRoom) return refuse(3, "对方正在好友房中");
  if (wallet_.gold(invited.uid) < readInt(message, "minmoney")) return refuse(4, "对方金币不足，无法进入该房间");
  auto inviter = wallet_.account(uid);
  Json::Value invitation = command(Invitation);
  invitation["roomid"] = *room;
  invitation["invitename"] = inviter ? inviter->name : "";
  result["res"] = 0;
  return {{connection, result}, {*target, invitation}};
}

Outbox Loudspeaker::setFriendRoom(ConnectionId connection, bool inside) {
  listeners_[connection].inFriendRoom = inside;
  return {};
}

// Login leaves at most one listener per uid, so the first match is the only one.
std::optional<ConnectionId> Loudspeaker::connectionOf(int uid) const {
  for (const auto& [connection, listener] : listeners_) {
    if (listener.uid == uid) return connection;
  }
  return std::nullopt;
}

std::vector<ConnectionId> Loudspeaker::connectionsOf(int uid) const {
  std::vector<ConnectionId> connections;
  for (const auto& [connection, listener] : listeners_) {
    if (listener.uid == uid) connections.push_back(connection);
  }
  return connections;
}

Outbox Loudspeaker::toEverybody(const Json::Value& message) const {
  Outbox out;
  for (const auto& [connection, listener] : listeners_) out.push_back({connection, message});
  return out;
}

}  // namespace practice
