#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Pictures.h"
#include "engine/app/Window.h"
#include "engine/base/FrameBudget.h"
#include "engine/director/Director.h"
#include "engine/director/PicturesAhead.h"
#include "engine/director/Transition.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextPages.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/KeepLoaded.h"

namespace engine {
namespace {

/// Draws the running scene in an offscreen GL ES context and reads it back.
struct ScreenPixels : ::testing::Test {
  void SetUp() override {
    Director::getInstance()->reset();
    window = Window::open({.offscreen = true});
    if (!window) GTEST_SKIP() << "no offscreen GL ES 2.0 context can be made here";
    test::keepLoadedLibraries();
    Director::getInstance()->runWithScene(Scene::create());
  }
  void TearDown() override {
    Director::getInstance()->reset();
    window.reset();
  }
  Scene& scene() { return *Director::getInstance()->getRunningScene(); }

  /// Renders at `width` x `height` pixels; pixel (x, y) is counted from the lower left like design points.
  void render(int width = 1280, int height = 720) {
    Renderer list;
    buildFrame(scene(), list);
    w = width, h = height;
    pixels = RenderDevice::current()->renderToPixels(list, Director::getInstance()->getWinSize(), width, height);
    ASSERT_EQ(pixels.size(), std::size_t(width) * height * 4);
  }
  Color4B at(int x, int y) const {
    const uint8_t* p = &pixels[(std::size_t(h - 1 - y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  static Color3B rgb(Color4B c) { return {c.r, c.g, c.b}; }

  testing::Pictures pictures;
  std::unique_ptr<Window> window;
  std::vector<uint8_t> pixels;
  int w = 0, h = 0;
};

constexpr Color3B kRed{255, 0, 0}, kBlack{0, 0, 0}, kBlue{0, 0, 255};

TEST_F(ScreenPixels, ScissorClipsInDesignPointsWhateverTheWindowSize) {
  ClippingNode* clip = ClippingNode::create();
  clip->setPosition(100, 100);
  clip->setClippingRegion({0, 0, 200, 100});
  clip->addChild(LayerColor::create({255, 0, 0, 255}));
  scene().addChild(clip);
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{640, 480}}) {
    SCOPED_TRACE(width);
    render(width, height);
    const float sx = width / 1280.f, sy = height / 720.f;
    const auto px = [&](float x, float y) { return rgb(at(int(x * sx), int(y * sy))); };
    EXPECT_EQ(px(110, 110), kRed);
    EXPECT_EQ(px(290, 190), kRed);
    EXPECT_EQ(px(90, 150), kBlack);
    EXPECT_EQ(px(310, 150), kBlack);
    EXPECT_EQ(px(200, 210), kBlack);
  }
}

TEST_F(ScreenPixels, StencilShowsContentOnlyInsideTheShapeOrOutsideWhenInverted) {
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted);
    scene().removeAllChildren();
    DrawNode* circle = DrawNode::create();
    circle->drawSolidCircle({0, 0}, 100, 64, {1, 1, 1, 1});
    ClippingNode* clip = ClippingNode::create(circle);
    clip->setInverted(inverted);
    clip->setPosition(640, 360);
    LayerColor* red = LayerColor::create({255, 0, 0, 255}, 400, 400);
    red->setPosition(-200, -200);
    clip->addChild(red);
    scene().addChild(clip);
    render();
    const Color3B inside = inverted ? kBlack : kRed, outside = inverted ? kRed : kBlack;
    EXPECT_EQ(rgb(at(640, 360)), inside);
    EXPECT_EQ(rgb(at(700, 400)), inside);
    EXPECT_EQ(rgb(at(460, 180)), outside);  // a corner of the square, outside the circle
    EXPECT_EQ(rgb(at(820, 540)), outside);
  }
}

TEST_F(ScreenPixels, StencilPictureCountsOnlyTexelsAboveTheAlphaThreshold) {
  // Left half opaque, right half clear.
  const std::string mask = pictures.png("mask.png", 100, 100, [](int x, int) {
    return x < 50 ? Color4B{255, 255, 255, 255} : Color4B{0, 0, 0, 0};
  });
  ClippingNode* clip = ClippingNode::create(Sprite::create(mask));
  clip->setAlphaThreshold(0);
  clip->setPosition(640, 360);
  LayerColor* red = LayerColor::create({255, 0, 0, 255}, 100, 100);
  red->setPosition(-50, -50);
  clip->addChild(red);
  scene().addChild(clip);
  render();
  EXPECT_EQ(rgb(at(615, 360)), kRed);
  EXPECT_EQ(rgb(at(665, 360)), kBlack);
}

TEST_F(ScreenPixels, NineSliceCornersKeepTheirSize) {
  // 30 x 30: 10-pixel corners in blue, edges and centre in red.
  const std::string picture = pictures.png("frame.png", 30, 30, [](int x, int y) {
    const bool corner = (x < 10 || x >= 20) && (y < 10 || y >= 20);
    return corner ? Color4B{0, 0, 255, 255} : Color4B{255, 0, 0, 255};
  });
  NineSlice* slice = NineSlice::create(picture, {10, 10, 10, 10});
  ASSERT_NE(slice, nullptr);
  slice->setPreferredSize({300, 200});
  slice->setPosition(640, 360);  // box from (490, 260) to (790, 460)
  scene().addChild(slice);
  render();
  for (auto [x, y] : {std::pair{491, 261}, std::pair{498, 268}, std::pair{788, 458}, std::pair{781, 451}}) {
    EXPECT_EQ(rgb(at(x, y)), kBlue) << x << "," << y;
  }
  // Away from the seams, where the stretched edges blend with the corners' texels.
  for (auto [x, y] : {std::pair{525, 263}, std::pair{493, 300}, std::pair{640, 360}, std::pair{760, 455}}) {
    EXPECT_EQ(rgb(at(x, y)), kRed) << x << "," << y;
  }
  EXPECT_EQ(rgb(at(488, 300)), kBlack);
}

TEST_F(ScreenPixels, ChineseTextIsDrawnInsideTheLabelsBox) {
  Label* label = Label::createWithSystemFont("游客10086", "微软雅黑", 40);
  label->setPosition(640, 360);
  scene().addChild(label);
  render();
  const Rect box = label->getBoundingBox();
  int lit = 0, outside = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (at(x, y).r < 128) continue;
      (box.contains({x + 0.5f, y + 0.5f}) ? lit : outside)++;
    }
  }
  EXPECT_GT(lit, 500);
  EXPECT_EQ(outside, 0);
}

// A picture read for a screen and not drawn in its first frame, as a sheet whose widgets are all hidden, goes to the
// GPU in a frame after: not in the frame that read it, and it still draws the same once shown.
TEST_F(ScreenPixels, APictureNotDrawnInTheFrameThatReadItGoesToTheGpuAFrameLater) {
  const std::string shown = pictures.png("shown.png", 4, 4, [](int, int) { return Color4B{255, 0, 0, 255}; });
  const std::string hidden = pictures.png("hidden.png", 4, 4, [](int, int) { return Color4B{0, 0, 255, 255}; });
  Sprite* seen = Sprite::create(shown);
  Sprite* later = Sprite::create(hidden);
  for (Sprite* sprite : {seen, later}) {
    sprite->setPosition(640, 360);
    sprite->setScale(10);
    scene().addChild(sprite);
  }
  later->setVisible(false);
  Director* director = Director::getInstance();
  struct Target : FrameTarget {
    void drawFrame(Scene& scene) override {
      Renderer list;
      buildFrame(scene, list);
      RenderDevice::current()->renderToPixels(list, Director::getInstance()->getWinSize(), 64, 36);
    }
    void drawTransition(const TransitionFrame&) override {}
  } target;
  director->setFrameTarget(&target);
  director->frame(1.0f / 60);
  EXPECT_TRUE(seen->getTexture()->pixels().empty());  // drawn, so copied in the frame
  EXPECT_FALSE(later->getTexture()->pixels().empty());
  EXPECT_EQ(later->getTexture()->deviceHandle(), 0u);
  director->frame(1.0f / 60);
  EXPECT_TRUE(later->getTexture()->pixels().empty());
  EXPECT_NE(later->getTexture()->deviceHandle(), 0u);
  director->setFrameTarget(nullptr);
  seen->setVisible(false);
  later->setVisible(true);
  render();
  EXPECT_EQ(rgb(at(640, 360)), (Color3B{0, 0, 255}));
}

TEST_F(ScreenPixels, PicturesLetGoOfTheirPixelsOnceUploadedAndStillDrawAndReadBack) {
  // Left half red, right half half-transparent blue.
  const std::string halves = pictures.png("halves.png", 8, 4, [](int x, int) {
    return x < 4 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 128};
  });
  Sprite* sprite = Sprite::create(halves);
  sprite->setPosition(640, 360);
  sprite->setScale(10);  // 80 x 40 points, from (600, 340)
  scene().addChild(sprite);
  Texture* texture = sprite->getTexture();
  EXPECT_FALSE(texture->pixels().empty());  // one read from a file goes up at its first draw, as one made in memory
  RefPtr<Texture> made = Texture::createFromPixels(1, 1, {0, 255, 0, 255});
  Sprite* green = Sprite::createWithTexture(made.get());
  green->setPosition(100, 100);
  green->setScale(10);
  scene().addChild(green);
  EXPECT_FALSE(made->pixels().empty());
  for (int drawn = 0; drawn < 2; ++drawn) {
    SCOPED_TRACE(drawn);
    render();
    EXPECT_TRUE(texture->pixels().empty());
    EXPECT_TRUE(made->pixels().empty());
    EXPECT_EQ(rgb(at(610, 360)), kRed);
    EXPECT_EQ(rgb(at(670, 360)), (Color3B{0, 0, 128}));
    EXPECT_EQ(rgb(at(100, 100)), (Color3B{0, 255, 0}));
  }
  const std::vector<uint8_t> read = RenderDevice::current()->readTexture(*texture);
  ASSERT_EQ(read.size(), 8u * 4 * 4);
  EXPECT_EQ((std::vector<uint8_t>(read.begin(), read.begin() + 4)), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ((std::vector<uint8_t>(read.end() - 4, read.end())), (std::vector<uint8_t>{0, 0, 128, 128}));

  // Text pages stay writable: a label laid out after the first frame lands on the page already on the GPU.
  Label* first = Label::createWithSystemFont("一", "微软雅黑", 40);
  first->setPosition(200, 600);
  scene().addChild(first);
  render();
  Label* later = Label::createWithSystemFont("二", "微软雅黑", 40);
  later->setPosition(1000, 600);
  scene().addChild(later);
  render();
  EXPECT_EQ(TextSlot::pageCount(), 1u);
  int lit = 0;
  const Rect box = later->getBoundingBox();
  for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
    for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) lit += at(x, y).r >= 128;
  }
  EXPECT_GT(lit, 20);
}

TEST_F(ScreenPixels, APictureLoadedAheadOutranksOneDrawnBeforeWhenUnusedOnesAreTrimmed) {
  // A screen's pictures are read while it is built and drawn only later: they must not be the first to go.
  Sprite* drawn = Sprite::create(pictures.solid("drawn.png", 8, 4, {255, 0, 0, 255}));
  scene().addChild(drawn);
  render();
  TextureCache* cache = TextureCache::getInstance();
  Texture* ahead = cache->addImage(pictures.solid("ahead.png", 8, 4, {0, 255, 0, 255}));
  ASSERT_NE(ahead, nullptr);
  drawn->removeFromParent();
  AutoreleasePool::drain();
  cache->trimUnusedTextures(ahead->bytes());
  EXPECT_NE(cache->getTextureForKey(pictures.path("ahead.png")), nullptr);
  EXPECT_EQ(cache->getTextureForKey(pictures.path("drawn.png")), nullptr);
}

TEST_F(ScreenPixels, APictureCopiedInPartAndGivenUpGoesBeforeOneDrawnSinceWhenUnusedOnesAreTrimmed) {
  // A screen prepared and given up after its picture's first band: nothing draws that picture again.
  TextureCache* cache = TextureCache::getInstance();
  const std::string partPath = pictures.solid("part.png", 16, 16, {0, 255, 0, 255});
  const std::string paths[] = {partPath};
  cache->prefetch(paths);
  Texture* part = nullptr;
  for (int i = 0; i < 5000 && !(part = cache->adoptPrefetched(partPath, false)); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(part, nullptr);
  RenderDevice::current()->uploadRows(*part, 2);
  ASSERT_TRUE(part->partlyOnGpu());
  Sprite* drawn = Sprite::create(pictures.solid("drawn.png", 16, 16, {255, 0, 0, 255}));
  scene().addChild(drawn);
  render();
  drawn->removeFromParent();
  for (int i = 0; i < 3; ++i) Director::getInstance()->frame(1.0f / 60);
  cache->trimUnusedTextures(part->bytes());
  EXPECT_NE(cache->getTextureForKey(pictures.path("drawn.png")), nullptr);
  EXPECT_EQ(cache->getTextureForKey(partPath), nullptr);
}

TEST_F(ScreenPixels, RenderTextureCutsOnePictureByAnotherAndShowsItUpright) {
  // The shape: opaque in the top half only.
  const std::string shape = pictures.png("shape.png", 64, 64, [](int, int y) {
    return y < 32 ? Color4B{255, 255, 255, 255} : Color4B{0, 0, 0, 0};
  });
  const std::string fill = pictures.solid("fill.png", 64, 64, {0, 0, 255, 255});
  RenderTexture* target = RenderTexture::create(64, 64);
  Sprite* cut = Sprite::create(shape);
  cut->setPosition(32, 32);
  cut->setBlendMode({BlendFactor::One, BlendFactor::Zero});
  Sprite* paint = Sprite::create(fill);
  paint->setPosition(32, 32);
  paint->setBlendMode({BlendFactor::DstAlpha, BlendFactor::Zero});
  target->beginWithClear(0, 0, 0, 0);
  target->render(cut);
  target->render(paint);
  target->end();

  target->setPosition(640, 360);  // shows from (608, 328) to (672, 392)
  scene().addChild(target);
  render();
  EXPECT_EQ(rgb(at(640, 380)), kBlue);
  EXPECT_EQ(rgb(at(640, 340)), kBlack);

  ASSERT_TRUE(target->saveToFile(pictures.path("cut.png")));
  auto saved = decodeImage(pictures.read("cut.png"), "cut.png");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width, 64);
  const auto texel = [&](int x, int y) { return &saved->rgba[(std::size_t(y) * 64 + x) * 4]; };
  EXPECT_EQ(texel(32, 10)[2], 255);  // top row first: the blue half
  EXPECT_EQ(texel(32, 10)[3], 255);
  EXPECT_EQ(texel(32, 50)[3], 0);
}

// A target starts transparent whether it is first drawn into, read, or drawn from in the middle of a clipped frame,
// whose drawing then goes on in the window where it was.
TEST_F(ScreenPixels, ATargetStartsTransparentWhereverItIsFirstUsed) {
  scene().addChild(LayerColor::create({255, 0, 0, 255}));
  RefPtr<Texture> apart(Texture::createTarget(64, 64)), clipped(Texture::createTarget(64, 64));
  Sprite* shown = Sprite::createWithTexture(apart.get());
  shown->setPosition(900, 360);
  scene().addChild(shown);
  ClippingNode* clip = ClippingNode::create();
  clip->setPosition(100, 100);
  clip->setClippingRegion({0, 0, 200, 100});
  Sprite* inside = Sprite::createWithTexture(clipped.get());
  inside->setPosition(100, 50);
  inside->setScale(8);
  clip->addChild(inside);
  clip->addChild(LayerColor::create({0, 0, 255, 255}));
  scene().addChild(clip);
  render();
  EXPECT_EQ(rgb(at(900, 360)), kRed);
  EXPECT_EQ(rgb(at(110, 110)), kBlue);
  EXPECT_EQ(rgb(at(90, 150)), kRed);
  EXPECT_EQ(rgb(at(200, 210)), kRed);

  RefPtr<Texture> read(Texture::createTarget(32, 16));
  EXPECT_EQ(RenderDevice::current()->readTexture(*read), std::vector<uint8_t>(32 * 16 * 4, 0));
  RefPtr<Texture> drawn(Texture::createTarget(32, 16));
  Renderer nothing;
  nothing.begin(Rect({}, drawn->size()));
  RenderDevice::current()->drawToTexture(*drawn, nothing, std::nullopt);
  EXPECT_EQ(RenderDevice::current()->readTexture(*drawn), std::vector<uint8_t>(32 * 16 * 4, 0));
}

// The new scene: two opaque layers, of which the lower must not show through the upper when the scene is faded as a
// whole, and nothing over the right half of the window.
Scene* greenUnderBlueLeftHalf() {
  Scene* next = Scene::create();
  next->addChild(LayerColor::create({0, 255, 0, 255}, 640, 720));
  next->addChild(LayerColor::create({0, 0, 255, 255}, 640, 720));
  return next;
}

TEST_F(ScreenPixels, AChangeOfSceneIsDrawnWithItsVeilAndTheSceneAboveFadedAsAWhole) {
  struct Case {
    const char* name;
    bool cross;
    float at;  // seconds into a change of one second
    Color3B left, right;
  };
  const Case cases[] = {
      {"fade, a quarter in: the old scene half veiled", false, 0.25f, {128, 0, 0}, {128, 0, 0}},
      {"fade, half way: all veil", false, 0.5f, kBlack, kBlack},
      {"fade, three quarters in: the new scene half veiled", false, 0.75f, {0, 0, 128}, kBlack},
      {"cross-fade, half way: both scenes half each", true, 0.5f, {128, 0, 127}, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Director* director = Director::getInstance();
    director->reset();
    director->runWithScene(Scene::create());
    scene().addChild(LayerColor::create({255, 0, 0, 255}));
    Scene* next = greenUnderBlueLeftHalf();
    director->replaceScene(c.cross ? static_cast<Scene*>(TransitionCrossFade::create(1, next))
                                   : TransitionFade::create(1, next));
    director->frame(0);  // the change begins at the end of this frame
    director->frame(c.at);
    ASSERT_NE(director->getTransition(), nullptr);
    pixels = window->readFrame(1280, 720);
    w = 1280, h = 720;
    ASSERT_EQ(pixels.size(), std::size_t(w) * h * 4);
    const auto near = [](Color3B got, Color3B want) {
      return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2;
    };
    const Color3B left = rgb(at(320, 360)), right = rgb(at(960, 360));
    EXPECT_TRUE(near(left, c.left)) << int(left.r) << "," << int(left.g) << "," << int(left.b);
    EXPECT_TRUE(near(right, c.right)) << int(right.r) << "," << int(right.g) << "," << int(right.b);
  }
  // A drawable of no size during a cross-fade (a minimised window) reads as nothing rather than failing.
  Director* director = Director::getInstance();
  director->reset();
  director->runWithScene(Scene::create());
  director->replaceScene(TransitionCrossFade::create(1, greenUnderBlueLeftHalf()));
  director->frame(0);
  director->frame(0.5f);
  ASSERT_NE(director->getTransition(), nullptr);
  EXPECT_TRUE(window->readFrame(0, 720).empty());
  EXPECT_EQ(window->readFrame(64, 36).size(), std::size_t(64) * 36 * 4);
}

// A picture copied a band of rows at a time holds the same pixels as one copied whole, whether its last band is
// copied, it is drawn first, or it is written between bands.
TEST_F(ScreenPixels, APictureCopiedInBandsHoldsTheSamePixels) {
  const auto paint = [](int x, int y) {
    return Color4B{static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11), static_cast<uint8_t>(x ^ y), 255};
  };
  const auto picture = [&paint] {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 23; ++y) {
      for (int x = 0; x < 37; ++x) {
        const Color4B c = paint(x, y);
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
      }
    }
    return rgba;
  };
  RenderDevice& device = *RenderDevice::current();

  RefPtr<Texture> banded = Texture::createFromPixels(37, 23, picture());
  const std::vector<uint8_t> whole = banded->pixels();
  EXPECT_FALSE(device.uploadRows(*banded, 5));
  EXPECT_TRUE(banded->partlyOnGpu());
  EXPECT_EQ(banded->rowsOnGpu(), 5);
  EXPECT_FALSE(banded->pixels().empty());  // kept for the bands still to copy
  int bands = 1;
  while (!device.uploadRows(*banded, 5)) ++bands;
  EXPECT_EQ(bands + 1, 5);
  EXPECT_FALSE(banded->partlyOnGpu());
  EXPECT_TRUE(banded->pixels().empty());
  EXPECT_EQ(device.readTexture(*banded), whole);

  // Drawn after its first band: the rest is copied before it is drawn.
  RefPtr<Texture> drawn = Texture::createFromPixels(37, 23, picture());
  EXPECT_FALSE(device.uploadRows(*drawn, 4));
  Sprite* sprite = Sprite::createWithTexture(drawn.get());
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(0, 0);
  scene().addChild(sprite);
  render();
  EXPECT_FALSE(drawn->partlyOnGpu());
  EXPECT_EQ(device.readTexture(*drawn), whole);
  for (int y : {0, 5, 22}) {
    for (int x : {0, 20, 36}) {
      EXPECT_EQ(rgb(at(x, 22 - y)), rgb(paint(x, y))) << x << "," << y;
    }
  }

  // Written over rows copied already: those are copied again.
  RefPtr<Texture> written = Texture::createFromPixels(37, 23, picture());
  EXPECT_FALSE(device.uploadRows(*written, 10));
  const std::vector<uint8_t> white(std::size_t(3) * 2 * 4, 255);
  written->writePixels(4, 2, 3, 2, white.data());
  std::vector<uint8_t> expected = whole;
  for (int y = 2; y < 4; ++y) {
    std::fill_n(expected.begin() + (std::size_t(y) * 37 + 4) * 4, 3 * 4, uint8_t{255});
  }
  device.upload(*written);
  EXPECT_FALSE(written->partlyOnGpu());
  EXPECT_EQ(device.readTexture(*written), expected);
}

// The work a frame does ahead shares one budget from the frame's start: a preparation's slice that spends it leaves a
// picture undrawn since the frame before for a later frame, which copies it in bands as far as the budget goes; drawn
// before its last band, it is drawn whole.
TEST_F(ScreenPixels, APictureLeftUndrawnWaitsForTheFramesBudgetAndIsDrawnWholeBeforeItsLastBand) {
  Director* director = Director::getInstance();
  const std::string path = pictures.png("tall.png", 256, 1024, [](int, int y) {
    return y < 512 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
  });
  // Out of the scene until it is drawn, since the window draws the scene each frame.
  RefPtr<Sprite> sprite(Sprite::create(path));
  ASSERT_NE(sprite, nullptr);
  Texture* texture = sprite->getTexture();
  sprite->setAnchorPoint({0, 0});
  sprite->setScale(0.5f);
  const auto pastTheBudget = [] {
    std::this_thread::sleep_until(FrameBudget::until() + std::chrono::microseconds(100));
  };
  int calls = 0;
  std::vector<Preparation::Step> steps;
  steps.emplace_back([&](std::chrono::steady_clock::time_point) {
    pastTheBudget();
    return ++calls == 3;
  });
  director->replaceSceneWhenReady(Preparation({}, std::move(steps)), [] { return static_cast<Scene*>(nullptr); });
  director->frame(1.0f / 60);  // the picture is due for its copy from the next frame on
  director->frame(1.0f / 60);  // the preparation's last slice spends the budget
  EXPECT_FALSE(director->isPreparingScene());
  EXPECT_EQ(texture->deviceHandle(), 0u) << "copied past the budget";

  // The frame's own work goes past the budget: the first band goes, since nothing else went ahead, and the next waits.
  RefPtr<Node> busy(Node::create());
  director->getScheduler().schedule(
      busy.get(), "busy", [&](float) { pastTheBudget(); }, 0, 0);
  director->frame(1.0f / 60);
  EXPECT_TRUE(texture->partlyOnGpu());
  EXPECT_EQ(texture->rowsOnGpu(), 512);
  scene().addChild(sprite.get());
  render();
  EXPECT_FALSE(texture->partlyOnGpu());
  EXPECT_EQ(rgb(at(64, 400)), kRed);
  EXPECT_EQ(rgb(at(64, 100)), kBlue);
}

TEST_F(ScreenPixels, TextWrittenOnAPageAfterItsUploadGoesStraightToTheGpu) {
  auto picture = [](uint8_t red) {
    std::vector<uint8_t> rgba(std::size_t(20) * 10 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red, rgba[i + 3] = 128;
    return rgba;
  };
  TextSlot first = TextSlot::place(20, 10, picture(200));
  ASSERT_TRUE(first);
  Texture& page = *first.texture();
  RenderDevice::current()->upload(page);
  EXPECT_TRUE(page.pixels().empty());  // the GPU's copy is the only one
  TextSlot second = TextSlot::place(20, 10, picture(100));
  ASSERT_EQ(second.texture(), &page);
  const std::vector<uint8_t> read = RenderDevice::current()->readTexture(page);
  ASSERT_EQ(read.size(), std::size_t(page.width()) * page.height() * 4);
  auto red = [&](const Rect& source, float dx) {
    return read[(std::size_t(source.minY()) * page.width() + std::size_t(source.minX() + dx)) * 4];
  };
  EXPECT_EQ(red(first.source(), 0), (200 * 128 + 127) / 255);
  EXPECT_EQ(red(second.source(), 0), (100 * 128 + 127) / 255);
  EXPECT_EQ(red(second.source(), 19), (100 * 128 + 127) / 255);
  EXPECT_EQ(red(second.source(), -1), 0);  // the clear border beside it
}

TEST_F(ScreenPixels, ShotWritesTheFrameAsA1280By720Picture) {
  scene().addChild(LayerColor::create({0, 0, 255, 255}, 640, 720));
  ASSERT_TRUE(window->shot(pictures.path("shot.png")));
  auto shot = decodeImage(pictures.read("shot.png"), "shot.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 1280);
  EXPECT_EQ(shot->height, 720);
  EXPECT_EQ(shot->rgba[2], 255);             // top left: blue
  EXPECT_EQ(shot->rgba[(1279) * 4 + 2], 0);  // top right: black
  EXPECT_EQ(shot->rgba[(1279) * 4 + 3], 255);
}

}  // namespace
}  // namespace engine
