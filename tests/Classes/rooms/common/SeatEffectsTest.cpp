#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Layout.h"
#include "rooms/common/SeatEffects.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

struct SeatEffectsFixture : test::KitFixture {
  engine::Layout* layout = nullptr;
  std::optional<rooms::SeatEffects> effects;

  void open(const rooms::SeatEffectsLook& look) {
    layout = engine::Layout::create();
    layout->setContentSize({1280, 720});
    scene().addChild(layout);
    effects.emplace(look, layout);
    effects->heads = {{640, 90}, {1155, 330}, {1155, 520}, {126, 520}, {126, 330}};
  }
  engine::Node* at(int tag) const { return layout->getNodeByTag(tag); }
};

using SeatEffects = SeatEffectsFixture;

TEST_F(SeatEffects, ABubbleReplacesTheSeatsLastAndStaysAsLongAsItsRoomSays) {
  struct Row {
    const char* room;
    const rooms::SeatEffectsLook& look;
    float stay;
  };
  const Row rows[] = {{"zjh", rooms::kZjhSeatEffects, 2}, {"niuniu", rooms::kNiuNiuSeatEffects, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.room);
    freshScene();
    open(row.look);
    effects->showTalk(2, "大家好");
    seconds(1);
    effects->showTalk(2, "再来一局");
    int bubbles = 0;
    for (engine::Node* node : layout->getNodes()) bubbles += node->getTag() == rooms::SeatEffects::kBubbleTag + 2;
    EXPECT_EQ(bubbles, 1) << "one bubble at a time per seat";
    seconds(row.stay + 0.2f);
    EXPECT_NE(at(rooms::SeatEffects::kBubbleTag + 2), nullptr) << "it fades for 0.3 s after its stay";
    seconds(0.2f);
    EXPECT_EQ(at(rooms::SeatEffects::kBubbleTag + 2), nullptr);
    effects->showTalk(5, "没有这个座位");
    EXPECT_EQ(at(rooms::SeatEffects::kBubbleTag + 5), nullptr);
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
      {"zjh rose", rooms::kZjhSeatEffects, 1, true},       {"zjh bomb", rooms::kZjhSeatEffects, 5, true},
      {"zjh 0", rooms::kZjhSeatEffects, 0, false},         {"niuniu rose", rooms::kNiuNiuSeatEffects, 0, true},
      {"niuniu bomb", rooms::kNiuNiuSeatEffects, 4, true}, {"niuniu 5", rooms::kNiuNiuSeatEffects, 5, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.room);
    freshScene();
    sounds->clear();
    open(row.look);
    const int index = row.kind - row.look.firstMagic;
    effects->showMagic(0, 3, row.kind);
    engine::Node* magic = row.shown ? at(index) : nullptr;
    ASSERT_EQ(magic != nullptr, row.shown);
    if (!magic) continue;
    seconds(0.75f);
    EXPECT_EQ(layout->convertToWorldSpace(magic->getPosition()), effects->heads[3]);
    const char* arrival = index == 0 ? "effect Sound/magic/mf_meigui.mp3" : "effect Sound/magic/mf_zhadan.mp3";
    EXPECT_EQ(test::countOf(*sounds, arrival), 1);
  }
  freshScene();
  open(rooms::kZjhSeatEffects);
  effects->showMagic(2, 2, 1);
  EXPECT_EQ(layout->getNodes().size(), 0u) << "nothing is thrown at oneself";
}

TEST_F(SeatEffects, AFaceHopsTwiceAndFadesAndAnUnknownFaceShowsNothing) {
  open(rooms::kZjhSeatEffects);
  effects->showFace(1, 4);
  engine::Node* face = at(rooms::SeatEffects::kFaceTag + 1);
  ASSERT_NE(face, nullptr);
  seconds(0.6f);
  EXPECT_NEAR(face->getPositionY(), 330 + 30, 1);
  seconds(2.4f);
  EXPECT_EQ(at(rooms::SeatEffects::kFaceTag + 1), nullptr) << "2.4 s of hops, 0.5 s of fading";
  effects->showFace(1, 99);
  EXPECT_EQ(at(rooms::SeatEffects::kFaceTag + 1), nullptr);
}

}  // namespace
