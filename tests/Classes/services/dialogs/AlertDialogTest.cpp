// The dialogs drawn in code, as a player sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "services/dialogs/RQ_AlertDialog.h"
#include "tests/Classes/services/ServicesFixture.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

using AlertDialog = ServiceWindows;

// Compares boxes in world coordinates, so the frame and its children can be measured against each
// other whatever their own positions and anchors are.
TEST_F(AlertDialog, TheQuitTextsStandApartInsideTheFrameAndAboveItsButtons) {
  player.open("dialog-quit");
  auto* dialog = kit::findOnScene<RQ_AlertDialog>(RQ_AlertDialog::kTag);
  ASSERT_NE(dialog, nullptr);
  engine::Node* frame = dialog->frame();
  ASSERT_NE(frame, nullptr);
  const engine::Rect inside = harness::worldBox(frame);
  // Starts at the frame's lower edge and rises to the top of the highest button. Texts must lie
  // strictly above that line.
  float buttonsTop = inside.minY();
  std::vector<engine::Rect> own;
  for (engine::Node* child : frame->getChildren()) {
    // Buttons set the lower limit; every other child of the frame counts as content, so a
    // decoration added to the frame would change the count expected below.
    if (dynamic_cast<MyButton*>(child)) {
      buttonsTop = std::max(buttonsTop, harness::worldBox(child).maxY());
    } else {
      own.push_back(harness::worldBox(child));
    }
  }
  ASSERT_EQ(own.size(), 4u);  // the gift, its two lines and the VIP note
  for (std::size_t i = 0; i < own.size(); ++i) {
    EXPECT_GE(own[i].minX(), inside.minX()) << i;
    EXPECT_LE(own[i].maxX(), inside.maxX()) << i;
    EXPECT_LE(own[i].maxY(), inside.maxY()) << i;
    EXPECT_GT(own[i].minY(), buttonsTop) << i;
    // Starting at i + 1 compares each pair once and never a box with itself.
    for (std::size_t j = i + 1; j < own.size(); ++j) EXPECT_FALSE(own[i].intersects(own[j])) << i << " " << j;
  }
  expectNothingMissing();
}

}  // namespace
}  // namespace test
