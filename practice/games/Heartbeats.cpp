/*
 * Sends each started connection its beat when due.
 */
#include "practice/games/Heartbeats.h"

namespace practice {

void Heartbeats::due(Time now, Outbox& out, bool sending) {
  for (auto& [connection, next] : next_) {
    if (now < next) continue;
    // Counted from now, so a late turn sends one beat, not a burst.
    next = now + period_;
    if (sending) {
      Json::Value beat(Json::objectValue);
      beat["cmd"] = -1;
      out.push_back({connection, beat});
    }
  }
}

}  // namespace practice
