/*
 * Checks the quads and draw commands a frame is turned into, without opening a window. The
 * scene-based tests add nodes to the running scene, build the list from it and compare the
 * resulting commands; two others drive the renderer directly to pin down how nested clips combine.
 * Texture, blend mode and clip state decide which quads may share a command, and overlap decides
 * whether a quad may move back past others to join an earlier one. The last test covers the change
 * counter instead of the list.
 */
#include <gtest/gtest.h>

#include "Pictures.h"
#include "engine/app/Window.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using Kind = Renderer::Command::Kind;

// Members are destroyed in reverse order after the destructor body: the director is reset first,
// then the list and both textures go, and `pictures` empties the caches last.
struct QuadList : ::testing::Test {
  QuadList() {
    Director::getInstance()->reset();
    Director::getInstance()->runWithScene(Scene::create());
    // Both textures hold the same opaque white pixels, so only their identity can keep their quads
    // in separate runs. A sprite of either is centred on its position and reaches 4 points to each
    // side.
    coin = Texture::createFromPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255));
    card = Texture::createFromPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255));
  }
  ~QuadList() override { Director::getInstance()->reset(); }
  Scene& scene() { return *Director::getInstance()->getRunningScene(); }
  // `at` is relative to the parent, which is the running scene when none is given.
  Sprite* add(Texture* texture, Vec2 at, int z = 0, Node* parent = nullptr) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(at);
    (parent ? parent : &scene())->addChild(sprite, z);
    return sprite;
  }
  // The reference is to the fixture's own list, so the next build replaces what it shows.
  const Renderer& build() {
    buildFrame(scene(), list);
    return list;
  }
  // Gives one entry a command, not one a quad, so a texture appears twice when its quads could not
  // be joined.
  std::vector<Texture*> runTextures() const {
    std::vector<Texture*> textures;
    for (const auto& c : list.commands()) textures.push_back(c.texture);
    return textures;
  }

  testing::Pictures pictures;
  RefPtr<Texture> coin, card;
  Renderer list;
};

TEST_F(QuadList, TwoThousandSpritesOfOneTextureAreOneDrawCall) {
  // x runs from 20 to 1219 and y from 20 to 699, which keeps every sprite wholly on the 1280 x 720
  // screen; one outside it would be dropped and spoil the count.
  for (int i = 0; i < 2000; ++i) add(coin.get(), {float(20 + i % 1200), float(20 + i % 680)});
  build();
  EXPECT_EQ(list.quads().size(), 2000u);
  EXPECT_EQ(list.drawCalls(), 1u);
}

TEST_F(QuadList, HiddenAndClearNodesAddNothing) {
  Sprite* hidden = add(coin.get(), {100, 100});
  hidden->setVisible(false);
  // Visible itself, but hidden along with its parent.
  add(coin.get(), {10, 10}, 0, hidden);
  add(coin.get(), {100, 100})->setOpacity(0);
  add(coin.get(), {-50, -50});   // off the screen
  add(coin.get(), {1400, 300});  // off the screen
  EXPECT_TRUE(build().quads().empty());
  EXPECT_EQ(list.drawCalls(), 0u);
}

// Unlike visibility, zero opacity drops only the node's own quad: the child still draws, and its
// card is the one quad left.
TEST_F(QuadList, OpacityDoesNotReachChildren) {
  Sprite* faded = add(coin.get(), {100, 100});
  faded->setOpacity(0);
  add(card.get(), {10, 10}, 0, faded);
  build();
  ASSERT_EQ(list.quads().size(), 1u);
  EXPECT_EQ(list.commands()[0].texture, card.get());
}

TEST_F(QuadList, RunsFollowZOrderAndSplitOnlyWhereTheStateChanges) {
  // Sorted by z these are card -1, card 1, card 1, coin 2, coin 3, hence runs of 3 and 2. They
  // share one position, so no quad may be moved past another.
  add(coin.get(), {100, 100}, 2);
  add(card.get(), {100, 100}, 1);
  add(coin.get(), {100, 100}, 3);
  add(card.get(), {100, 100}, -1);
  add(card.get(), {100, 100}, 1);
  build();
  EXPECT_EQ(runTextures(), (std::vector<Texture*>{card.get(), coin.get()}));
  EXPECT_EQ(list.commands()[0].quadCount, 3u);
  EXPECT_EQ(list.commands()[1].quadCount, 2u);

  scene().removeAllChildren();
  // Same texture, but the blend modes differ, so the two cannot share a command.
  add(coin.get(), {100, 100})->setBlendMode(BlendMode::additive());
  add(coin.get(), {100, 100});
  EXPECT_EQ(build().drawCalls(), 2u);
}

TEST_F(QuadList, RunsJoinAcrossWhatDoesNotCoverThemAndKeepTheirOrderWhereItDoes) {
  // A row of seats, each a card under a coin, apart from one another: one run a texture.
  for (int seat = 0; seat < 8; ++seat) {
    Node* panel = Node::create();
    panel->setPosition({float(40 + seat * 100), 100});
    scene().addChild(panel);
    add(card.get(), {}, 0, panel);
    add(coin.get(), {}, 1, panel);
  }
  build();
  EXPECT_EQ(runTextures(), (std::vector<Texture*>{card.get(), coin.get()}));
  EXPECT_EQ(list.quads().size(), 16u);

  // A card over the first coin must come after it; the last coin, over that card, after both.
  scene().removeAllChildren();
  // Across x the coins cover 96 to 104 and 104 to 112, and the card 100 to 108, so the card
  // overlaps both and neither coin may cross it.
  add(coin.get(), {100, 100});
  add(card.get(), {104, 100});
  add(coin.get(), {108, 100});
  build();
  EXPECT_EQ(runTextures(), (std::vector<Texture*>{coin.get(), card.get(), coin.get()}));
}

TEST_F(QuadList, ARunJoinsOverQuadsThatOnlyItsBoundsMeet) {
  // Two coins far apart, a card between them that touches neither, then a coin: the coins are one run. Once the
  // card lies under the last coin, that coin must come after it.
  for (float cardX : {200.f, 296.f}) {
    scene().removeAllChildren();
    // The first two coins cover x from 96 to 104 and from 296 to 304, so their run's bounds
    // enclose a card at 200 that neither touches. At 296 the card covers 292 to 300 and lies under
    // the last coin.
    add(coin.get(), {100, 100});
    add(coin.get(), {300, 100});
    add(card.get(), {cardX, 100});
    add(coin.get(), {300, 104});
    build();
    if (cardX == 200) {
      EXPECT_EQ(runTextures(), (std::vector<Texture*>{coin.get(), card.get()}));
    } else {
      EXPECT_EQ(runTextures(), (std::vector<Texture*>{coin.get(), card.get(), coin.get()}));
    }
  }
}

TEST_F(QuadList, SystemFontLabelsShareOnePageAndJoinAcrossTheSeatsBetweenThem) {
  // A row of seats, each its picture under its name: one run of pictures and one of names.
  for (int seat = 0; seat < 6; ++seat) {
    Node* panel = Node::create();
    panel->setPosition({float(60 + seat * 150), 200});
    scene().addChild(panel);
    add(card.get(), {}, 0, panel);
    // Six different texts can end up in one command only if they share a texture, and the count of
    // 6 below means one quad a label, not one a letter.
    panel->addChild(Label::createWithSystemFont("seat " + std::to_string(seat), "Arial", 20), 1);
  }
  build();
  ASSERT_EQ(list.drawCalls(), 2u);
  EXPECT_EQ(list.commands()[0].texture, card.get());
  EXPECT_EQ(list.commands()[1].quadCount, 6u);
}

TEST_F(QuadList, ScissorClipsItsChildrenOnlyAndDropsWhatFallsOutside) {
  ClippingNode* clip = ClippingNode::create();
  clip->setPosition(100, 50);
  // The region is in the node's own coordinates, so its position moves it to (100, 50, 200, 100)
  // on the screen. The first coin lands at (150, 100), inside; the second at (600, 100), beyond
  // the right edge at 300.
  clip->setClippingRegion({0, 0, 200, 100});
  scene().addChild(clip);
  add(coin.get(), {50, 50}, 0, clip);
  add(coin.get(), {500, 50}, 0, clip);  // outside the region
  add(coin.get(), {500, 500});
  build();
  ASSERT_EQ(list.commands().size(), 2u);
  const auto& clipped = list.commands()[0];
  EXPECT_TRUE(clipped.clip.scissored);
  EXPECT_EQ(clipped.clip.scissor, Rect(100, 50, 200, 100));
  EXPECT_EQ(clipped.quadCount, 1u);
  EXPECT_FALSE(list.commands()[1].clip.scissored);
}

TEST_F(QuadList, NestedScissorsIntersect) {
  list.begin({0, 0, 1280, 720});
  list.pushScissor({0, 0, 100, 100});
  list.pushScissor({50, 50, 100, 100});
  // The quad lies inside both regions, so it is kept at every level and only the scissor in force
  // tells the three commands apart. The regions overlap from 50 to 100 on each axis, which gives
  // (50, 50, 50, 50).
  const Quad quad = {{{60, 60, 0, 0, 255, 255, 255, 255},
                      {70, 60, 0, 0, 255, 255, 255, 255},
                      {60, 70, 0, 0, 255, 255, 255, 255},
                      {70, 70, 0, 0, 255, 255, 255, 255}}};
  list.addQuad(quad, coin.get());
  list.popScissor();
  list.addQuad(quad, coin.get());
  list.popScissor();
  list.addQuad(quad, coin.get());
  ASSERT_EQ(list.commands().size(), 3u);
  EXPECT_EQ(list.commands()[0].clip.scissor, Rect(50, 50, 50, 50));
  EXPECT_EQ(list.commands()[1].clip.scissor, Rect(0, 0, 100, 100));
  EXPECT_FALSE(list.commands()[2].clip.scissored);
}

TEST_F(QuadList, StencilMarksThenTestsAndInvertedWantsTheBitClear) {
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted);
    scene().removeAllChildren();
    DrawNode* shape = DrawNode::create();
    shape->drawSolidRect({0, 0}, {50, 50}, {1, 1, 1, 1});
    ClippingNode* clip = ClippingNode::create(shape);
    clip->setInverted(inverted);
    clip->setAlphaThreshold(0);
    scene().addChild(clip);
    add(coin.get(), {20, 20}, 0, clip);
    add(coin.get(), {20, 20});
    build();
    // Clear, mark, the clipped coin, then the free coin. The coins share a texture but not a clip
    // state, so they stay apart.
    ASSERT_EQ(list.commands().size(), 4u);
    EXPECT_EQ(list.commands()[0].kind, Kind::ClearStencil);
    EXPECT_EQ(list.commands()[1].kind, Kind::WriteStencil);
    EXPECT_EQ(list.commands()[1].stencilBit, 1);
    EXPECT_EQ(list.commands()[1].alphaThreshold, 0);
    EXPECT_EQ(list.commands()[2].kind, Kind::Draw);
    EXPECT_EQ(list.commands()[2].clip.stencilMask, 1);
    // The test compares the masked bit with the reference: 1 passes where the shape was marked, 0
    // where it was not.
    EXPECT_EQ(list.commands()[2].clip.stencilRef, inverted ? 0 : 1);
    EXPECT_EQ(list.commands()[3].clip.stencilMask, 0);
  }
}

TEST_F(QuadList, NestedStencilsUseOneBitEachAndTestTheOuterOnesWhileMarking) {
  list.begin({0, 0, 1280, 720});
  const Quad quad = {{{60, 60, 0, 0, 255, 255, 255, 255},
                      {70, 60, 0, 0, 255, 255, 255, 255},
                      {60, 70, 0, 0, 255, 255, 255, 255},
                      {70, 70, 0, 0, 255, 255, 255, 255}}};
  list.beginStencil(1, false);
  list.addQuad(quad, nullptr);
  list.endStencil();
  // Begun before the first stencil is popped, so this shape's marking is itself tested against bit
  // 1.
  list.beginStencil(1, true);
  list.addQuad(quad, nullptr);
  list.endStencil();
  list.addQuad(quad, coin.get());
  list.popStencil();
  list.popStencil();
  const auto& c = list.commands();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[3].kind, Kind::WriteStencil);
  EXPECT_EQ(c[3].stencilBit, 2);
  EXPECT_EQ(c[3].clip.stencilMask, 1);
  // The mask joins bits 1 and 2 into 3. The reference is 1 because the outer stencil wants its bit
  // set and the inverted inner one wants its bit clear.
  EXPECT_EQ(c[4].clip.stencilMask, 3);
  EXPECT_EQ(c[4].clip.stencilRef, 1);
}

TEST_F(QuadList, EveryVisualChangeMarksTheFrameChanged) {
  Sprite* sprite = add(coin.get(), {100, 100});
  // The changes run in order on one sprite, so each must set a value different from what the
  // earlier ones left.
  const std::function<void()> changes[] = {
      [&] { sprite->setFlippedX(true); },
      [&] { sprite->setFlippedY(true); },
      [&] { sprite->setTexture(card.get()); },
      [&] {
        sprite->setTextureRect({0, 0, 4, 4});
      },
      [&] { sprite->setBlendMode(BlendMode::additive()); },
      [&] { sprite->setOpacity(10); },
      [&] {
        sprite->setColor({1, 2, 3});
      },
  };
  for (const auto& change : changes) {
    // The counter is shared by all nodes, so it is read again just before each change; otherwise
    // an earlier change could hide a setter that counts nothing.
    const uint64_t before = Node::changeCount();
    change();
    EXPECT_GT(Node::changeCount(), before);
  }
}

}  // namespace
}  // namespace engine
