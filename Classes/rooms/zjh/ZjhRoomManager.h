#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

/// The friend room's free raise: whether it is open, its quick amounts, whether the player may use it on this turn,
/// and the amount he chose. Kept for the process; the halls clear it when they open.
class ZjhRoomManager : public engine::Node {
 public:
  static ZjhRoomManager* getInstance();
  virtual bool init();

  std::vector<int64_t> quickAmounts;  // "add_bets"
  int freeRaiseOpen = 0;              // "open_auto_add"
  int64_t chosenAmount = 0;
  bool freeRaiseUnusable = true;

 protected:
  ZjhRoomManager() = default;
};
