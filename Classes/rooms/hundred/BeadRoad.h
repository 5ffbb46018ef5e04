#pragma once

#include <cstddef>
#include <vector>

/// The bead plate of the trend windows: results in the order they are read, grouped into columns of equal values,
/// drawn six to a column from the top. A column longer than six turns right along the lowest free row of the next
/// column. Only the newest columns that the grid has room for are drawn.
namespace hundred {

inline constexpr int kBeadRows = 6;
/// A turned tail never runs past this column, however wide the grid.
inline constexpr int kLastTailColumn = 19;
inline constexpr int kNoBead = -1;

class BeadPlate {
 public:
  BeadPlate(const std::vector<int>& values, int columns);

  /// The value drawn at a bead, or `kNoBead`.
  int at(int column, int row) const;
  int columns() const { return columns_; }

 private:
  enum Mark : int { kFree = -2, kBlank = -3 };

  void drawColumn(int column, const std::vector<int>& values);
  static std::size_t index(int column, int row) {
    return static_cast<std::size_t>(column) * kBeadRows + static_cast<std::size_t>(row);
  }
  int& cell(int column, int row) { return cells_[index(column, row)]; }

  int columns_;
  std::vector<int> cells_;
};

/// Runs of equal values, oldest first.
std::vector<std::vector<int>> beadColumns(const std::vector<int>& values);

}  // namespace hundred
