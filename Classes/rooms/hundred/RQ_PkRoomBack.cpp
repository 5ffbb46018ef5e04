/*
 * Builds the rules from which the shared room menu makes this room's panel, its four buttons and
 * the locks on two of them.
 */
#include "rooms/hundred/RQ_PkRoomBack.h"

#include "core/model/RQ_ZJHModel.h"

namespace hundred {

rooms::MenuRules redBlackMenuRules() {
  constexpr float kRise = 324;
  // The locks are functions, so each call reads the switch's current value; only 0 locks.
  auto awardClosed = [] { return RQ_ZJHModel::getInstance()->redBlackAwardOpen == 0; };
  auto rankClosed = [] { return RQ_ZJHModel::getInstance()->redblackRankOpen == 0; };
  return {.panel = "rb_bgView",
          .rise = kRise,
          .slidesUp = true,
          .buttons = {{.name = "menu_back", .code = RQ_PkRoomBack::kLeave},
                      {.name = "menu_cardtype", .code = RQ_PkRoomBack::kCardTypes},
                      {.name = "menu_award", .code = RQ_PkRoomBack::kJackpot, .locked = awardClosed},
                      {.name = "menu_rank", .code = RQ_PkRoomBack::kRank, .locked = rankClosed}}};
}

}  // namespace hundred
