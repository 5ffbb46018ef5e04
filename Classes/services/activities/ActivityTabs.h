#pragma once

#include "engine/base/Json.h"

/// Which tab of the activity centre opens: by the list of the activity list reply, in tab order.
namespace activities {

/// The last entry marked `selected`, else `fallback`.
int selectedTab(engine::JsonView list, int fallback);
/// The last entry with the activity id; -1 when there is none.
int tabOfActivity(engine::JsonView list, int activityId);

}  // namespace activities
