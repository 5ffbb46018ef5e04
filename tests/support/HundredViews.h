#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "rooms/hundred/HundredTable.h"
#include "tests/support/Registry.h"

class RQ_LhdAction;
class RQ_LhdPlayers;
class RQ_LhdTip;

namespace harness {

class Player;

/// The player logged in, as a room's views need him; the first scene's login when he is not.
void loggedInForViews(Player& player);
/// A new scene of this name holding the layout, with the sheets its views draw from loaded; the layout's root.
engine::Widget* viewsStage(engine::Scene*& scene, const char* name, const char* layout,
                           std::span<const char* const> sheets);
/// A rich seat's entry of a seat list.
Json::Value seatEntry(int seat, int uid, const char* name, int64_t money, int vip, int sex);

/// The dragon-tiger table's views on its layout, wired as the room wires them, over a scene of their own: what the
/// pictures of its views and dialogs stand on, and what the view tests drive.
struct DragonTigerViews {
  engine::Scene* scene = nullptr;
  engine::Widget* layout = nullptr;
  RQ_LhdAction* action = nullptr;
  RQ_LhdPlayers* players = nullptr;
  RQ_LhdTip* tip = nullptr;
};

/// Builds the views on the running scene's place; the model's own player as he is.
DragonTigerViews buildDragonTigerViews();
/// Fills the table as it stands in the middle of betting: five rich seats, the banker, totals and coins.
void seatDragonTigerTable(const DragonTigerViews& views);

/// The rows of the hundred-player views and dialogs that no room of the halls opens.
std::vector<ScreenEntry> hundredViewScreens();

/// Four chat lines of different senders and VIP levels, recorded in a room's table.
void fillChatLines(hundred::HundredTable& table);
/// A dialog over a stand-in table that `table` puts up.
ScreenEntry overTable(void (*table)(Player&), std::string name, std::function<void()> open,
                      std::function<bool(engine::Scene*)> showing);

}  // namespace harness
