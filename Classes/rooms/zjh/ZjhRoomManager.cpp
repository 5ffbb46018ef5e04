/*
 * Builds the shared friend-room settings on first use, with init emptying the quick amounts and
 * marking the free raise unusable.
 */
#include "rooms/zjh/ZjhRoomManager.h"

ZjhRoomManager* ZjhRoomManager::getInstance() {
  static ZjhRoomManager* instance = [] {
    auto* manager = new ZjhRoomManager();
    manager->init();
    return manager;
  }();
  return instance;
}

bool ZjhRoomManager::init() {
  quickAmounts.clear();
  freeRaiseOpen = 0;
  chosenAmount = 0;
  freeRaiseUnusable = true;
  return true;
}
