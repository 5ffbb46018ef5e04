#pragma once

#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace harness {

class Player;

/// Logs in if need be and opens the table loader for `roomType` and `venue`, until `inRoom` finds the room's
/// scene; then lets the fade and the first table information pass. `what` names the room in failures.
void enterRoom(Player& player, int roomType, int venue, const std::function<bool(engine::Scene*)>& inRoom,
               const std::string& what);

}  // namespace harness
