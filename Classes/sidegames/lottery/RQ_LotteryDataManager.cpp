#include "sidegames/lottery/RQ_LotteryDataManager.h"

#include "net/socket/LotteryTcpClient.h"

RQ_LotteryDataManager* RQ_LotteryDataManager::getInstance() {
  static RQ_LotteryDataManager* manager = [] {
    auto* made = new RQ_LotteryDataManager();
    // In no scene, so its timers must run detached to fire at all.
    made->runDetached();
    return made;
  }();
  return manager;
}

void RQ_LotteryDataManager::delayToStop(float) {
  unschedule(&RQ_LotteryDataManager::delayToStop);
  LotteryTcpClient::getInstance()->disconnect(0);
  connected = 0;
}
