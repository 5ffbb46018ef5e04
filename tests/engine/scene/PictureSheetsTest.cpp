#include <gtest/gtest.h>

#include "../render/Pictures.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"

namespace engine {
namespace {

using testing::missing;

// A resource root whose index puts two pictures on one sheet, held there at half their size; a third picture
// keeps its own file.
struct PictureSheets : ::testing::Test {
  PictureSheets() : root(FileUtils::shared().resourceRoot()) {
    pictures.solid("seats_P.png", 64, 64, {255, 255, 255, 255});
    pictures.file("seats.plist", R"({"texture": "seats_P.png", "scale": 0.5, "frames": {
        "badge.png": {"x": 0, "y": 0, "w": 20, "h": 30},
        "float.png": {"x": 20, "y": 0, "w": 40, "h": 10}}})");
    pictures.file(SpriteFrameCache::kPictureSheets,
                  R"({"sheets": {"seats.plist": ["badge.png", "float.png", "lost.png"]}})");
    pictures.solid("own.png", 12, 8, {0, 0, 255, 255});
    FileUtils::shared().setResourceRoot(pictures.path(""));
  }
  ~PictureSheets() override { FileUtils::shared().setResourceRoot(root); }

  std::size_t drawCalls(std::initializer_list<Node*> nodes) {
    Renderer list;
    list.begin({-2000, -2000, 4000, 4000});
    for (Node* node : nodes) node->visit(list, Affine::identity());
    return list.drawCalls();
  }

  std::string root;
  testing::Pictures pictures;
};

TEST_F(PictureSheets, PicturesByFileNameComeFromTheirSheetAtTheirOwnSize) {
  Sprite* badge = Sprite::create("badge.png");
  Sprite* flag = Sprite::create("float.png");
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(badge->getTexture(), flag->getTexture());
  EXPECT_EQ(badge->getSpriteFrame()->getName(), "badge.png");
  EXPECT_EQ(badge->getContentSize(), (Size{40, 60}));
  EXPECT_EQ(flag->getContentSize(), (Size{80, 20}));
  EXPECT_EQ(badge->getTextureRect(), Rect(0, 0, 20, 30));
  EXPECT_EQ(drawCalls({badge, flag}), 1u);

  // Swapping by file name, and by widget, finds the sheet as well.
  Sprite* own = Sprite::create("own.png");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->getContentSize(), (Size{12, 8}));
  EXPECT_NE(own->getTexture(), badge->getTexture());
  ASSERT_TRUE(own->setTexture("float.png"));
  EXPECT_EQ(own->getTexture(), badge->getTexture());
  EXPECT_EQ(own->getContentSize(), (Size{80, 20}));
  ASSERT_TRUE(own->setTexture("own.png"));
  EXPECT_EQ(own->getContentSize(), (Size{12, 8}));
  ImageView* image = ImageView::create("badge.png");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getContentSize(), (Size{40, 60}));
  EXPECT_EQ(drawCalls({badge, image}), 1u);

  // A cut of the texture keeps the scale: half the rectangle is half the picture.
  badge->setTextureRect({0, 0, 10, 30});
  EXPECT_EQ(badge->getContentSize(), (Size{20, 60}));
  EXPECT_FALSE(missing(Missing::Kind::File, "badge.png"));
}

TEST_F(PictureSheets, ASlicedSheetPictureKeepsItsCapsInPoints) {
  // badge.png is 40 x 60 points held in 20 x 30 texels; caps of 10 points each side are 5 texels.
  NineSlice* slice = NineSlice::create("badge.png", {10, 10, 20, 40});
  ASSERT_NE(slice, nullptr);
  EXPECT_EQ(slice->getOriginalSize(), (Size{40, 60}));
  slice->setPreferredSize({100, 60});
  slice->setAnchorPoint({0, 0});
  Renderer list;
  list.begin({0, 0, 1280, 720});
  slice->visit(list, Affine::identity());
  ASSERT_EQ(list.quads().size(), 9u);
  const Quad& corner = list.quads()[0];
  EXPECT_FLOAT_EQ(corner.corners[1].x - corner.corners[0].x, 10);
  EXPECT_FLOAT_EQ(list.quads()[1].corners[1].x - list.quads()[1].corners[0].x, 80);
  EXPECT_FLOAT_EQ((corner.corners[1].u - corner.corners[0].u) * 64, 5);
}

TEST_F(PictureSheets, WithoutTheSheetOrTheIndexPicturesComeFromTheirFiles) {
  // Listed but not on the sheet, and with no file either: missing as a file.
  EXPECT_EQ(Sprite::create("lost.png"), nullptr);
  EXPECT_TRUE(missing(Missing::Kind::File, "lost.png"));

  // Another root: its index is read again, and there it has none.
  std::filesystem::create_directories(pictures.path("other"));
  pictures.solid("other/badge.png", 6, 6, {255, 0, 0, 255});
  FileUtils::shared().setResourceRoot(pictures.path("other"));
  Sprite* badge = Sprite::create("badge.png");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->getContentSize(), (Size{6, 6}));
  EXPECT_EQ(badge->getSpriteFrame(), nullptr);

  // A broken index is logged once and leaves the files to be read.
  std::vector<std::string> log;
  setLogSink([&](std::string_view line) { log.emplace_back(line); });
  std::filesystem::create_directories(pictures.path("broken"));
  pictures.solid("broken/badge.png", 6, 6, {255, 0, 0, 255});
  pictures.file(std::string("broken/") + SpriteFrameCache::kPictureSheets,
                R"({"sheets": {"seats.plist": "badge.png"}})");
  FileUtils::shared().setResourceRoot(pictures.path("broken"));
  EXPECT_NE(Sprite::create("badge.png"), nullptr);
  EXPECT_NE(Sprite::create("badge.png"), nullptr);
  setLogSink({});
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("sheets.seats.plist"), std::string::npos) << log[0];
}

}  // namespace
}  // namespace engine
