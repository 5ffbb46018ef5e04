#include "net/socket/MyTcpClient.h"

MyTcpClient* MyTcpClient::getInstance() {
  // Never deleted: its threads run until the process ends.
  static auto* instance = new MyTcpClient;
  return instance;
}
