/*
 * Maps the five chip buttons onto a window of the value list that starts at the offset, with 0 for
 * a button beyond the list.
 */
#include "rooms/hundred/RedBlackChips.h"

#include "rooms/hundred/RoomRules.h"

namespace hundred::red_black {

int chipOffset(int64_t gold, int64_t betFlag) { return gold >= betFlag ? 1 : 0; }

std::vector<int64_t> buttonChips(const std::vector<int64_t>& values, int offset) {
  std::vector<int64_t> shown;
  for (int button = 0; button < kRedBlack.chips; ++button)
    shown.push_back(buttonChip(values, offset, button).value_or(0));
  return shown;
}

std::optional<int64_t> buttonChip(const std::vector<int64_t>& values, int offset, int button) {
  // With six values and offset 1, button 4 reads entry 5, the last.
  const int entry = button + offset;
  if (button < 0 || entry >= static_cast<int>(values.size())) return std::nullopt;
  return values[static_cast<std::size_t>(entry)];
}

}  // namespace hundred::red_black
