#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/RQ_RoomModel.h"
#include "core/model/RoomIds.h"
#include "core/model/VenueChoice.h"

/// The rules on the way from a hall into a room: a venue's state and bounds against the player's gold, the
/// quick entry of a player with too much gold, and the quick start's choice. Plain functions; the hall shows.
namespace lobby {

/// The second argument of `enterGame`.
namespace EntryKind {
enum : int { Zjh = 1, ZjhAlt = 2, Special = 3, PinPinLe = 4, PaoDeKuai = 5, NiuNiu = 6, CrazyNiuNiu = 7 };
}

/// The five venue entries differ only in these two numbers.
struct EntryRow {
  int quickEntryKind;  // for too much gold; 0 the game kind of the entry
  int roomType;
};
/// The row of an `enterGame` kind from 4 to 7 (the ZJH kinds use the game kind and room type 0).
std::optional<EntryRow> entryRowFor(int entryKind);

enum class EntryStep { Missing, Closed, TooPoor, TooRich, Enter };
/// What an entry into this venue does; a venue the model has no record of does nothing.
EntryStep entryStep(const RQ_RoomModel* venue, int64_t money);

struct QuickStartPick {
  std::optional<int> venue;  // the affordable open venue with the highest minimum
  int lowestMinimum = 0;     // of the open venues, 0 when none is open
};
QuickStartPick quickStartPick(const std::vector<int>& venues, const VenueLookUp& lookUp, int64_t money);

/// Quick start never picks the rich venue of a game; its players land one venue lower.
int withoutRichVenue(int gameKind, int venueId);

/// The game kind that a quick-start page stands for; another page leaves `current`.
int gameKindOfPage(int page, int current);

/// The room type that quick start opens for a game kind; none for the kinds it picks but does not open.
std::optional<int> quickStartRoomType(int gameKind);

}  // namespace lobby
