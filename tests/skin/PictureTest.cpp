#include <gtest/gtest.h>

#include <cstdint>

#include "skin/builder/Picture.h"

namespace {

/// cairo's premultiplied ARGB of a pixel whose colour channels are at most its alpha.
uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// The builder stores its own rows (unfiltered) in place of cairo's: what it writes must still read back as drawn,
// for the opaque pictures written as RGB and for the others written as RGBA.
TEST(Pictures, EncodedPicturesReadBackAsDrawn) {
  for (bool translucent : {false, true}) {
    SCOPED_TRACE(translucent ? "translucent" : "opaque");
    skin::Picture picture{7, 5, {}};
    for (uint32_t y = 0; y < 5; ++y) {
      for (uint32_t x = 0; x < 7; ++x) {
        const uint32_t a = translucent ? 40 + 30 * x + 5 * y : 255;
        picture.pixels.push_back(argb(a, (x * 37 + y * 11) % (a + 1), (y * 53) % (a + 1), x * y % (a + 1)));
      }
    }
    const skin::Picture read = skin::decodePng(skin::encodePng(picture));
    EXPECT_EQ(read.width, 7);
    EXPECT_EQ(read.height, 5);
    EXPECT_EQ(read.pixels, picture.pixels);
  }
}

}  // namespace
