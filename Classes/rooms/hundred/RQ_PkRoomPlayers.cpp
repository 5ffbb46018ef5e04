/*
 * Supplies the shared seat panel with this room's repeat switch and with its chip values, widened
 * to 64 bits.
 */
#include "rooms/hundred/RQ_PkRoomPlayers.h"

#include "rooms/hundred/RQ_PKRoomDataManager.h"
#include "rooms/hundred/RedBlackChips.h"

int RQ_PkRoomPlayers::repeatSwitch() { return RQ_PKRoomDataManager::getInstance()->openAutoBet; }

void RQ_PkRoomPlayers::updateFlagMoney(const std::vector<int>& values, int offset) {
  const std::vector<int64_t> wide(values.begin(), values.end());
  // Any non-zero offset counts as 1.
  SeatPanel::updateFlagMoney(hundred::red_black::buttonChips(wide, offset == 0 ? 0 : 1));
}
