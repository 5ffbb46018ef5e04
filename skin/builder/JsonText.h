#pragma once

#include <json/json.h>

#include <string>

namespace skin {

/// One line of JSON, UTF-8 kept as it is, numbers without float noise.
std::string compactJson(const Json::Value& value);

/// An integer where the number is whole, so files say 255 and not 255.0.
Json::Value jsonNumber(double number);

}  // namespace skin
