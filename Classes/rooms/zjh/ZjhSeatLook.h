#pragma once

#include <string>

/// How a seat shows its player's name: cut to the seat's width.
namespace zjh {

/// The name as wide as five Chinese characters (six on the own seat), ".." when cut.
std::string seatName(const std::string& name, bool own);

}  // namespace zjh
