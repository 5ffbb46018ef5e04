/*
 * Picks the member of the venue-list reply, and where needed the label, that holds the venues of
 * one game, and leaves the reading to `venueIds`. `quickEntryList` builds on these getters and
 * pairs a list with its room type.
 */
#include "hall/lobby/VenueLists.h"

#include "core/model/VenueChoice.h"
#include "hall/lobby/RoomEntry.h"

namespace lobby {
namespace {

// Any source but `ZjhMember` reads `venues`, the array that also holds the PinPinLe and prop
// entries; there the label tells the games apart.
std::string_view zjhMember(ZjhListSource source) { return source == ZjhListSource::ZjhMember ? "venue_zjh" : "venues"; }

}  // namespace

std::vector<int> getRoomIDList(engine::JsonView data, ZjhListSource source) {
  return venueIds(data[zjhMember(source)]);
}
std::vector<int> getStandardRoomIDList(engine::JsonView data, ZjhListSource source) {
  return venueIds(data[zjhMember(source)], kStandardLabel);
}
std::vector<int> getNiuNiuRoomIDList(engine::JsonView data) { return venueIds(data["venue_nn"]); }
std::vector<int> getFKNiuNiuRoomIDList(engine::JsonView data) { return venueIds(data["venue_fknn"]); }
std::vector<int> getPaoDekuaiRoomIDList(engine::JsonView data) { return venueIds(data["venue_pdk"]); }
std::vector<int> getPinPinLeIdList(engine::JsonView data) { return venueIds(data["venues"], kPinPinLeLabel); }
std::vector<int> getPropRoomIDList(engine::JsonView data) { return venueIds(data["venues"], kPropLabel); }

// `zjhLists` matters for the ZJH kind alone. A known kind with no venues still returns its room
// type with an empty list, so callers must check the list as well as the optional.
std::optional<QuickEntryList> quickEntryList(int gameKind, engine::JsonView data, ZjhListSource zjhLists) {
  switch (gameKind) {
    case GameKind::Zjh: return QuickEntryList{getStandardRoomIDList(data, zjhLists), RoomType::Zjh};
    case GameKind::PinPinLe: return QuickEntryList{getPinPinLeIdList(data), RoomType::PinPinLe};
    case GameKind::PaoDeKuai: return QuickEntryList{getPaoDekuaiRoomIDList(data), RoomType::PaoDeKuai};
    case GameKind::NiuNiu: return QuickEntryList{getNiuNiuRoomIDList(data), RoomType::NiuNiu};
    case GameKind::CrazyNiuNiu: return QuickEntryList{getFKNiuNiuRoomIDList(data), RoomType::CrazyNiuNiu};
    default: return std::nullopt;
  }
}

}  // namespace lobby
