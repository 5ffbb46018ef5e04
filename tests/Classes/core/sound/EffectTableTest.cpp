/*
 * Looks up sound file paths by effect id, sex, take and card number and compares them with the
 * expected names. One test walks a table of rows and then sweeps a range of ids, the other asks
 * the niuniu and shedding lookups directly. Nothing is played, so neither an output nor the model
 * is set up, and an empty path is the answer for a number without a sound.
 */
#include <gtest/gtest.h>

#include "core/sound/EffectTable.h"

namespace core::sound {
namespace {

struct Row {
  int id;
  int sex;
  bool firstTake;
  std::string_view file;
};

TEST(EffectTable, IdsPickTheirFileAndTheVoiceOfTheSex) {
  const Row rows[] = {
      {0, 1, true, "Sound/m_add.mp3"},
      {0, 2, true, "Sound/f_add.mp3"},  // every sex but 1 is the female voice
      {0, 0, true, "Sound/f_add.mp3"},
      {2, 1, true, "Sound/m_cmp.mp3"},
      {2, 1, false, "Sound/m_cmp2.mp3"},
      {6, 0, false, "Sound/f_giveup2.mp3"},
      {25, 0, true, "Sound/click.mp3"},
      {25, 1, false, "Sound/click.mp3"},  // no voice: one file for both, and one take
      {34, 0, true, "Sound/g_noOrder.mp3"},
      {35, 1, true, "Sound/m_show.mp3"},
      {40, 0, true, "Sound/AllKill/click.mp3"},
      {53, 0, true, "Sound/AllKill/xuepinbg.mp3"},
      {62, 0, true, "Sound/hall_roulette_gifts.mp3"},
      {65, 0, true, "Sound/longwin.mp3"},
      {77, 0, true, "Sound/niuniu/f_qiangzhuang.mp3"},
      {63, 1, true, ""},
      {64, 1, true, ""},
      {78, 1, true, ""},
      {-1, 1, true, ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(gameEffectFile(row.id, row.sex, row.firstTake), row.file) << "id " << row.id << " sex " << row.sex;
  }
  // The sweep covers the ids that the rows leave out: a gap in the table or a wrongly marked
  // second take fails here with its id.
  for (int id = 0; id < 78; ++id) {
    EXPECT_EQ(hasTwoTakes(id), id == 2 || id == 6) << id;
    if (id != 63 && id != 64) EXPECT_TRUE(gameEffectFile(id, 1, true).starts_with("Sound/")) << id;
  }
}

TEST(EffectTable, NiuNiuAndSheddingVoicesAreNamedByTheirNumbers) {
  EXPECT_EQ(niuNiuHandVoice(1, 10), "Sound/niuniu/man/cardtype_niu10.mp3");
  EXPECT_EQ(niuNiuHandVoice(0, 10), "Sound/niuniu/woman/cardtype_niu10.mp3");
  EXPECT_EQ(niuNiuJingle(4), "Sound/niuniu/Rand_Xuan_Zhuang_Sound.mp3");
  EXPECT_EQ(niuNiuJingle(0), "");
  EXPECT_EQ(niuNiuJingle(5), "");
  // The arguments are a card number, the sex and the kind of play: 12, 1 and 7 give the man's
  // double_12. The man's file is boom and the woman's bomb, so swapping the folder name is not
  // enough to get from one to the other.
  EXPECT_EQ(sheddingVoice(0, 1, 1), "Sound/paodekuai/man/boom.mp3");
  EXPECT_EQ(sheddingVoice(0, 0, 1), "Sound/paodekuai/woman/bomb.mp3");
  EXPECT_EQ(sheddingVoice(12, 1, 7), "Sound/paodekuai/man/double_12.mp3");
  EXPECT_EQ(sheddingVoice(3, 2, 8), "Sound/paodekuai/woman/one_3.mp3");
  EXPECT_EQ(sheddingVoice(0, 1, 13), "Sound/paodekuai/giveCard.mp3");
  EXPECT_EQ(sheddingVoice(0, 1, 0), "");
  EXPECT_EQ(sheddingVoice(0, 1, 17), "");
}

}  // namespace
}  // namespace core::sound
