#pragma once

#include <string>

/// One piece of work for a socket client's request thread, which deletes it once handled.
struct CCTcpRequest {
  enum Type { Connect = 0, Disconnect = 1, Send = 2 };

  int type = Connect;
  /// "CONNECT_REQ", "DISCONNECT_REQ", or for a send the whole frame to write.
  std::string data;
};
