#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "rooms/niuniu/NiuNiuFlow.h"

class RQ_PlayerModel;

/// The NiuNiu rooms' pop-ups that stand apart from the table: the sliding menu, the chat panel and the player card.
namespace niuniu {

/// The menu; its buttons report the room's action codes (26 leave, 50 settings, 2 switch table).
void openRoomMenu(const RoomVariant& variant, engine::Callback<void(int)> onCode);
/// The chat panel, added to the room at `z`.
void openChatPanel(const RoomVariant& variant, engine::Node* room, int z);
/// The player card of a seat, of the room kind given; effects it starts show on the tip node.
void openPlayerCard(const RQ_PlayerModel& seat, int seatId, int roomKind, engine::Node* tipNode);

/// On the effects panel: a chat bubble at a seat, a face bouncing on it, a magic expression thrown between two.
void showBubble(engine::Node* tipRoot, int pos, engine::Vec2 seat, const std::string& text);
void showSeatFace(engine::Node* tipRoot, int pos, engine::Vec2 seat, int faceId);
void throwMagic(engine::Node* tipRoot, engine::Vec2 from, engine::Vec2 to, int expressionId);

}  // namespace niuniu
