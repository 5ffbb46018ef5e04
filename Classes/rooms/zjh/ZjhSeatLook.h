#pragma once

#include <string>

#include "engine/ui/Widget.h"

/// How a seat shows its player: the head picture and the name cut to the seat's width.
namespace zjh {

/// Puts the player's head into `head` at `size` points, in place of the widget's own picture.
void showHead(engine::Widget* head, int uid, const std::string& avatar, int sex, float size);
/// The name as wide as five Chinese characters (six on the own seat), ".." when cut.
std::string seatName(const std::string& name, bool own);

}  // namespace zjh
