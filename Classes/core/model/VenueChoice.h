#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/model/RQ_RoomModel.h"
#include "engine/base/Json.h"

/// Which venue a player goes to: the venue ids of a list in the venue reply, and the venues his gold fits.

/// The `label` of a venue in the venue reply's lists, which a ZJH venue also keeps as its `kind`.
enum VenueLabel : int { kStandardLabel = 1, kPropLabel = 2, kFriendRoomLabel = 4, kPinPinLeLabel = 5 };

/// The ids of a venue list, in its order: all of them, or those with one `label`.
std::vector<int> venueIds(engine::JsonView list, std::optional<int> label = std::nullopt);

/// The gold is within the venue's bounds.
bool affordable(const RQ_RoomModel& venue, int64_t money);

using VenueLookUp = std::function<const RQ_RoomModel*(int id)>;

/// A player with too much gold goes to the first open venue that fits him, first also within its suggested
/// limit, then without it.
std::optional<int> quickEntryPick(const std::vector<int>& venues, const VenueLookUp& lookUp, int64_t money);
