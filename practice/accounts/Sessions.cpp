#include "practice/accounts/Sessions.h"

#include "practice/base/Digest.h"

namespace practice {

std::string Sessions::open(int uid, Time now) {
  if (auto old = keyByUid_.find(uid); old != keyByUid_.end()) byKey_.erase(old->second);
  std::string key = randomHex(16);
  byKey_[key] = {uid, now};
  keyByUid_[uid] = key;
  return key;
}

std::optional<int> Sessions::uidOf(const std::string& key, Time now) {
  auto found = byKey_.find(key);
  if (found == byKey_.end()) return std::nullopt;
  if (expired(found->second, now)) {
    keyByUid_.erase(found->second.uid);
    byKey_.erase(found);
    return std::nullopt;
  }
  found->second.lastUse = now;
  return found->second.uid;
}

std::optional<std::string> Sessions::keyOf(int uid, Time now) {
  auto found = keyByUid_.find(uid);
  if (found == keyByUid_.end()) return std::nullopt;
  std::string key = found->second;
  if (!uidOf(key, now)) return std::nullopt;
  return key;
}

}  // namespace practice
