#include "net/socket/CCTcpClient.h"

CCTcpClient* CCTcpClient::getInstance() {
  // Never deleted: its threads run until the process ends.
  static auto* instance = new CCTcpClient;
  return instance;
}

void CCTcpClient::connect(bool) { connectWith(true); }
