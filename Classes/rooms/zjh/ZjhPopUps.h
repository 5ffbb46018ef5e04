#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

class RQ_PlayerModel;

/// The ZJH room's pop-ups that stand apart from the table: the slide-down menu, the chat panel, the player card and
/// the friend-room invitation. Each opens over the running scene.
namespace zjh {

/// The slide-down menu; its buttons report the room's action codes (25 leave, 26 switch table, 34 settings).
void openRoomMenu(engine::Callback<void(int)> onCode);
void closeRoomMenu();
/// The chat panel, added to the room.
void openChatPanel(engine::Node* room);
/// The player card of a seat; effects it starts show on the tip node.
void openPlayerCard(const RQ_PlayerModel& seat, int seatId, engine::Node* tipNode);
/// The invitation of friends into the friend room.
void openInviteDialog();

}  // namespace zjh
