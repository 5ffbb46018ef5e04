#include "services/ranks/FastEntry.h"

#include "core/Screens.h"
#include "core/model/RQ_RoomModel.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Json.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"

namespace ranks {
namespace {

enum GameKind : int { kZjh = 2, kPinPinLe = 3, kPaoDeKuai = 4, kNiuNiu = 5 };
enum RoomType : int { kZjhRoom = 0, kPinPinLeRoom = 6, kPaoDeKuaiRoom = 9, kNiuNiuRoom = 10 };
constexpr int kStandardZjhLabel = 1;
constexpr int kPinPinLeLabel = 5;
constexpr int kNoVenueChargeEvent = 10;

std::vector<int> idsOf(engine::JsonView list, std::optional<int> label = std::nullopt) {
  std::vector<int> ids;
  for (unsigned i = 0; i < list.size(); ++i) {
    engine::JsonView venue = list[static_cast<int>(i)];
    if (label && venue["label"].asInt() != *label) continue;
    ids.push_back(venue["id"].asInt());
  }
  return ids;
}

}  // namespace

std::optional<EntryList> entryListOf(int kind) {
  static const Json::Value none;
  const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(requests::kVenueList.code);
  const engine::JsonView data = slot ? engine::JsonView(slot->respValue)["data"] : engine::JsonView(none);
  switch (kind) {
    case kZjh: return EntryList{idsOf(data["venue_zjh"], kStandardZjhLabel), kZjhRoom};
    case kPinPinLe: return EntryList{idsOf(data["venues"], kPinPinLeLabel), kPinPinLeRoom};
    case kPaoDeKuai: return EntryList{idsOf(data["venue_pdk"]), kPaoDeKuaiRoom};
    case kNiuNiu: return EntryList{idsOf(data["venue_nn"]), kNiuNiuRoom};
    default: return std::nullopt;
  }
}

void fastEnterGame(int kind) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  if (std::optional<EntryList> list = entryListOf(kind)) {
    auto find = [model](int id) -> const RQ_RoomModel* {
      auto venue = model->venues.find(id);
      return venue == model->venues.end() ? nullptr : venue->second.get();
    };
    if (std::optional<int> venue = suitableVenue(list->venues, model->money, find)) {
      core::screens().openTableLoader(list->roomType, *venue);
      return;
    }
  }
  core::screens().offerCharge(kNoVenueChargeEvent, {});
}

}  // namespace ranks
