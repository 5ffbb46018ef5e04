/*
 * Lays a list of results out as a bead plate. `beadColumns` splits the list into runs, and the
 * constructor draws the newest runs from left to right, which matters because a long run reserves
 * cells in columns not yet drawn.
 */
#include "rooms/hundred/BeadRoad.h"

namespace hundred {

std::vector<std::vector<int>> beadColumns(const std::vector<int>& values) {
  std::vector<std::vector<int>> columns;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The test of `i` comes first, so `values[i - 1]` is not read for the first result; an empty
    // list gives no columns.
    if (i == 0 || values[i] != values[i - 1]) columns.emplace_back();
    columns.back().push_back(values[i]);
  }
  return columns;
}

BeadPlate::BeadPlate(const std::vector<int>& values, int columns)
    : columns_(columns), cells_(static_cast<std::size_t>(columns * kBeadRows), kFree) {
  std::vector<std::vector<int>> runs = beadColumns(values);
  const std::size_t kept = static_cast<std::size_t>(columns);
  // With 25 runs and 20 columns the first 5 are dropped, and run 5 lands in column 0.
  const std::size_t dropped = runs.size() > kept ? runs.size() - kept : 0;
  for (std::size_t c = dropped; c < runs.size(); ++c) drawColumn(static_cast<int>(c - dropped), runs[c]);
}

int BeadPlate::at(int column, int row) const {
  if (column < 0 || column >= columns_ || row < 0 || row >= kBeadRows) return kNoBead;
  const int value = cells_[index(column, row)];
  // Both marks are negative and read as no bead, so results themselves must be 0 or more.
  return value < 0 ? kNoBead : value;
}

void BeadPlate::drawColumn(int column, const std::vector<int>& values) {
  const int length = static_cast<int>(values.size());
  for (int row = 0; row < kBeadRows; ++row) {
    if (row < length) {
      // Cells below the run become blank only if still free, which keeps the tails that earlier
      // columns left there.
      cell(column, row) = values[static_cast<std::size_t>(row)];
    } else if (cell(column, row) == kFree) {
      cell(column, row) = kBlank;
    }
  }
  if (length <= kBeadRows || column + 1 >= columns_) return;
  int tailRow = -1;
  for (int row = kBeadRows - 1; row >= 0 && tailRow < 0; --row) {
    // The search goes upwards from the bottom, so a second tail settles above one already lying
    // there.
    if (cell(column + 1, row) == kFree) tailRow = row;
  }
  if (tailRow < 0) return;
  // A run of 8 in column 0 fills its six rows, then puts its last two values in columns 1 and 2 of
  // the tail row.
  for (int i = kBeadRows; i < length; ++i) {
    const int at = column + 1 + (i - kBeadRows);
    if (at > kLastTailColumn) break;
    if (at < columns_) cell(at, tailRow) = values[static_cast<std::size_t>(i)];
  }
}

}  // namespace hundred
