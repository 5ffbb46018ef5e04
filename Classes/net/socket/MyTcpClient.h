#pragma once

#include "net/socket/SocketClient.h"

/// The connection to the loudspeaker server (endpoint 1000), polled by the model every frame after login.
class MyTcpClient : public net::SocketClient {
 public:
  static constexpr net::ClientRules kRules{.name = "loudspeaker",
                                           .policy = net::ConnectPolicy::Spaced,
                                           .retries = 3,
                                           .backoffRetries = 0,
                                           .discardOnConnect = true,
                                           .log = net::ClientLog::CoreEndpointOnly};

  /// The process's client, made on first use and never destroyed.
  static MyTcpClient* getInstance();
  /// Does nothing: the client lives as long as the process.
  static void destroyInstance() {}

  MyTcpClient() : SocketClient(kRules) {}
};
