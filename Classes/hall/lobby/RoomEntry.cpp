/*
 * Decides, without touching model or screen, whether a player may enter a venue and which one
 * quick start picks. The venue records come in through a pointer or a look-up function, and the
 * results go back as values for the caller to act on.
 */
#include "hall/lobby/RoomEntry.h"

namespace lobby {
namespace {

// Marks a venue without an upper limit; compared as a plain number, it would turn everyone away as
// too rich.
constexpr int kNoBound = -1;

/// The rich venue of a game, and the one below it where quick start seats its players.
struct RichVenue {
  int gameKind;
  int venue;
  int below;
};
constexpr RichVenue kRichVenues[] = {
    {GameKind::Zjh, 8, 7},
    {GameKind::NiuNiu, 4, 3},
    {GameKind::CrazyNiuNiu, 24, 22},
};

}  // namespace

std::optional<EntryRow> entryRowFor(int entryKind) {
  switch (entryKind) {
    case EntryKind::PinPinLe: return EntryRow{GameKind::PinPinLe, RoomType::PinPinLe};
    case EntryKind::PaoDeKuai: return EntryRow{GameKind::PaoDeKuai, RoomType::PaoDeKuai};
    case EntryKind::NiuNiu: return EntryRow{GameKind::NiuNiu, RoomType::NiuNiu};
    case EntryKind::CrazyNiuNiu: return EntryRow{GameKind::CrazyNiuNiu, RoomType::CrazyNiuNiu};
    default: return std::nullopt;
  }
}

// The order sets which refusal wins: closed comes before any question of gold. The minimum is
// inclusive and the maximum exclusive, so with 1,000 to 5,000 a player with 4,999 enters and one
// with 5,000 is too rich.
EntryStep entryStep(const RQ_RoomModel* venue, int64_t money) {
  if (!venue) return EntryStep::Missing;
  if (venue->status == kVenueClosed) return EntryStep::Closed;
  if (money < venue->minMoney) return EntryStep::TooPoor;
  if (venue->maxMoney != kNoBound && money >= venue->maxMoney) return EntryStep::TooRich;
  return EntryStep::Enter;
}

QuickStartPick quickStartPick(const std::vector<int>& venues, const VenueLookUp& lookUp, int64_t money) {
  QuickStartPick pick;
  std::optional<int> lowest;
  int highestAffordable = 0;
  for (int id : venues) {
    const RQ_RoomModel* venue = lookUp(id);
    if (!venue || venue->status != kVenueOpen) continue;
    // Taken before the affordability test, so it is known even when no venue fits.
    if (!lowest || venue->minMoney < *lowest) lowest = venue->minMoney;
    if (!affordable(*venue, money)) continue;
    // Of the affordable minimums 1,000 and 5,000 the second wins. On a tie the earlier id stays.
    if (!pick.venue || venue->minMoney > highestAffordable) {
      pick.venue = id;
      highestAffordable = venue->minMoney;
    }
  }
  pick.lowestMinimum = lowest.value_or(0);
  return pick;
}

// For example, NiuNiu venue 4 becomes 3, while venue 4 of another game stays 4.
int withoutRichVenue(int gameKind, int venueId) {
  for (const RichVenue& rich : kRichVenues) {
    if (gameKind == rich.gameKind && venueId == rich.venue) return rich.below;
  }
  return venueId;
}

int gameKindOfPage(int page, int current) {
  switch (page) {
    case 1: return GameKind::Zjh;
    case 2: return GameKind::PaoDeKuai;
    case 3: return GameKind::PinPinLe;
    case 4: return GameKind::NiuNiu;
    case 5: return GameKind::CrazyNiuNiu;
    default: return current;
  }
}

std::optional<int> quickStartRoomType(int gameKind) {
  switch (gameKind) {
    case GameKind::Zjh: return RoomType::Zjh;
    case GameKind::NiuNiu: return RoomType::NiuNiu;
    case GameKind::CrazyNiuNiu: return RoomType::CrazyNiuNiu;
    default: return std::nullopt;
  }
}

}  // namespace lobby
