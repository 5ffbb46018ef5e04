/*
 * Closes the open player card and the room menu in one call.
 */
#include "rooms/common/RoomDialogs.h"

#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/common/RoomMenu.h"

namespace rooms {

void closeRoomDialogs() {
  RQ_RoomUserInfo::stopRoomUserInfo();
  RoomMenu::stopRoomMenu();
}

}  // namespace rooms
