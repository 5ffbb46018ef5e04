/*
 * Places small pictures through TextSlot and looks at where they land on the shared page textures
 * and at the pixels stored there. A live slot holds its place, and destroying the slot frees the
 * place for the next text. The page count is shared by the whole process, so the exact counts
 * below hold only while no slot lives elsewhere; these tests keep theirs in locals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/TextPages.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::vector<uint8_t> picture(int width, int height, uint8_t alpha) {
  std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < rgba.size(); i += 4)
    rgba[i] = 200, rgba[i + 1] = 100, rgba[i + 2] = 0, rgba[i + 3] = alpha;
  return rgba;
}

TEST(TextPages, TextsShareAPageEachInItsOwnPlaceWithAClearBorder) {
  TextSlot a = TextSlot::place(30, 12, picture(30, 12, 128));
  TextSlot b = TextSlot::place(30, 12, picture(30, 12, 255));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a.texture(), b.texture());
  EXPECT_TRUE(a.source().maxX() < b.source().minX() || b.source().maxX() < a.source().minX() ||
              a.source().maxY() < b.source().minY() || b.source().maxY() < a.source().minY());
  EXPECT_EQ(a.source().size, (Size{30, 12}));

  // Premultiplied where the text lies, clear around it, in the page's pixels until the back end copies them.
  const Texture& page = *a.texture();
  auto texel = [&](float x, float y) {
    return page.pixels()[(static_cast<std::size_t>(y) * page.width() + static_cast<std::size_t>(x)) * 4 + 0];
  };
  // Red comes out as (200 * 128 + 127) / 255 = 100, rounded down from 100.9.
  EXPECT_EQ(texel(a.source().minX(), a.source().minY()), (200 * 128 + 127) / 255);
  EXPECT_EQ(texel(a.source().minX() - 1, a.source().minY()), 0);
  // maxX is the first column past the text, so it already belongs to the border.
  EXPECT_EQ(texel(a.source().maxX(), a.source().minY()), 0);
}

TEST(TextPages, AFreedPlaceIsTakenAgainAndBigTextsKeepTheirOwn) {
  Rect first;
  {
    TextSlot slot = TextSlot::place(40, 16, picture(40, 16, 255));
    ASSERT_TRUE(slot);
    first = slot.source();
  }
  TextSlot again = TextSlot::place(40, 16, picture(40, 16, 255));
  // Holds only because the first slot was destroyed at the end of its block.
  EXPECT_EQ(again.source().origin, first.origin);

  EXPECT_FALSE(TextSlot::place(TextSlot::kMaxWidth + 1, 10, picture(TextSlot::kMaxWidth + 1, 10, 255)));
  // A 4 x 4 picture takes 64 bytes, so three are refused.
  EXPECT_FALSE(TextSlot::place(4, 4, std::vector<uint8_t>(3)));
}

TEST(TextPages, AFullPageOpensAnotherAndEmptyPagesGo) {
  std::vector<TextSlot> slots;
  // A page holds eight rows of the highest texts, four a row.
  const int height = TextSlot::kMaxHeight - 2, width = TextSlot::kMaxWidth - 2;
  // 4 * 8 = 32 fill the first page; the 33rd opens the second and is alone there.
  for (int i = 0; i < 33; ++i) slots.push_back(TextSlot::place(width, height, picture(width, height, 255)));
  EXPECT_NE(slots.front().texture(), slots.back().texture());
  EXPECT_EQ(TextSlot::pageCount(), 2u);
  slots.pop_back();
  EXPECT_EQ(TextSlot::pageCount(), 1u);
}

}  // namespace
}  // namespace engine
