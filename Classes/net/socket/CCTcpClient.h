#pragma once

#include "net/socket/SocketClient.h"

/// The connection to the game server of the room being played: connected by the table loader, then polled by the
/// room every frame.
class CCTcpClient : public net::SocketClient {
 public:
  static constexpr net::ClientRules kRules{.name = "room",
                                           .policy = net::ConnectPolicy::Plain,
                                           .retries = 3,
                                           .backoffRetries = 8,
                                           .discardOnConnect = true,
                                           .log = net::ClientLog::Core};

  /// The process's client, made on first use and never destroyed.
  static CCTcpClient* getInstance();
  /// Does nothing: the client lives as long as the process.
  static void destroyInstance() {}

  CCTcpClient() : SocketClient(kRules) {}

  using SocketClient::connect;
  /// Connects with the back-off policy, for a server that may take a while to come back. The argument is not
  /// looked at.
  void connect(bool backoff);
  /// Drops every queued response, for a room that comes back from the background and logs in again.
  void pop_response() { reset_response_queue(); }
};
