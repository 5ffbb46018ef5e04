#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "rooms/common/ChatPanel.h"

class RQ_PlayerModel;

/// The ZJH room's pop-ups that stand apart from the table: the slide-down menu, the chat panel, the player card and
/// the friend-room invitation. Each opens over the running scene.
namespace zjh {

/// The chat panel, added to the room.
void openChatPanel(engine::Node* room);
/// The player card of a seat; effects it starts show on the tip node.
void openPlayerCard(const RQ_PlayerModel& seat, int seatId, engine::Node* tipNode);
/// The invitation of friends into the friend room.
void openInviteDialog();

/// The rows of the chat panel for this room.
rooms::ChatRules chatRules();

}  // namespace zjh

/// The ZJH room's chat panel.
struct RQ_ZjhRoomTalk {
  static rooms::ChatPanel* create() { return rooms::ChatPanel::create(zjh::chatRules()); }
};
