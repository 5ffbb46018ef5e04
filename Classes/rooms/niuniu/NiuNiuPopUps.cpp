#include "rooms/niuniu/NiuNiuPopUps.h"

#include <set>
#include <string>

#include "engine/base/Log.h"

// The menu, chat panel and player card are built with the rooms' shared dialogs; until then these open nothing
// and say so once.
namespace niuniu {
namespace {

void notYet(const char* what) {
  static std::set<std::string> told;
  if (told.insert(what).second) engine::logf("niuniu room: the %s is not in this build yet", what);
}

}  // namespace

void openRoomMenu(const RoomVariant&, engine::Callback<void(int)>) { notYet("room menu"); }
void openChatPanel(const RoomVariant&, engine::Node*, int) { notYet("chat panel"); }
void openPlayerCard(const RQ_PlayerModel&, int, int, engine::Node*) { notYet("player card"); }

void showBubble(engine::Node*, int, engine::Vec2, const std::string&) { notYet("chat bubble"); }
void showSeatFace(engine::Node*, int, engine::Vec2, int) { notYet("seat face"); }
void throwMagic(engine::Node*, engine::Vec2, engine::Vec2, int) { notYet("magic expression"); }

}  // namespace niuniu
