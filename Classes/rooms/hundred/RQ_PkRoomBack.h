#pragma once

#include "rooms/common/RoomMenu.h"

namespace hundred {

/// The red-black room's rows of the slide-down menu: 22 leave, 25 the card types (the rooms' help), 24 the jackpot
/// while the award switch is on, 31 the winners unless the rank switch is off. It rises 324 points and slides back
/// up on a touch outside or the back key.
rooms::MenuRules redBlackMenuRules();

}  // namespace hundred

/// The red-black room's menu; the arguments play no part.
struct RQ_PkRoomBack {
  static constexpr int kLeave = 22;
  static constexpr int kJackpot = 24;
  static constexpr int kCardTypes = 25;
  static constexpr int kRank = 31;
  static rooms::RoomMenu* startRQ_PkRoomBack(int, int) { return rooms::RoomMenu::start(hundred::redBlackMenuRules()); }
};
