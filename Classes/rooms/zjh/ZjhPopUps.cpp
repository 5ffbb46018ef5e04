#include "rooms/zjh/ZjhPopUps.h"

#include <set>
#include <string>

#include "engine/base/Log.h"

// The menu, chat panel, player card and invitation are built with their own dialogs; until then these open
// nothing and say so once.
namespace zjh {
namespace {

void notYet(const char* what) {
  static std::set<std::string> told;
  if (told.insert(what).second) engine::logf("zjh room: the %s is not in this build yet", what);
}

}  // namespace

void openRoomMenu(engine::Callback<void(int)>) { notYet("room menu"); }
void closeRoomMenu() {}
void openChatPanel(engine::Node*) { notYet("chat panel"); }
void openPlayerCard(const RQ_PlayerModel&, int, engine::Node*) { notYet("player card"); }
void openInviteDialog() { notYet("invitation dialog"); }

}  // namespace zjh
