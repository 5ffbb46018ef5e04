/*
 * Picks file names, storage keys and server addresses by the channel manager's payDebug flag,
 * which is read again on each call, so a change of the flag shows in the next name asked for.
 * Names and keys go through pick and addresses through onApiHost. The game's name and code follow
 * the channel instead and ignore the flag.
 */
#include "core/model/DebugNames.h"

#include "core/config/Channels.h"
#include "core/config/Deployment.h"
#include "core/config/RQ_ChannelManager.h"

namespace core {

namespace {

constexpr int kGameNameCode = 10000;
constexpr int kLetvGameNameCode = 10001;

bool debug() { return RQ_ChannelManager::getInstance()->payDebug; }

// The release name comes first; swapping the two arguments would make release runs read the debug
// data.
std::string pick(const char* release, const char* withDebug) { return debug() ? withDebug : release; }

// Nothing is put between host and path, so the path must bring its own leading slash.
std::string onApiHost(const char* path) {
  std::string host = debug() ? deployment::testApiHost() : deployment::mainApiHost();
  return "http://" + std::string(host) + path;
}

}  // namespace

std::string get_zjh_host_file() { return pick("ro_host.db", "ro_debug_host.db"); }
std::string get_user_name_key() { return pick("plUser", "plUserDebug"); }
std::string get_user_password_key() { return pick("plPassword", "plPasswordDebug"); }
std::string get_user_save_file_name() { return pick(".pl_zjh_r", ".pl_zjh_d"); }
std::string get_user_save_file2_name() { return pick(".zjh_pl_r", ".zjh_pl_d"); }

std::string get_main_host_server_addr() { return onApiHost("/api.php?"); }
std::string get_image_host_server_addr() { return onApiHost("/avatar/"); }
std::string get_help_about_addr() { return onApiHost("/new_about.php?"); }
std::string get_private_info_addr() { return onApiHost("/new_userprivate.php?"); }

GameName initGameName() {
  if (onChannel(channel::kLetv)) {
    return {std::string(deployment::letvGameName()), kLetvGameNameCode};
  }
  return {std::string(deployment::gameName()), kGameNameCode};
}

}  // namespace core
