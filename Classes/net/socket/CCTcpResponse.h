#pragma once

#include <string>

/// One event of a socket client for its poller on the main thread, which deletes it once handled. Pollers act on
/// `type`; the texts of the kinds other than `Message` only name the event.
struct CCTcpResponse {
  enum Type { Connected = 0, ConnectFailed = 1, Sent = 2, Message = 4, Disconnected = 6 };

  int type = Connected;
  /// For `Message` the frame's body as it came, still scrambled, without its length.
  std::string data;
};
