#pragma once

#include <string_view>

/// The values of the deployment file the library was built with (CARDHALL_DEPLOYMENT). An absent value is "".
namespace core::deployment {

/// The 32 characters that encipher the shipped string files ("string_file_key").
std::string_view stringFileKey();
/// The production API host, "host:port" ("main_api_host").
std::string_view mainApiHost();
/// The API host of the test server that "pay_debug" switches to ("test_api_host").
std::string_view testApiHost();
/// The game's display name ("game_name"), and the one shown on the LETV channel ("letv_game_name").
std::string_view gameName();
std::string_view letvGameName();

}  // namespace core::deployment
