#include "net/socket/LotteryTcpClient.h"

LotteryTcpClient* LotteryTcpClient::getInstance() {
  // Never deleted: its threads run until the process ends.
  static auto* instance = new LotteryTcpClient;
  return instance;
}
