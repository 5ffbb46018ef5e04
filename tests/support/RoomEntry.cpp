/*
 * Brings a player into a game room in two timed waits, one for the login and one for the room's
 * scene, and throws a Failure that names the room when either runs out.
 */
#include "tests/support/RoomEntry.h"

#include "core/model/RQ_ZJHModel.h"
#include "hall/login/LoginFlow.h"
#include "hall/login/RoomLogin.h"
#include "tests/support/Failure.h"
#include "tests/support/Player.h"

namespace harness {

void enterRoom(Player& player, int roomType, int venue, const std::function<bool(engine::Scene*)>& inRoom,
               const std::string& what) {
  constexpr double kLoginPatience = 10;
  constexpr double kEntryPatience = 10;
  if (inRoom(player.scene())) return;
  player.open("first-scene");
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  // A key and a uid may be present while the login chain still runs, so the table loader waits for
  // all three conditions.
  const bool loggedIn = player.harness().runUntil(
      [m] { return !m->skey.empty() && m->uid != 0 && !login::loginChainRunning(); }, kLoginPatience);
  if (!loggedIn) throw Failure(what + ": the login did not end within 10 s");
  login::openTableLoader(roomType, venue);
  if (!player.harness().runUntil([&] { return inRoom(player.scene()); }, kEntryPatience)) {
    throw Failure(what + ": no room scene 10 s after the table loader opened");
  }
  // The fade into the room and its first table information.
  player.run(1);
}

}  // namespace harness
