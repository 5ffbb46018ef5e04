#include <cstdint>

#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/PauseTimer.h"
#include "engine/base/Clock.h"
#include "net/socket/CCTcpClient.h"

namespace {
// Longer away than this and the game server has long dropped the table, so the player logs in afresh.
constexpr int kLongAbsenceSeconds = 600;
}  // namespace

void RQ_ZJHModel::GameResum() { listnerGameResum(0); }

void RQ_ZJHModel::listnerGameResum(float) {
  PauseTimer::getInstance()->startScheduler();
  const int now = static_cast<int>(engine::Clock::epochMillis() / 1000);
  if (backgroundTime == 0 || now - backgroundTime <= kLongAbsenceSeconds) return;
  backgroundTime = now;
  inRoom = false;
  // Closed at once, and nothing that the old table sent reaches the next one.
  CCTcpClient::getInstance()->disconnect(1);
  CCTcpClient::getInstance()->reset_response_queue();
  core::screens().openFirstScene();
}
