/*
 * Turns effect ids, voice kinds and the player's sex into sound file paths, without playing
 * anything. Shared effects come from kEffects by index, and the shedding game's voices from
 * kSheddingVoices by kind minus one. NiuNiu jingles and hand voices are built from literals in
 * their own functions. An id, number or kind outside its table gives an empty result, which the
 * play helper in RQ_Sound.cpp turns into silence.
 */
#include "core/sound/EffectTable.h"

#include <array>
#include <cstdio>

namespace core::sound {

namespace {

/// One effect id. A sound that has no voice stands in `male` alone and serves both.
struct Effect {
  // The fields fill in order: male alone for a shared sound, two for a voice, four for a voice
  // with two takes. The second takes must be given as a pair, since hasTwoTakes looks only at the
  // male one.
  std::string_view male;
  std::string_view female = {};
  std::string_view maleTake2 = {};
  std::string_view femaleTake2 = {};
};

// The position is the effect id and must agree with GameEffect in RQ_Sound.h. Removing an entry
// would shift every later id and leave a silent one at the end, so an unused id keeps an empty
// entry.
constexpr std::array<Effect, 78> kEffects{{
    {"Sound/m_add.mp3", "Sound/f_add.mp3"},
    {"Sound/m_allin.mp3", "Sound/f_allin.mp3"},
    {"Sound/m_cmp.mp3", "Sound/f_cmp.mp3", "Sound/m_cmp2.mp3", "Sound/f_cmp2.mp3"},
    {"Sound/m_follow1.mp3", "Sound/f_follow1.mp3"},
    {"Sound/m_follow2.mp3", "Sound/f_follow2.mp3"},
    {"Sound/m_follow3.mp3", "Sound/f_follow3.mp3"},
    {"Sound/m_giveup.mp3", "Sound/f_giveup.mp3", "Sound/m_giveup2.mp3", "Sound/f_giveup2.mp3"},
    {"Sound/m_ready.mp3", "Sound/f_ready.mp3"},
    {"Sound/m_watch.mp3", "Sound/f_watch.mp3"},
    {"Sound/g_addchip.mp3"},
    {"Sound/g_alarm.mp3"},  // 10
    {"Sound/g_cmp_anim.mp3"},
    {"Sound/g_cmp_fail.mp3"},
    {"Sound/g_cmp_fire.mp3"},
    {"Sound/g_cmp_light.mp3"},
    {"Sound/g_cmp_suc.mp3"},
    {"Sound/sound_fapai.mp3"},
    {"Sound/g_egg.mp3"},
    {"Sound/g_flop.mp3"},
    {"Sound/g_get_chip.mp3"},
    {"Sound/g_giveup.mp3"},  // 20
    {"Sound/g_max_hand.mp3"},
    {"Sound/g_recvgift.mp3"},
    {"Sound/g_static_gold.mp3"},
    {"Sound/g_win.mp3"},
    {"Sound/click.mp3"},
    {"Sound/sound_guanbi.mp3"},
    {"Sound/sound_laohujibuzhongjiang.mp3"},
    {"Sound/slot_run.mp3"},
    {"Sound/sound_zhongjiang.mp3"},
    {"Sound/fire.mp3"},  // 30
    {"Sound/bigwheel.mp3"},
    {"Sound/sound_huodejinbi.mp3"},
    {"Sound/sound_tishichupai.mp3"},
    {"Sound/m_noOrder.mp3", "Sound/g_noOrder.mp3"},  // the female files of 34 and 35 begin with "g_"
    {"Sound/m_show.mp3", "Sound/g_show.mp3"},
    {"Sound/new/card_click.mp3"},
    {"Sound/new/button_Click.mp3"},
    {"Sound/new/grob_banker.mp3"},
    {"Sound/new/Rand_Game_Start_Sound.mp3"},
    {"Sound/AllKill/click.mp3"},  // 40: the button click of most screens
    {"Sound/AllKill/turn_card3.mp3"},
    {"Sound/AllKill/game_start.mp3"},
    {"Sound/AllKill/game_stop.mp3"},
    {"Sound/AllKill/game_timeout1.mp3"},
    {"Sound/AllKill/game_timeout2.mp3"},
    {"Sound/AllKill/light_card2.mp3"},
    {"Sound/AllKill/sit.mp3"},
    {"Sound/AllKill/sit_out.mp3"},
    {"Sound/AllKill/slot_fly_chips.mp3"},
    {"Sound/AllKill/slot_win.mp3"},  // 50
    {"Sound/AllKill/el_match_lost.mp3"},
    {"Sound/AllKill/collar_gold.mp3"},
    {"Sound/AllKill/xuepinbg.mp3"},  // played once here; the looping form is playBaozhuang's
    {"Sound/pinpinle/ppl_kaijufasanzhangpai.mp3"},
    {"Sound/pinpinle/ppl_fangxiapai.mp3"},
    {"Sound/pinpinle/ppl_bipai.mp3"},
    {"Sound/pinpinle/ppl_ying.mp3"},
    {"Sound/pinpinle/ppl_shu.mp3"},
    {"Sound/pinpinle/ppl_tishicaozuo.mp3"},
    {"Sound/pinpinle/ppl_send_dipai.mp3"},  // 60
    {"Sound/effect_wheel_slow.mp3"},
    {"Sound/hall_roulette_gifts.mp3"},
    {},  // 63 and 64 play nothing
    {},
    {"Sound/longwin.mp3"},
    {"Sound/huwin.mp3"},
    {"Sound/hewin.mp3"},
    {"Sound/ro_click.mp3"},
    {"Sound/roulette_open.mp3"},
    {"Sound/roulette_decelerate.mp3"},  // 70
    {"Sound/roulette_change.mp3"},
    {"Sound/magic/mf_hongjiu.mp3"},
    {"Sound/magic/mf_meigui.mp3"},
    {"Sound/magic/mf_shuitong.mp3"},
    {"Sound/magic/mf_xihongshi.mp3"},
    {"Sound/magic/mf_zhadan.mp3"},
    {"Sound/niuniu/m_qiangzhuang.mp3", "Sound/niuniu/f_qiangzhuang.mp3"},
}};

/// The shedding game's voices under "Sound/paodekuai/": male and female file, %d standing for the card.
struct Voice {
  // Both pointers must be set, because each can be handed to snprintf as its format. Unlike
  // Effect, an empty female file has no fallback here, so sounds without a voice repeat the same
  // path in both columns.
  const char* male;
  const char* female;
};

// Kinds count from 1: kind 1 is the first row and kind 16 the last. Only kinds 7 and 8 have a %d.
constexpr std::array<Voice, 16> kSheddingVoices{{
    {"man/boom.mp3", "woman/bomb.mp3"},  // the recordings are named so
    {"man/fourAndThree.mp3", "woman/fourAndThree.mp3"},
    {"man/plane.mp3", "woman/plane.mp3"},
    {"man/seriesTwo.mp3", "woman/seriesTwo.mp3"},
    {"man/series.mp3", "woman/series.mp3"},
    {"man/threeAndTwo.mp3", "woman/threeAndTwo.mp3"},
    {"man/double_%d.mp3", "woman/double_%d.mp3"},
    {"man/one_%d.mp3", "woman/one_%d.mp3"},
    {"man/not_1.mp3", "woman/not_1.mp3"},
    {"game_win.mp3", "game_win.mp3"},
    {"game_lose.mp3", "game_lose.mp3"},
    {"man/onlyOne.mp3", "woman/onlyOne.mp3"},
    {"giveCard.mp3", "giveCard.mp3"},
    {"man/not_2.mp3", "woman/not_2.mp3"},
    {"man/big_1.mp3", "woman/big_1.mp3"},
    {"man/big_2.mp3", "woman/big_2.mp3"},
}};

constexpr bool isMale(int sex) { return sex == 1; }

// The pattern may hold at most one %d. One without it comes back unchanged, since snprintf ignores
// surplus arguments. The path is cut at 127 characters, well above the patterns used here.
std::string withNumber(const char* pattern, int number) {
  char path[128];
  std::snprintf(path, sizeof(path), pattern, number);
  return path;
}

}  // namespace

// Returned views point at string literals, so callers may keep them. Id 2 with sex 0 and firstTake
// false gives "Sound/f_cmp2.mp3"; id 9 gives "Sound/g_addchip.mp3" for either sex.
std::string_view gameEffectFile(int id, int sex, bool firstTake) {
  if (id < 0 || id >= static_cast<int>(kEffects.size())) return {};
  const Effect& effect = kEffects[static_cast<std::size_t>(id)];
  // Must come before the choice by sex, or a shared sound would be silent for female players. Ids
  // 63 and 64 also leave here, with an empty male file.
  if (effect.female.empty()) return effect.male;
  // Asking hasTwoTakes again lets a caller pass firstTake false for a single-take voice and still
  // get its recording.
  if (!firstTake && hasTwoTakes(id)) return isMale(sex) ? effect.maleTake2 : effect.femaleTake2;
  return isMale(sex) ? effect.male : effect.female;
}

// True for ids 2 and 6 only. RQ_Sound::playGameEffect asks this first, so that a random number is
// drawn only when there is a choice.
bool hasTwoTakes(int id) {
  return id >= 0 && id < static_cast<int>(kEffects.size()) && !kEffects[static_cast<std::size_t>(id)].maleTake2.empty();
}

std::string_view niuNiuJingle(int number) {
  switch (number) {
    case 1: return "Sound/niuniu/gameStart.mp3";
    case 2: return "Sound/niuniu/gameWin.mp3";
    case 3: return "Sound/niuniu/gameLose.mp3";
    case 4: return "Sound/niuniu/Rand_Xuan_Zhuang_Sound.mp3";
    default: return {};
  }
}

// Sex 1 and type 7 give "Sound/niuniu/man/cardtype_niu7.mp3".
std::string niuNiuHandVoice(int sex, int type) {
  return withNumber(isMale(sex) ? "Sound/niuniu/man/cardtype_niu%d.mp3" : "Sound/niuniu/woman/cardtype_niu%d.mp3",
                    type);
}

// Value 5, sex 1 and kind 8 give "Sound/paodekuai/man/one_5.mp3"; for kinds without a %d the value
// has no effect.
std::string sheddingVoice(int value, int sex, int kind) {
  if (kind < 1 || kind > static_cast<int>(kSheddingVoices.size())) return {};
  const Voice& voice = kSheddingVoices[static_cast<std::size_t>(kind - 1)];
  return "Sound/paodekuai/" + withNumber(isMale(sex) ? voice.male : voice.female, value);
}

}  // namespace core::sound
