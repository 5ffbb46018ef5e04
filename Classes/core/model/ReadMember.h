#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Json.h"

/// A member that a reply or message may leave out changes its field only when it is there and not null.
namespace core {

inline void readIf(engine::JsonView member, int& field) {
  if (!member.isNull()) field = member.asInt();
}
inline void readIf(engine::JsonView member, int64_t& field) {
  if (!member.isNull()) field = member.asInt64();
}
inline void readIf(engine::JsonView member, std::string& field) {
  if (!member.isNull()) field = member.asString();
}

}  // namespace core
