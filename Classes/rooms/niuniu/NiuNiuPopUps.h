#pragma once

#include <json/value.h>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "rooms/common/ChatPanel.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/niuniu/NiuNiuFlow.h"

class RQ_PlayerModel;

/// The NiuNiu rooms' pop-ups that stand apart from the table: the sliding menu, the chat panel and the player card,
/// the rooms' shared ones with the rows of the table of `variant`.
namespace niuniu {

rooms::ChatRules chatRules(const RoomVariant& variant);
rooms::MenuRules menuRules(const RoomVariant& variant);

/// The quick face `face` from the own seat (1006), as the action bar and the player card send it.
Json::Value faceMessage(const RoomVariant& variant, int face);

/// The menu; its buttons report the room's action codes (26 leave, 50 settings, 2 switch table).
void openRoomMenu(const RoomVariant& variant, engine::Callback<void(int)> onCode);
/// The chat panel, added to the room at `z`.
void openChatPanel(const RoomVariant& variant, engine::Node* room, int z);
/// The player card of a seat; effects it starts show on the tip node.
void openPlayerCard(const RoomVariant& variant, const RQ_PlayerModel& seat, int seatId, engine::Node* tipNode);

}  // namespace niuniu

/// The chat panels of the two tables.
struct RQ_NiuNiuTalk {
  static rooms::ChatPanel* create() { return rooms::ChatPanel::create(niuniu::chatRules(niuniu::kNiuNiu)); }
};
struct RQ_FKDNTalk {
  static rooms::ChatPanel* create() { return rooms::ChatPanel::create(niuniu::chatRules(niuniu::kCrazyNiuNiu)); }
};

/// The menus of the two tables; the arguments play no part.
struct RQ_NiuNiuBack {
  static rooms::RoomMenu* startNiuNiuBack(int, int) {
    return rooms::RoomMenu::start(niuniu::menuRules(niuniu::kNiuNiu));
  }
};
struct RQ_FKDNBack {
  static rooms::RoomMenu* startNiuNiuBack(int, int) {
    return rooms::RoomMenu::start(niuniu::menuRules(niuniu::kCrazyNiuNiu));
  }
};
