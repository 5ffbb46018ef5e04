#include <cstdint>

#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/PauseTimer.h"
#include "engine/base/Clock.h"

#if __has_include("net/socket/CCTcpClient.h")
#include "net/socket/CCTcpClient.h"
#endif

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
#if __has_include("net/socket/CCTcpClient.h")
  CCTcpClient::getInstance()->reset_connect();
  CCTcpClient::getInstance()->reset_response_queue();
#endif
  core::screens().openFirstScene();
}
