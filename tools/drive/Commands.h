#pragma once

#include <json/value.h>

#include <string_view>

namespace harness {
class Player;
}

namespace drive {

/// Carries out one command line and answers it: an object with `ok` and, when false, `error`, plus what the command
/// gives back.
Json::Value answer(harness::Player& player, std::string_view line);

}  // namespace drive
