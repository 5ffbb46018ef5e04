/*
 * Looks up replies by request code in the HTTP agent's result slots, as read-only views or as a
 * pointer for a change in place.
 */
#include "services/common/CachedReplies.h"

#include <string>

#include "net/http/CCHttpAgent.h"

namespace services {

namespace {
// Stands in for the reply when a code has no slot.
const Json::Value kNothing;
}

engine::JsonView cachedReply(int code) {
  const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(code);
  return slot ? engine::JsonView(slot->respValue) : engine::JsonView(kNothing);
}

engine::JsonView cachedData(int code) { return cachedReply(code)["data"]; }

Json::Value* existingMember(int code, std::initializer_list<std::string_view> path) {
  CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(code);
  if (!slot) return nullptr;
  Json::Value* value = &slot->respValue;
  for (std::string_view key : path) {
    if (!value->isObject()) return nullptr;
    // Tested first because the non-const operator[] would insert a missing member.
    const std::string name(key);
    if (!value->isMember(name)) return nullptr;
    value = &(*value)[name];
  }
  return value;
}

}  // namespace services
