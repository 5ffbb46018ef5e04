#pragma once

#include <map>
#include <optional>
#include <string>

#include "practice/base/Clock.h"

namespace practice {

/// Session keys: random, one per account. A new login replaces the account's old key, so a second device takes the
/// session over; a key also dies after an idle time. Kept in memory only: after a restart players log in again.
class Sessions {
 public:
  explicit Sessions(Time idleLimit) : idleLimit_(idleLimit) {}

  std::string open(int uid, Time now);
  /// The account of a live key; using it keeps it alive.
  std::optional<int> uidOf(const std::string& key, Time now);
  /// The live key of an account, for the forms that name the user by id.
  std::optional<std::string> keyOf(int uid, Time now);

 private:
  struct Session {
    int uid = 0;
    Time lastUse{};
  };
  bool expired(const Session& session, Time now) const { return now - session.lastUse > idleLimit_; }

  Time idleLimit_;
  std::map<std::string, Session> byKey_;
  std::map<int, std::string> keyByUid_;
};

}  // namespace practice
