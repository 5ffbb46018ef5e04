#pragma once

#include <json/value.h>

#include <initializer_list>
#include <string_view>

#include "engine/base/Json.h"

/// The replies that the login sequence loaded and the services read as data: goods, VIP tables, configuration,
/// the login itself. They are read only through views, which never grow them; the one change made in place (the
/// state of a pay point) goes through `existingMember`.
namespace services {

/// The "data" of the last reply in the result slot of `code`, whatever its status; an empty view for no slot.
engine::JsonView cachedData(int code);
/// The whole reply of the slot.
engine::JsonView cachedReply(int code);
/// The value at the path of object members in the slot's reply, when each of them exists; null otherwise.
Json::Value* existingMember(int code, std::initializer_list<std::string_view> path);

}  // namespace services
