#include "services/ranks/FastEntry.h"

#include <optional>
#include <vector>

#include "core/Screens.h"
#include "core/model/ChargeEvents.h"
#include "core/model/RQ_RoomModel.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/model/VenueChoice.h"
#include "engine/base/Json.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"

namespace ranks {
namespace {

struct EntryList {
  std::vector<int> venues;
  int roomType = 0;
};

/// The venue ids of a game kind (ZJH, PinPinLe, PaoDeKuai, NiuNiu) from the venue reply in its slot, in its order,
/// and the room type that the table loader takes for them; none for any other kind.
std::optional<EntryList> entryListOf(int kind) {
  static const Json::Value none;
  const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(requests::kVenueList.code);
  const engine::JsonView data = slot ? engine::JsonView(slot->respValue)["data"] : engine::JsonView(none);
  switch (kind) {
    case GameKind::Zjh: return EntryList{venueIds(data["venue_zjh"], kStandardLabel), RoomType::Zjh};
    case GameKind::PinPinLe: return EntryList{venueIds(data["venues"], kPinPinLeLabel), RoomType::PinPinLe};
    case GameKind::PaoDeKuai: return EntryList{venueIds(data["venue_pdk"]), RoomType::PaoDeKuai};
    case GameKind::NiuNiu: return EntryList{venueIds(data["venue_nn"]), RoomType::NiuNiu};
    default: return std::nullopt;
  }
}

}  // namespace

void fastEnterGame(int kind) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  if (std::optional<EntryList> list = entryListOf(kind)) {
    auto find = [model](int id) -> const RQ_RoomModel* {
      auto venue = model->venues.find(id);
      return venue == model->venues.end() ? nullptr : venue->second.get();
    };
    if (std::optional<int> venue = quickEntryPick(list->venues, find, model->money)) {
      core::screens().openTableLoader(list->roomType, *venue);
      return;
    }
  }
  core::screens().offerCharge(kChargeNoRoomFits, {});
}

}  // namespace ranks
