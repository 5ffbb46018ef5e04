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
/// The server the application was started against ("--server HOST:PORT", or the driver's "--api"), or "".
std::string launchServer();
/// The production API host, "host:port"; the launch server when there is one.
std::string mainApiHost();
/// The API host of the test server that "pay_debug" switches to; the launch server when there is one.
std::string testApiHost();
/// The API hosts tried before any host list has been received: the launch server first, then the file's.
std::vector<std::string> bootstrapHosts();
/// The game's display name, and the one shown on the LETV channel.
inline std::string gameName() { return text("game_name"); }
inline std::string letvGameName() { return text("letv_game_name"); }

}  // namespace core::deployment
