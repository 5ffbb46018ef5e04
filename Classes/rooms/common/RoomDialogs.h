#pragma once

namespace rooms {

/// Closes at once the pop-ups that the common pieces opened over a room, the player card and the room menu. A room
/// runs it before its scene goes, so that nothing on the old table takes a touch while the next scene fades in.
void closeRoomDialogs();

}  // namespace rooms
