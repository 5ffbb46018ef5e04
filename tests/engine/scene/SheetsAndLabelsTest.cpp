/*
 * Takes pictures and texts from their source to the quads that are drawn: sheets into the frame
 * cache and on into sprites and nine-slices, strings into measured and rendered labels, a
 * percentage into a progress shape. The frame cache, the texture cache and the list of missing
 * things are shared by the process, so the order of loading, draining, sweeping and looking up
 * matters in the sheet tests. Frames swept as unused come back from their sheet when asked for,
 * while frames unloaded by name of their sheet do not. The label tests mostly compare a label, or
 * a second rendering, with what renderText gives for the same style, so they do not depend on
 * exact glyph sizes.
 */
#include <gtest/gtest.h>

#include <thread>

#include "../render/Pictures.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/render/TextPages.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"

namespace engine {
namespace {

using testing::missing;

// Gives a test one 64 x 32 picture and a sheet that cuts it into frames. The king touches the
// bottom edge exactly (0 + 32 = 32) and is still good, while torn.png would end at 60 + 20 = 80,
// past the width of 64. Several tests count frames or missing entries exactly, which works only if
// both start out empty.
struct Sheets : ::testing::Test {
  Sheets() {
    pictures.solid("cards_P.png", 64, 32, {255, 255, 255, 255});
    pictures.file("cards.plist", R"({"texture": "cards_P.png", "frames": {
        "ace.png": {"x": 0, "y": 0, "w": 20, "h": 30},
        "king.png": {"x": 20, "y": 0, "w": 24, "h": 32},
        "torn.png": {"x": 60, "y": 0, "w": 20, "h": 30}}})");
  }
  SpriteFrameCache& frames() { return *SpriteFrameCache::getInstance(); }
  testing::Pictures pictures;
};

TEST_F(Sheets, FramesLoadByNameAndSpritesTakeTheirSize) {
  ASSERT_TRUE(frames().addSpriteFramesWithFile(pictures.path("cards.plist")));
  EXPECT_TRUE(frames().hasFrame("ace.png"));
  EXPECT_FALSE(frames().hasFrame("torn.png"));  // reaches past the picture
  Sprite* king = Sprite::createWithSpriteFrameName("king.png");
  ASSERT_NE(king, nullptr);
  EXPECT_EQ(king->getContentSize(), (Size{24, 32}));
  EXPECT_EQ(king->getTextureRect(), Rect(20, 0, 24, 32));
  EXPECT_EQ(king->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
  // Swapping the frame also resizes the sprite, from the king's 24 x 32 to the ace's 20 x 30.
  EXPECT_TRUE(king->setSpriteFrame("ace.png"));
  EXPECT_EQ(king->getContentSize(), (Size{20, 30}));
  EXPECT_EQ(king->getSpriteFrame(), frames().findSpriteFrame("ace.png"));
}

TEST_F(Sheets, MissingFramesGiveNullAndAreRecorded) {
  frames().addSpriteFramesWithFile(pictures.path("cards.plist"));
  EXPECT_EQ(Sprite::createWithSpriteFrameName("joker.png"), nullptr);
  EXPECT_TRUE(missing(Missing::Kind::Frame, "joker.png"));
  Sprite* ace = Sprite::createWithSpriteFrameName("ace.png");
  // A swap that fails reports false and leaves the sprite as it was, which the size below
  // confirms.
  EXPECT_FALSE(ace->setSpriteFrame("joker.png"));
  EXPECT_FALSE(ace->setTexture(pictures.path("none.png")));
  EXPECT_EQ(ace->getContentSize(), (Size{20, 30}));
}

TEST_F(Sheets, BrokenSheetsAreRefusedWithOneLineNamingTheMember) {
  // A null member means that the one logged line need not name a member, as when the text is no
  // JSON object or the picture cannot be found.
  struct Case {
    const char* text;
    const char* member;
  };
  const Case cases[] = {
      {"", nullptr},
      {"{", nullptr},
      {"[]", nullptr},
      {R"({"frames": {}})", "texture"},
      {R"({"texture": 3, "frames": {}})", "texture"},
      {R"({"texture": "cards_P.png", "frames": {"a": 5}})", "frames.a"},
      {R"({"texture": "cards_P.png", "frames": {"b": {"x": "0", "y": 0, "w": 4, "h": 4}}})", "frames.b.x"},
      {R"({"texture": "gone.png", "frames": {}})", nullptr}};
  std::vector<std::string> log;
  // The sink writes into the local log, so it has to be taken out again before the log goes out of
  // scope.
  setLogSink([&](std::string_view line) { log.emplace_back(line); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    log.clear();
    // The cases share one file name, so a refused sheet must be read anew the next time and not be
    // remembered by its path.
    EXPECT_FALSE(frames().addSpriteFramesWithFile(pictures.file("broken.plist", c.text)));
    ASSERT_EQ(log.size(), 1u);
    if (c.member) EXPECT_NE(log[0].find(std::string("member ") + c.member + " is wrong"), std::string::npos) << log[0];
  }
  setLogSink({});
  EXPECT_EQ(frames().size(), 0u);
  // A sheet that is not there at all is recorded as a missing file, unlike one that is there but
  // broken.
  EXPECT_FALSE(frames().addSpriteFramesWithFile(pictures.path("absent.plist")));
  EXPECT_TRUE(missing(Missing::Kind::File, pictures.path("absent.plist")));
}

TEST_F(Sheets, UnloadingASheetSparesFramesALaterSheetReplaced) {
  pictures.file("more.plist", R"({"texture": "cards_P.png", "frames": {"ace.png": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
  frames().addSpriteFramesWithFile(pictures.path("cards.plist"));
  frames().addSpriteFramesWithFile(pictures.path("more.plist"));
  // The later sheet wins a name both have: 8 x 8 instead of 20 x 30.
  EXPECT_EQ(frames().findSpriteFrame("ace.png")->getRect().size, (Size{8, 8}));
  // The ace came from cards.plist first but now belongs to more.plist, so unloading cards.plist
  // takes away the king and leaves the ace.
  frames().removeSpriteFramesFromFile(pictures.path("cards.plist"));
  EXPECT_FALSE(frames().hasFrame("king.png"));
  EXPECT_TRUE(frames().hasFrame("ace.png"));
}

TEST_F(Sheets, UnusedFramesGoWithTheirPictureAndComeBackWhenAskedFor) {
  TextureCache* textures = TextureCache::getInstance();
  const std::string picture = pictures.path("cards_P.png");
  frames().addSpriteFramesWithFile(pictures.path("cards.plist"));
  // Held by a reference of the test's own, since the drain below drops what the autorelease pool
  // holds. After it the king's frame is in use through this sprite and the ace's is not.
  RefPtr<Sprite> shown = Sprite::createWithSpriteFrameName("king.png");
  AutoreleasePool::drain();

  // Frames are swept before textures: a frame refers to its picture, so the picture can count as
  // unused only once its frames are gone. Here the king still holds it.
  frames().removeUnusedSpriteFrames();
  textures->removeUnusedTextures();
  EXPECT_EQ(frames().size(), 1u);  // the king, shown
  EXPECT_NE(textures->getTextureForKey(picture), nullptr);
  EXPECT_EQ(frames().findSpriteFrame("king.png"), shown->getSpriteFrame());
  Sprite* ace = Sprite::createWithSpriteFrameName("ace.png");  // put back beside the king, on the same picture
  ASSERT_NE(ace, nullptr);
  EXPECT_EQ(ace->getTextureRect(), Rect(0, 0, 20, 30));
  EXPECT_EQ(ace->getTexture(), shown->getTexture());
  // Reading the sheet again for the ace must not replace the king's frame, or the cache and the
  // sprite on show would hold two different ones.
  EXPECT_EQ(frames().findSpriteFrame("king.png"), shown->getSpriteFrame());

  // With the last reference gone and the pool drained, the same two sweeps now clear both caches.
  shown = RefPtr<Sprite>();
  AutoreleasePool::drain();
  frames().removeUnusedSpriteFrames();
  textures->removeUnusedTextures();
  EXPECT_EQ(frames().size(), 0u);
  EXPECT_EQ(textures->getTextureForKey(picture), nullptr);
  ASSERT_NE(Sprite::createWithSpriteFrameName("king.png"), nullptr);  // the picture is read again
  EXPECT_NE(textures->getTextureForKey(picture), nullptr);
  // Frames that were dropped and read back do not count as missing on the way.
  EXPECT_TRUE(Missing::entries().empty());
}

TEST_F(Sheets, FramesComeBackFromTheirOwnSheetAndPictureOnly) {
  pictures.solid("other.png", 16, 16, {0, 0, 255, 255});
  pictures.file("more.plist", R"({"texture": "cards_P.png", "frames": {"ace.png": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
  frames().addSpriteFramesWithFile(pictures.path("cards.plist"));
  // The second argument overrides the picture named in the sheet, so this ace lies on other.png
  // although more.plist names cards_P.png.
  frames().addSpriteFramesWithFile(pictures.path("more.plist"), pictures.path("other.png"));
  frames().removeUnusedSpriteFrames();
  // The king's sheet is read again, but its ace stays the later sheet's, on the picture given for that one.
  ASSERT_TRUE(frames().hasFrame("king.png"));
  ASSERT_TRUE(frames().hasFrame("ace.png"));
  // cards.plist has an ace of its own, 20 x 30 on cards_P.png. Finding 8 x 8 on other.png shows
  // that reading that sheet again did not put the old one over it.
  EXPECT_EQ(frames().findSpriteFrame("ace.png")->getRect().size, (Size{8, 8}));
  EXPECT_EQ(frames().findSpriteFrame("ace.png")->getTexture()->path(), pictures.path("other.png"));
  // Frames unloaded on purpose stay away.
  frames().removeSpriteFramesFromFile(pictures.path("cards.plist"));
  EXPECT_FALSE(frames().hasFrame("king.png"));
  frames().removeSpriteFrames();
  EXPECT_FALSE(frames().hasFrame("ace.png"));
}

TEST_F(Sheets, ALayoutsPicturesToDecodeAheadHoldTheSheetsOfItsDroppedFrames) {
  frames().addSpriteFramesWithFile(pictures.path("cards.plist"));
  // Drained before the sweep, so that references still waiting in the pool cannot keep the frames
  // in use.
  AutoreleasePool::drain();
  frames().removeUnusedSpriteFrames();
  const std::string own = pictures.solid("own.png", 4, 4, {0, 0, 255, 255});
  const std::string layout = pictures.file("layout.json", R"({"layout": 1, "size": [100, 100], "root": {"type":
      "Panel", "w": 100, "h": 100, "children": [{"type": "Image", "image": ")" +
                                                              own + R"("}, {"type": "Image", "frame": true,
      "image": "king.png"}]}})");
  // The plain image gives its own file. The framed one gives the picture of the sheet its frame
  // was dropped from, since that has to be decoded again before the king can be shown.
  EXPECT_EQ(LayoutReader::pictureFiles(layout), (std::vector<std::string>{own, pictures.path("cards_P.png")}));
  // Loaded frames take nothing more.
  frames().addSpriteFramesWithFile(pictures.path("cards.plist"));
  EXPECT_EQ(LayoutReader::pictureFiles(layout), std::vector<std::string>{own});
}

TEST_F(Sheets, SheetsLoadedTogetherGiveWhatTheyGiveOneByOne) {
  pictures.solid("chips.png", 32, 16, {255, 0, 0, 255});
  pictures.file("chips.plist",
                R"({"texture": "unused.png", "frames": {"chip.png": {"x": 0, "y": 0, "w": 16, "h": 16}}})");
  pictures.file("lost.plist", R"({"texture": "lost.png", "frames": {"lost.png": {"x": 0, "y": 0, "w": 4, "h": 4}}})");
  // Four different outcomes in one call: a sheet with the picture it names, one whose picture is
  // overridden, one whose picture does not exist, and one that does not exist itself. The last two
  // must not hold up the others.
  const SpriteFrameCache::SheetFile sheets[] = {{pictures.path("cards.plist"), ""},
                                                {pictures.path("chips.plist"), pictures.path("chips.png")},
                                                {pictures.path("lost.plist"), ""},
                                                {pictures.path("absent.plist"), ""}};
  frames().addSpriteFramesWithFiles(sheets);
  // The ace, the king and the chip; torn.png is left out here as well.
  EXPECT_EQ(frames().size(), 3u);
  EXPECT_EQ(frames().findSpriteFrame("chip.png")->getTexture()->path(), pictures.path("chips.png"));
  EXPECT_EQ(frames().findSpriteFrame("king.png")->getTexture()->path(), pictures.path("cards_P.png"));
  EXPECT_TRUE(missing(Missing::Kind::File, pictures.path("lost.png")));
  EXPECT_TRUE(missing(Missing::Kind::File, pictures.path("absent.plist")));
  // Just lost.png and absent.plist. The overridden unused.png does not exist either, but it is not
  // asked for and so not recorded.
  EXPECT_EQ(Missing::entries().size(), 2u);
}

TEST_F(Sheets, ADroppedFrameWhosePictureWentAwayIsMissingOnlyToWhoeverNeedsIt) {
  frames().addSpriteFramesWithFile(pictures.path("cards.plist"));
  AutoreleasePool::drain();
  frames().removeUnusedSpriteFrames();
  // The decoded picture has to leave memory too, or the frame could still be cut from it after the
  // file is deleted.
  TextureCache::getInstance()->removeUnusedTextures();
  std::filesystem::remove(pictures.path("cards_P.png"));
  EXPECT_FALSE(frames().hasFrame("ace.png"));  // asked, as effects do before they play
  EXPECT_TRUE(Missing::entries().empty());
  // Creating a sprite needs the frame, so this records what the question above left unrecorded.
  EXPECT_EQ(Sprite::createWithSpriteFrameName("ace.png"), nullptr);
  EXPECT_TRUE(missing(Missing::Kind::File, pictures.path("cards_P.png")));  // what went, and what it took away
  EXPECT_TRUE(missing(Missing::Kind::Frame, "ace.png"));
  // Back in place, the frame comes back too.
  pictures.solid("cards_P.png", 64, 32, {255, 255, 255, 255});
  TextureCache::getInstance()->removeUnusedTextures();
  EXPECT_TRUE(frames().hasFrame("ace.png"));
}

TEST_F(Sheets, NineSliceSwapsItsFrameKeepingItsSize) {
  frames().addSpriteFramesWithFile(pictures.path("cards.plist"));
  NineSlice* slice = NineSlice::create("ace.png", {9, 14, 1, 1});
  ASSERT_NE(slice, nullptr);
  // Set before the swap: the size asked for must outlast a new frame whose own size differs, 24 x
  // 32 against 20 x 30.
  slice->setPreferredSize({200, 80});
  ASSERT_TRUE(slice->setSpriteFrame("king.png"));
  EXPECT_EQ(slice->getContentSize(), (Size{200, 80}));
  EXPECT_FALSE(slice->setSpriteFrame("joker.png"));
  // A name that is no frame is tried as a file, so it is recorded as a missing file and not as a
  // missing frame.
  EXPECT_EQ(NineSlice::create("nothing.png"), nullptr);
  EXPECT_TRUE(missing(Missing::Kind::File, "nothing.png"));
}

TEST_F(Sheets, NineSliceCornersAreUnscaledInTheQuadList) {
  Texture* texture = TextureCache::getInstance()->addImage(pictures.solid("panel.png", 60, 90, {9, 9, 9, 255}));
  // The centre is given from the top left of the picture: 20 columns lie to its left and 60 - 21 =
  // 39 to its right.
  NineSlice* slice = NineSlice::createWithTexture(texture, {20, 40, 1, 1});  // a 1 x 1 centre
  slice->setPreferredSize({500, 300});
  slice->setAnchorPoint({0, 0});
  Renderer list;
  list.begin({0, 0, 1280, 720});
  slice->visit(list, Affine::identity());
  ASSERT_EQ(list.quads().size(), 9u);
  // Corner 1 lies beside corner 0 and corner 2 above it, so these two differences give the drawn
  // size.
  const auto width = [](const Quad& q) { return q.corners[1].x - q.corners[0].x; };
  const auto height = [](const Quad& q) { return q.corners[2].y - q.corners[0].y; };
  // Rows from the bottom: the bottom caps are 90 - 41 = 49 high, the top ones 40; columns 20, 441, 39.
  EXPECT_FLOAT_EQ(width(list.quads()[0]), 20);
  EXPECT_FLOAT_EQ(height(list.quads()[0]), 49);
  // Quad 4 is the centre and takes the width the caps leave: 500 - 20 - 39 = 441. Quad 0 is the
  // bottom left corner and quad 8 the top right one.
  EXPECT_FLOAT_EQ(width(list.quads()[4]), 441);
  EXPECT_FLOAT_EQ(width(list.quads()[8]), 39);
  EXPECT_FLOAT_EQ(height(list.quads()[8]), 40);
}

TEST(Labels, MeasureChineseTextTruly) {
  Label* guest = Label::createWithSystemFont("游客10086", "Arial", 30);
  Label* digits = Label::createWithSystemFont("10086", "Arial", 30);
  const Size g = guest->getContentSize(), d = digits->getContentSize();
  EXPECT_GT(g.width, d.width + 40);  // two ideographs are about a font size wide each
  EXPECT_GT(g.width, 90);
  EXPECT_LT(g.width, 200);
  EXPECT_GT(g.height, 30);
  EXPECT_LT(g.height, 60);
  // The height of a line comes from the font and its size, not from the glyphs in the text.
  EXPECT_EQ(g.height, d.height);
}

TEST(Labels, EveryFontNameButSmileySansIsTheSameCjkFont) {
  const float width = Label::createWithSystemFont("正在加载", "Arial", 28)->getContentSize().width;
  for (const char* name : {"Aial", "Thonburi", "微软雅黑", "", "no such font"}) {
    // Compared exactly, not within a tolerance: the same font at the same size gives the same
    // width to the last bit.
    EXPECT_EQ(Label::createWithSystemFont("正在加载", name, 28)->getContentSize().width, width) << name;
  }
  EXPECT_NE(Label::createWithSystemFont("正在加载", "Smiley Sans", 28)->getContentSize().width, width);
}

TEST(Labels, ASizeComesOutTheSameAfterTextsOfOtherSizes) {
  TextStyle style;
  style.fontSize = 24;
  style.outline = 2;
  const RenderedText first = renderText("金币 12345", style);
  // The sizes go up and down and use another text, so whatever they leave behind in the font is
  // there when the first text is set again.
  for (float size : {40.f, 13.f, 24.4f, 60.f}) {
    style.fontSize = size;
    EXPECT_FALSE(renderText("欢迎光临", style).rgba.empty()) << size;
  }
  style.fontSize = 24;
  const RenderedText again = renderText("金币 12345", style);
  ASSERT_FALSE(first.rgba.empty());
  EXPECT_EQ(again.width, first.width);
  EXPECT_EQ(again.height, first.height);
  EXPECT_EQ(again.size, first.size);
  EXPECT_TRUE(again.rgba == first.rgba);
}

// One face serves every size, and a text's lines are kept by its font: the same text at another size is laid out anew.
TEST(Labels, TheSameTextAtAnotherSizeIsLaidOutAtThatSize) {
  TextStyle small, large;
  small.fontSize = 20;
  large.fontSize = 40;
  // A height of 0 leaves the height open and only the width binds. Eight ideographs take about 8 *
  // 20 = 160 at the small size and fit in 240; at the large one they take about 320 and need a
  // second line.
  small.dimensions = large.dimensions = {240, 0};
  const char* text = "欢迎来到游戏大厅";
  const RenderedText first = measureText(text, small);
  const RenderedText second = measureText(text, large);
  ASSERT_GT(first.size.height, 0);
  EXPECT_EQ(first.lines, 1);
  EXPECT_EQ(second.lines, 2);
  // Without a width to wrap at, both texts stay on one line and their widths can be compared.
  // Twice the size gives about twice the width, with some room for rounding.
  small.dimensions = large.dimensions = {};
  const float narrow = measureText(text, small).size.width;
  const float wide = measureText(text, large).size.width;
  EXPECT_GT(wide, narrow * 1.8f);
  EXPECT_LT(wide, narrow * 2.2f);
}

// A screen's texts pass over glyphs all over the font file, and a text is measured long before it is drawn: what is
// read and laid out for the ones between must not leak into it.
TEST(Labels, ATextComesOutTheSameAfterHundredsOfOthersAndWrapsAtTheWidthItIsDrawnAt) {
  TextStyle wide, narrow;
  wide.fontSize = narrow.fontSize = 26;
  wide.dimensions = {400, 0};
  narrow.dimensions = {120, 0};
  const char* text = "开牌时间内，黑红梅方分别与庄家比牌，按牌大的一方赔率进行输赢结算。";
  // Measured at 400 first and then drawn at 120: line breaks kept from the measuring must not be
  // used for the narrower drawing.
  const RenderedText measured = measureText(text, wide);
  const RenderedText first = renderText(text, narrow);
  ASSERT_FALSE(first.rgba.empty());
  EXPECT_GT(first.lines, measured.lines);
  EXPECT_EQ(first.width, 120);
  // Some 2,000 ideographs from across the font, sixty a text.
  for (char32_t start = 0x4E00; start < 0x9F00; start += 600) {
    std::string others;
    for (char32_t code = start; code < start + 600; code += 10) {
      // UTF-8 in three bytes, which suits the whole range used here. 0x4E00 becomes E4 B8 80: the
      // top four bits, the middle six and the low six.
      others += static_cast<char>(0xE0 | (code >> 12));
      others += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      others += static_cast<char>(0x80 | (code & 0x3F));
    }
    // Sixty ideographs at 26 are about 1560 wide, far more than the 400 allowed, so they must
    // wrap.
    EXPECT_GT(renderText(others, wide).lines, 1);
  }
  const RenderedText again = renderText(text, narrow);
  EXPECT_EQ(again.lines, first.lines);
  EXPECT_EQ(again.size, first.size);
  EXPECT_TRUE(again.rgba == first.rgba);
}

// The first scene opens the font on a worker while the window opens; other texts may be set meanwhile.
TEST(Labels, TextsSetOnTwoThreadsAtOnceComeOutAsOnOne) {
  TextStyle small, large;
  small.fontSize = 20;
  large.fontSize = 40;
  large.outline = 2;
  // Both texts are set once on this thread first, to have something to compare with before the two
  // threads overlap.
  const RenderedText smallAlone = renderText("金币 12345", small);
  const RenderedText largeAlone = renderText("欢迎光临", large);
  ASSERT_FALSE(smallAlone.rgba.empty());
  // One counter for each thread, so that neither writes what the other uses. The worker's is read
  // after join, which makes its last writes visible here.
  int wrongOnWorker = 0, wrongHere = 0;
  std::thread worker([&] {
    for (int i = 0; i < 50; ++i) wrongOnWorker += renderText("欢迎光临", large).rgba != largeAlone.rgba;
  });
  for (int i = 0; i < 50; ++i) wrongHere += measureText("金币 12345", small).size != smallAlone.size;
  for (int i = 0; i < 50; ++i) wrongHere += renderText("金币 12345", small).rgba != smallAlone.rgba;
  worker.join();
  EXPECT_EQ(wrongOnWorker, 0);
  EXPECT_EQ(wrongHere, 0);
}

TEST(Labels, ASystemFontTextIsDrawnIntoPixelsOnlyWhenFirstDrawnYetMeasuresRightBefore) {
  // Pages may already be open from elsewhere, so the test compares with this count and not with
  // zero.
  const std::size_t pages = TextSlot::pageCount();
  RefPtr<Label> label = Label::createWithSystemFont("欢迎来到游戏大厅", "Arial", 24);
  label->setDimensions(120, 0);
  label->setHorizontalAlignment(HAlign::Center);
  label->setVerticalAlignment(VAlign::Center);
  EXPECT_EQ(TextSlot::pageCount(), pages);  // set up in four steps, nothing drawn yet

  // The same settings as the label's. renderText returns the pixels to the caller, so the label's
  // size and line count can be checked before the label itself is drawn.
  TextStyle style;
  style.fontSize = 24;
  style.dimensions = {120, 0};
  style.hAlign = HAlign::Center;
  style.vAlign = VAlign::Center;
  const RenderedText drawn = renderText("欢迎来到游戏大厅", style);
  ASSERT_FALSE(drawn.rgba.empty());
  EXPECT_EQ(label->getContentSize(), drawn.size);
  EXPECT_EQ(label->getLineCount(), drawn.lines);
  EXPECT_GT(drawn.lines, 1);

  Renderer list;
  list.begin(Rect(-1000, -1000, 2000, 2000));
  label->draw(list, Affine::identity());
  ASSERT_EQ(list.quads().size(), 1u);
  ASSERT_EQ(list.commands().size(), 1u);
  // Drawn now, onto a shared page.
  const Texture* page = list.commands()[0].texture;
  ASSERT_NE(page, nullptr);
  // As wide as a shared page, where a texture of the label's own would have the width of the text.
  EXPECT_EQ(page->width(), TextSlot::kPageSize);
  const Quad& quad = list.quads()[0];
  // Drawn with the identity transform, so one pixel of the text covers one unit of the quad.
  EXPECT_FLOAT_EQ(quad.corners[1].x - quad.corners[0].x, static_cast<float>(drawn.width));
  EXPECT_FLOAT_EQ(quad.corners[2].y - quad.corners[0].y, static_cast<float>(drawn.height));
}

TEST(Labels, ALabelDrawnAgainAfterANewTextShowsTheNewText) {
  RefPtr<Label> label = Label::createWithSystemFont("金币", "Arial", 24);
  const auto drawnSize = [&] {
    Renderer list;
    list.begin(Rect(-1000, -1000, 2000, 2000));
    label->draw(list, Affine::identity());
    // ASSERT_EQ cannot be used in a function that returns a value, so the empty list is caught by
    // hand on the next line.
    EXPECT_EQ(list.quads().size(), 1u);
    if (list.quads().empty()) return Size{};
    const Quad& quad = list.quads()[0];
    return Size{quad.corners[1].x - quad.corners[0].x, quad.corners[2].y - quad.corners[0].y};
  };
  TextStyle style;
  style.fontSize = 24;
  const RenderedText before = renderText("金币", style);
  // This first drawing has to come before setString: it gives the label a drawn picture that would
  // be out of date after the change.
  EXPECT_EQ(drawnSize(), (Size{static_cast<float>(before.width), static_cast<float>(before.height)}));
  label->setString("欢迎来到游戏大厅 12345");
  const RenderedText after = renderText("欢迎来到游戏大厅 12345", style);
  // Makes sure that the two texts differ in width; otherwise an old picture could pass for the new
  // one.
  ASSERT_GT(after.width, before.width);
  EXPECT_EQ(drawnSize(), (Size{static_cast<float>(after.width), static_cast<float>(after.height)}));
}

TEST(Labels, FixedWidthWrapsAndTheHeightFollows) {
  // The width is fixed at 200 and the height left open, and the text set later has to follow both.
  Label* label = Label::createWithSystemFont("", "Arial", 26, {200, 0});
  const float oneLine = Label::createWithSystemFont("牌", "Arial", 26)->getContentSize().height;
  label->setString("抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。");
  EXPECT_EQ(label->getContentSize().width, 200);
  EXPECT_GT(label->getLineCount(), 2);
  // The height is the line count times the height of a one-line label, with nothing added between
  // lines.
  EXPECT_FLOAT_EQ(label->getContentSize().height, oneLine * label->getLineCount());
  // With both dimensions given, the box keeps them whatever the text needs.
  label->setDimensions(300, 100);
  EXPECT_EQ(label->getContentSize(), (Size{300, 100}));
}

TEST(Labels, WordsWrapAtSpaces) {
  Label* label = Label::createWithSystemFont("alpha beta gamma delta", "Arial", 20, {130, 0});
  EXPECT_GE(label->getLineCount(), 2);
  Label* word = Label::createWithSystemFont("alpha", "Arial", 20);
  // One word fits in 130, so the longer text can be wrapped at its spaces without breaking inside
  // this word.
  EXPECT_LE(word->getContentSize().width, 130);
}

TEST(Labels, CharMapAndBitmapFontsLayOutTheirGlyphs) {
  testing::Pictures pictures;
  const std::string digits = pictures.solid("digits.png", 500, 59, {255, 255, 255, 255});
  // The picture holds 500 / 50 = 10 cells, for the characters '0' to '9' in order.
  Label* number = Label::createWithCharMap(digits, 50, 59, '0');
  ASSERT_NE(number, nullptr);
  number->setString("0000001000");
  // Ten characters of 50 each make 500, and the height is that of one cell.
  EXPECT_EQ(number->getContentSize(), (Size{500, 59}));
  EXPECT_EQ(Label::createWithCharMap(pictures.path("gone.png"), 50, 59, '0'), nullptr);

  pictures.solid("gold.png", 64, 64, {255, 255, 255, 255});
  // Glyphs are keyed by code point: 49 is '1' and 19975 is '万'. The last number of a glyph is how
  // far it moves the pen.
  pictures.file("gold.fnt", R"({"texture": "gold.png", "lineHeight": 40, "base": 32, "glyphs": {
      "49": [0, 0, 20, 30, 0, 5, 22], "19975": [20, 0, 30, 30, 1, 5, 32]}})");
  Label* money = Label::createWithBMFont(pictures.path("gold.fnt"), "11万");
  ASSERT_NE(money, nullptr);
  // 22 + 22 + 32 = 76 wide, and as high as one line, although the glyphs themselves are just 30
  // high.
  EXPECT_EQ(money->getContentSize(), (Size{76, 40}));
  money->setString("1\n1");
  // Two lines of 40 make 80, and the width is that of the widest line, 22.
  EXPECT_EQ(money->getContentSize(), (Size{22, 80}));
  // A font that cannot be read leaves the label with the one it had.
  EXPECT_FALSE(money->setBMFontFilePath(pictures.path("missing.fnt")));
  EXPECT_EQ(money->getBMFontFilePath(), pictures.path("gold.fnt"));
  // The first lacks its line height and glyphs. The second has one good glyph and one with a
  // string for a number, and that is enough to refuse the whole font.
  for (const char* bad : {R"({"texture": "gold.png"})", R"({"texture": "gold.png", "lineHeight": 40, "glyphs": {
                              "49": [0, 0, 20, 30, 0, 5, 22], "50": [0, 0, 20, "30", 0, 5, 22]}})"}) {
    EXPECT_EQ(Label::createWithBMFont(pictures.file("bad.fnt", bad), "1"), nullptr) << bad;
  }
}

TEST(Progress, RadialSweepCoversTheShareOfTheBox) {
  testing::Pictures pictures;
  ProgressTimer* timer =
      ProgressTimer::create(Sprite::create(pictures.solid("ring.png", 100, 100, {255, 255, 255, 255})));
  timer->setAnchorPoint({0, 0});
  // Uses a new list for each share, so the quads of an earlier one are not added to the sum.
  const auto area = [&](float percent) {
    timer->setPercentage(percent);
    Renderer list;
    list.begin({0, 0, 1280, 720});
    timer->visit(list, Affine::identity());
    float sum = 0;
    for (const Quad& q : list.quads()) {
      // The quad's two triangles, as the index buffer draws them; a triangle's second one is empty.
      const auto half = [](const Vertex& a, const Vertex& b, const Vertex& c) {
        // Half the cross product of two sides; the absolute value makes the winding of the
        // triangle irrelevant.
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
      };
      sum += half(q.corners[0], q.corners[1], q.corners[2]) + half(q.corners[2], q.corners[1], q.corners[3]);
    }
    return sum;
  };
  // The box is 100 x 100, so one percent is 100 units of area and a quarter is 2500.
  EXPECT_NEAR(area(25), 2500, 1);
  EXPECT_NEAR(area(50), 5000, 1);
  EXPECT_NEAR(area(100), 10000, 1);
  EXPECT_EQ(area(0), 0);
  timer->setType(ProgressTimer::Type::Bar);
  timer->setMidpoint({0, 0.5f});
  // Only the width follows the percentage: 30 of 100 at the full height of 100 gives 3000.
  timer->setBarChangeRate({1, 0});
  EXPECT_NEAR(area(30), 3000, 1);
}

}  // namespace
}  // namespace engine
