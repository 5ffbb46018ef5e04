#pragma once

#include <optional>
#include <vector>

#include "engine/base/Json.h"
#include "hall/lobby/HallVariant.h"

/// The ordered venue ids of each game, read from the `data` of the venue-list reply. The reply's order is the
/// order the pages and the quick start go through. Any member may be missing; its list is then empty.
namespace lobby {

std::vector<int> getRoomIDList(engine::JsonView data, ZjhListSource source);
/// The ZJH venues of the standard game (`label` 1).
std::vector<int> getStandardRoomIDList(engine::JsonView data, ZjhListSource source);
std::vector<int> getNiuNiuRoomIDList(engine::JsonView data);
std::vector<int> getFKNiuNiuRoomIDList(engine::JsonView data);
std::vector<int> getPaoDekuaiRoomIDList(engine::JsonView data);
/// The `venues` entries with `label` 5.
std::vector<int> getPinPinLeIdList(engine::JsonView data);
/// The `venues` entries with `label` 2; no screen shows them.
std::vector<int> getPropRoomIDList(engine::JsonView data);

/// The venues and room type that a quick entry or quick start of a game kind goes through; none for a kind
/// outside 2 to 6.
struct QuickEntryList {
  std::vector<int> venues;
  int roomType = 0;
};
std::optional<QuickEntryList> quickEntryList(int gameKind, engine::JsonView data, ZjhListSource zjhLists);

}  // namespace lobby
