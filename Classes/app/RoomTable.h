#pragma once

namespace app {

/// Hands the table loader the room scenes of this build.
void registerRooms();

}  // namespace app
