#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

/// The lottery's connection and data, kept for the process. What the first scene needs of it stands here: whether
/// the lottery connection is logged in, and stopping it for a new login.
class RQ_LotteryDataManager : public engine::Node {
 public:
  static RQ_LotteryDataManager* getInstance();

  /// Closes the lottery connection and clears the connection flag; also as a one-shot timer.
  void delayToStop(float dt);

  /// The lottery window that a room shows; null when the room is left, so that it is not shown over the next one.
  void setParentDialog(engine::Node* dialog) { parentDialog_ = dialog; }
  engine::Node* parentDialog() const { return parentDialog_.get(); }

  uint8_t connected = 0;  // 1 while the lottery connection is logged in

 protected:
  RQ_LotteryDataManager() = default;

 private:
  engine::WeakRef<engine::Node> parentDialog_;
};
