/*
 * Turns a card type number into its name and its button picture; both lookups go through one range
 * check and one table.
 */
#include "sidegames/lottery/LotteryCardTypes.h"

#include <array>

namespace lottery {
namespace {

struct CardTypeLook {
  std::string_view text;
  std::string_view icon;
};

// The rows must keep the order of CardType, because a type is looked up at its number minus 1:
// kPair is 5 and reads row 4.
constexpr std::array<CardTypeLook, kCardTypes> kLooks = {{
    {"豹子", "zjh_sscicon_wenzi_bz.png"},
    {"顺金", "zjh_sscicon_wenzi_sj.png"},
    {"金花", "zjh_sscicon_wenzi_jh.png"},
    {"顺子", "zjh_sscicon_wenzi_sz.png"},
    {"对子", "zjh_sscicon_wenzi_dz.png"},
    {"散牌", "zjh_sscicon_wenzi_sp.png"},
}};

const CardTypeLook* lookOf(int cardType) {
  return cardType >= kLeopard && cardType <= kHighCard ? &kLooks[cardType - 1] : nullptr;
}

}  // namespace

std::string_view cardTypeText(int cardType) {
  const CardTypeLook* look = lookOf(cardType);
  return look ? look->text : std::string_view();
}

std::string_view cardTypeIcon(int cardType) {
  const CardTypeLook* look = lookOf(cardType);
  return look ? look->icon : std::string_view();
}

}  // namespace lottery
