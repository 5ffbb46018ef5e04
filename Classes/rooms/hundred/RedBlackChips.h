#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// The red-black table's chips: the table information lists six values and the five chip buttons show either the
/// first five or, from the table's "betflag" of gold on, the last five. A chip is affordable by its value alone.
namespace hundred::red_black {

inline constexpr int kChipValues = 6;

/// 1 when the gold reaches the table's "betflag", else 0.
int chipOffset(int64_t gold, int64_t betFlag);
/// The values of the five buttons.
std::vector<int64_t> buttonChips(const std::vector<int64_t>& values, int offset);
/// The value of a button; none for one beyond the list, which leaves the current chip as it was.
std::optional<int64_t> buttonChip(const std::vector<int64_t>& values, int offset, int button);

}  // namespace hundred::red_black
