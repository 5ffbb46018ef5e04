#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The values of the deployment file the library was built with (CARDHALL_DEPLOYMENT): the operator's hosts, keys
/// and texts. An absent value is "" (or 0, or empty).
namespace core::deployment {

/// Any member of the file, by name.
std::string text(std::string_view key);
int64_t number(std::string_view key);
std::vector<std::string> list(std::string_view key);
/// A member of the file's "texts".
std::string operatorText(std::string_view key);

/// The 32 characters that encipher the shipped string files.
inline std::string stringFileKey() { return text("string_file_key"); }
/// The production API host, "host:port".
inline std::string mainApiHost() { return text("main_host"); }
/// The API host of the test server that "pay_debug" switches to.
inline std::string testApiHost() { return text("debug_host"); }
/// The API hosts tried before any host list has been received.
inline std::vector<std::string> bootstrapHosts() { return list("bootstrap_hosts"); }
/// The game's display name, and the one shown on the LETV channel.
inline std::string gameName() { return text("game_name"); }
inline std::string letvGameName() { return text("letv_game_name"); }

}  // namespace core::deployment
