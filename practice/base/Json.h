#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace practice {

/// Parses text from a client. Null unless it is a JSON object (or, with `allowNull`, the literal null that a request
/// without parameters carries). Never throws.
std::optional<Json::Value> parseObject(std::string_view text, bool allowNull = false);

/// Members read without throwing: a missing member or one of another type reads as 0 or "".
int64_t readInt(const Json::Value& object, const char* key);
std::string readText(const Json::Value& object, const char* key);
bool hasMember(const Json::Value& object, const char* key);

/// The indented form that frames carry, and the compact one with a final line feed that requests sign.
std::string styledText(const Json::Value& value);
std::string compactText(const Json::Value& value);

}  // namespace practice
