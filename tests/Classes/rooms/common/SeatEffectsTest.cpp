/*
 * Checks the bubbles, magic expressions and faces that SeatEffects draws over a room's seats. A
 * test opens a layout with a room's look, triggers an effect, then lets time run and finds the
 * node by its tag, which is built from the seat or the kind of magic. The looks decide how long a
 * bubble stays, how magic is numbered and which seats take part, so the tables run the same steps
 * over several rooms. Timing matters: the checks fall just before and just after an effect's end.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RQ_MyGUI/ChatLabel.h"
#include "engine/scene/Label.h"
#include "engine/ui/Layout.h"
#include "rooms/common/SeatEffects.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

struct SeatEffectsFixture : test::KitFixture {
  engine::Layout* layout = nullptr;
  // Optional because the effects need a look and a layout, which are known only once open runs;
  // another open replaces them.
  std::optional<rooms::SeatEffects> effects;

  void open(const rooms::SeatEffectsLook& look) {
    layout = engine::Layout::create();
    layout->setContentSize({1280, 720});
    scene().addChild(layout);
    effects.emplace(look, layout);
    // Eleven head places, indexes 0 to 10, so the highest seat in the tables still has one even
    // where the room gives it no bubble.
    effects->heads = {{640, 90},  {1155, 330}, {1155, 520}, {126, 520}, {126, 330}, {300, 600},
                      {500, 600}, {700, 600},  {900, 600},  {640, 680}, {100, 60}};
  }
  // Null when no child has the tag, which is how the tests see that an effect was refused or has
  // ended.
  engine::Node* at(int tag) const { return layout->getNodeByTag(tag); }
};

using SeatEffects = SeatEffectsFixture;

TEST_F(SeatEffects, ABubbleReplacesTheSeatsLastAndStaysAsLongAsItsRoomAndSeatSay) {
  struct Row {
    const char* room;
    const rooms::SeatEffectsLook& look;
    int seat;
    float stay;  // 0: the seat has no bubble
  };
  const Row rows[] = {
      {"zjh", rooms::kZjhSeatEffects, 2, 2},
      {"zjh sixth head", rooms::kZjhSeatEffects, 5, 0},
      {"niuniu", rooms::kNiuNiuSeatEffects, 2, 3},
      {"bull rich seat", rooms::kBullSeatEffects, 1, 5},
      {"bull banker", rooms::kBullSeatEffects, 9, 2},
      {"bull own seat", rooms::kBullSeatEffects, 10, 0},
      {"dragon-tiger", rooms::kDragonTigerSeatEffects, 6, 2},
      {"red-black crowd", rooms::kRedBlackSeatEffects, 6, 1},
      {"red-black own seat", rooms::kRedBlackSeatEffects, 7, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.room);
    freshScene();
    open(row.look);
    const int tag = rooms::SeatEffects::kBubbleTag + row.seat;
    effects->showTalk(row.seat, "大家好");
    if (row.stay == 0) {
      EXPECT_EQ(at(tag), nullptr);
      continue;
    }
    // The second line comes while the first bubble still shows, so the stay must be counted anew
    // from the second.
    seconds(1);
    effects->showTalk(row.seat, "再来一局");
    int bubbles = 0;
    // Counts the tags instead of looking one up, since a lookup by tag would not reveal a second
    // bubble under the same tag.
    for (engine::Node* node : layout->getNodes()) bubbles += node->getTag() == tag;
    EXPECT_EQ(bubbles, 1) << "one bubble at a time per seat";
    // Lands in the middle of the 0.3 s fade. With a stay of 2 s the bubble is half faded at 2.15 s
    // and gone at 2.35 s.
    seconds(row.stay + 0.15f);
    auto* bubble = dynamic_cast<ChatLabel*>(at(tag));
    ASSERT_NE(bubble, nullptr) << "it fades for 0.3 s after its stay";
    ASSERT_NE(bubble->label(), nullptr);
    EXPECT_LT(bubble->label()->getOpacity(), 255) << "the text fades with the bubble";
    seconds(0.2f);
    EXPECT_EQ(at(tag), nullptr);
  }
}

TEST_F(SeatEffects, MagicIsNumberedFromTheRoomsFirstAndFliesFromHeadToHead) {
  struct Row {
    const char* room;
    const rooms::SeatEffectsLook& look;
    int kind;
    bool shown;
  };
  const Row rows[] = {
      {"zjh rose", rooms::kZjhSeatEffects, 1, true},
      {"zjh bomb", rooms::kZjhSeatEffects, 5, true},
      {"zjh 0", rooms::kZjhSeatEffects, 0, false},
      {"niuniu rose", rooms::kNiuNiuSeatEffects, 0, true},
      {"niuniu bomb", rooms::kNiuNiuSeatEffects, 4, true},
      {"niuniu 5", rooms::kNiuNiuSeatEffects, 5, false},
      {"bull rose", rooms::kBullSeatEffects, 1, true},
      {"bull 0", rooms::kBullSeatEffects, 0, false},
      {"dragon-tiger rose", rooms::kDragonTigerSeatEffects, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.room);
    freshScene();
    sounds->clear();
    open(row.look);
    // The node's tag counts from the room's first number: where that is 1, kind 5 has tag 4; where
    // it is 0, kind 4 has the same tag.
    const int index = row.kind - row.look.firstMagic;
    const int to = row.look.seats - 1;
    effects->showMagic(0, to, row.kind);
    engine::Node* magic = at(index);
    // Stops the test when a magic is missing or shown against the row; the line after it skips
    // rows that rightly show nothing.
    ASSERT_EQ(magic != nullptr, row.shown);
    if (!magic) continue;
    EXPECT_EQ(magic->getLocalZOrder(), row.look.magicZ);
    seconds(0.75f);
    // The heads are compared in world coordinates, while the node's position is relative to the
    // layout.
    EXPECT_EQ(layout->convertToWorldSpace(magic->getPosition()), effects->heads[static_cast<std::size_t>(to)]);
    const char* arrival = index == 0 ? "effect Sound/magic/mf_meigui.mp3" : "effect Sound/magic/mf_zhadan.mp3";
    EXPECT_EQ(test::countOf(*sounds, arrival), 1);
    seconds(1.5f);
    EXPECT_EQ(at(index), nullptr) << "gone when its movement ends, not at its start";
  }
  freshScene();
  open(rooms::kZjhSeatEffects);
  effects->showMagic(2, 2, 1);
  EXPECT_EQ(layout->getNodes().size(), 0u) << "nothing is thrown at oneself";
  effects->showMagic(2, 5, 1);
  EXPECT_EQ(layout->getNodes().size(), 0u) << "nor at the sixth head, which has no seat";
}

TEST_F(SeatEffects, AFramedMagicFadesInFliesAndShowsItsFramesWhereItLands) {
  struct Row {
    const char* name;
    int kind;
    int sex;
    // How far below the head the magic lands. The egg has 30, so thrown at seat 4, whose head is
    // at y 330, it comes to rest at 300.
    float lowered;  // below 0: not shown
    const char* voice;
  };
  const Row rows[] = {
      {"flower", 1, 1, 0, "effect Sound/m_xianhua.mp3"},
      {"egg, a woman's voice", 4, 2, 30, "effect Sound/f_jidan.mp3"},
      {"bomb", 6, 1, 0, "effect Sound/m_zhadan.mp3"},
      {"none 0", 0, 1, -1, nullptr},
      {"none 7", 7, 1, -1, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    freshScene();
    sounds->clear();
    open(rooms::kRedBlackSeatEffects);
    const int tag = rooms::SeatEffects::kFramedMagicTag + row.kind;
    // The sex picks the voice file: 1 plays an m_ file and 2 an f_ file.
    effects->showMagic(1, 4, row.kind, row.sex);
    engine::Node* magic = at(tag);
    ASSERT_EQ(magic != nullptr, row.lowered >= 0);
    if (!magic) continue;
    EXPECT_EQ(magic->getOpacity(), 0);
    EXPECT_EQ(test::countOf(*sounds, row.voice), 1) << "the voice at once";
    // By now the flight is over: the magic started fully transparent and must be opaque at its
    // landing place.
    seconds(1.05f);
    EXPECT_EQ(magic->getOpacity(), 255);
    EXPECT_EQ(layout->convertToWorldSpace(magic->getPosition()), (effects->heads[4] - engine::Vec2{0, row.lowered}));
    seconds(4);
    EXPECT_EQ(at(tag), nullptr) << "gone after its frames";
  }
}

TEST_F(SeatEffects, AFaceHopsTwiceAndFadesAndAnUnknownFaceShowsNothing) {
  open(rooms::kZjhSeatEffects);
  effects->showFace(1, 4);
  engine::Node* face = at(rooms::SeatEffects::kFaceTag + 1);
  ASSERT_NE(face, nullptr);
  seconds(0.6f);
  // Two hops take 2.4 s, so 0.6 s is the top of the first one, 30 above seat 1's head at y 330.
  EXPECT_NEAR(face->getPositionY(), 330 + 30, 1);
  seconds(2.4f);
  EXPECT_EQ(at(rooms::SeatEffects::kFaceTag + 1), nullptr) << "2.4 s of hops, 0.5 s of fading";
  // Face 99 does not exist, so the call must leave the seat without a node.
  effects->showFace(1, 99);
  EXPECT_EQ(at(rooms::SeatEffects::kFaceTag + 1), nullptr);
  effects->showFace(5, 4);
  EXPECT_EQ(at(rooms::SeatEffects::kFaceTag + 5), nullptr) << "the sixth head takes no face";
}

}  // namespace
