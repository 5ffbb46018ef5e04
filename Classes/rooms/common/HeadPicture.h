#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace rooms {

/// Puts the player's avatar (RQ_NetAvatar, `size` points) into a head widget, in place of the widget's own picture,
/// which stays as a transparent touch box.
void putAvatar(engine::Widget* head, int uid, const std::string& avatar, int sex, float size);

}  // namespace rooms
