#pragma once

#include "net/socket/SocketClient.h"

/// The connection to the lottery server (endpoint 1001), polled by the lottery's data manager.
class LotteryTcpClient : public net::SocketClient {
 public:
  static constexpr net::ClientRules kRules{.name = "lottery",
                                           .policy = net::ConnectPolicy::Plain,
                                           .retries = 3,
                                           .backoffRetries = 0,
                                           .discardOnConnect = false,
                                           .log = net::ClientLog::Engine};

  /// The process's client, made on first use and never destroyed.
  static LotteryTcpClient* getInstance();
  /// Does nothing: the client lives as long as the process.
  static void destroyInstance() {}

  LotteryTcpClient() : SocketClient(kRules) {}
};
