#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "core/config/RQ_ChannelManager.h"
#include "core/config/string_res.h"
#include "net/socket/CCTcpResponse.h"
#include "net/socket/Scramble.h"
#include "net/socket/SocketClient.h"
#include "tests/Classes/core/TempFolder.h"

namespace probe {

inline std::string lengthBytes(uint32_t length) {
  return {static_cast<char>(length), static_cast<char>(length >> 8), static_cast<char>(length >> 16),
          static_cast<char>(length >> 24)};
}

/// The frame that a server sends for a plain body: its length, then the body scrambled.
inline std::string frame(std::string_view plain) {
  std::string body(plain);
  xorfunc(body);
  return lengthBytes(static_cast<uint32_t>(body.size())) + body;
}

/// A received body as the server meant it.
inline std::string plain(std::string body) {
  xorfunc(body);
  return body;
}

/// The client's next response, polled as the main thread does; null when none comes within `seconds`.
inline std::unique_ptr<CCTcpResponse> next(net::SocketClient& client, double seconds = 5) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    if (CCTcpResponse* response = client.get()) return std::unique_ptr<CCTcpResponse>(response);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (std::chrono::steady_clock::now() < until);
  return nullptr;
}

/// The type of the next response, or -100 when none came.
inline int nextType(net::SocketClient& client, double seconds = 5) {
  auto response = next(client, seconds);
  return response ? response->type : -100;
}

/// Waits until the response thread has seen the connection end; everything that it read before is then queued.
/// The lock that `disconnect(1)` takes is held while the end is reported, so that the report is queued too.
inline bool waitForLoss(net::SocketClient& client, double seconds = 5) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (client.isConnect()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  client.disconnect(1);
  return true;
}

/// Switches "log_debug" on or off, as game_config.xml does at launch.
inline void setLogDebug(bool on) {
  test::TempFolder folder;
  folder.write("game_config.xml", on ? R"(<r><i k="log_debug" v="true"/></r>)" : "<r/>");
  singleton<string_res>::instance().clear();
  singleton<string_res>::instance().add_file("game_config.xml");
  RQ_ChannelManager::getInstance()->init();
}

}  // namespace probe
