#pragma once

#include <string>

/// Names of files, keys and built-in addresses that change with "pay_debug", and the game's display name.
namespace core {

std::string get_zjh_host_file();
std::string get_user_name_key();
std::string get_user_password_key();
std::string get_user_save_file_name();
std::string get_user_save_file2_name();
/// "http://" + the API host + "/api.php?".
std::string get_main_host_server_addr();
/// "http://" + the API host + "/avatar/".
std::string get_image_host_server_addr();
std::string get_help_about_addr();
std::string get_private_info_addr();

/// The model's `gameName` and `gameNameCode`.
struct GameName {
  std::string name;
  int code = 0;
};
/// The LETV channel's name and code on that channel, the default ones elsewhere.
GameName initGameName();

}  // namespace core
