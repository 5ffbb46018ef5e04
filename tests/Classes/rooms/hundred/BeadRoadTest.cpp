/*
 * Checks how a list of results is laid out as a bead plate. Equal neighbours share a column, a
 * column that finds no free place below turns right, and only the newest columns are kept. The
 * helper prints the plate as text so that a whole layout can be compared at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "rooms/hundred/BeadRoad.h"

namespace hundred {
namespace {

/// The plate row by row from the top, a bead as its value and an empty place as a dot.
std::string picture(const BeadPlate& plate, int columns) {
  std::string text;
  for (int row = 0; row < kBeadRows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int bead = plate.at(column, row);
      text += bead == kNoBead ? '.' : static_cast<char>('0' + bead);
    }
    text += '\n';
  }
  return text;
}

// The eight ones fill column 0 and run along row 5 into columns 1 and 2. The zeros overwrite (1,
// 5), find (2, 5) taken, and so their seventh bead goes to (2, 4).
TEST(BeadRoad, LongColumnsTurnRightAlongTheLowestFreeRow) {
  const std::vector<int> eightThenSeven = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(picture(BeadPlate(eightThenSeven, 12), 4),
            "10..\n"
            "10..\n"
            "10..\n"
            "10..\n"
            "100.\n"
            "101.\n")
      << "the second column takes back its own row 5 and turns one row higher";
  EXPECT_EQ(picture(BeadPlate({0, 0, 0, 0, 0, 0, 0, 1}, 12), 3),
            "01.\n"
            "0..\n"
            "0..\n"
            "0..\n"
            "0..\n"
            "00.\n")
      << "the seventh bead goes right; the column after it is drawn over it only where it has beads";
}

TEST(BeadRoad, OnlyTheNewestColumnsAreDrawnAndTailsStayInTheGrid) {
  std::vector<int> alternating;
  for (int n = 0; n < 14; ++n) alternating.push_back(n % 2);
  const BeadPlate plate(alternating, 12);
  EXPECT_EQ(plate.at(0, 0), 0) << "columns 0 and 1 are dropped";
  EXPECT_EQ(plate.at(11, 0), 1);
  EXPECT_EQ(plate.at(12, 0), kNoBead);

  // Nineteen equal beads leave 13 for the tail, but the grid is 2 columns wide, so the tail is cut
  // at column 1.
  const BeadPlate last(std::vector<int>(11 + 8, 1), 2);
  EXPECT_EQ(last.at(1, 5), 1);
  EXPECT_EQ(picture(BeadPlate({}, 12), 2), "..\n..\n..\n..\n..\n..\n");
}

}  // namespace
}  // namespace hundred
