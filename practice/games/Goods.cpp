/*
 * Looks up goods and cards by linear search of the constant tables, so the returned pointers stay
 * valid for the whole run and are null for an unknown id. The toast text and the VIP level are
 * derived from the same tables.
 */
#include "practice/games/Goods.h"

namespace practice {

const Goods* findGoods(int id) {
  for (const auto& goods : kGoods) {
    if (goods.id == id) return &goods;
  }
  return nullptr;
}

const CardPack* cardPackOfGoods(int goodsId) {
  for (const auto& card : kCardPacks) {
    if (card.goodsId == goodsId) return &card;
  }
  return nullptr;
}

const CardPack* cardPackOfType(int cardType) {
  for (const auto& card : kCardPacks) {
    if (card.cardType == cardType) return &card;
  }
  return nullptr;
}

std::string goodsName(const Goods& goods) {
  if (const CardPack* card = cardPackOfGoods(goods.id)) {
    return std::string(card->cardType == 1 ? "周卡" : "月卡") + "，立得" + std::to_string(goods.gold) + "金币";
  }
  // Bonus diamonds are included: goods 203 reads as 310钻石.
  const int64_t diamonds = goods.diamonds + goods.bonusDiamonds;
  return diamonds > 0 ? std::to_string(diamonds) + "钻石" : std::to_string(goods.gold) + "金币";
}

// Thresholds must ascend, since the first one not reached ends the count: 350 points pass 60 and
// 300, giving level 2.
int vipLevelFor(int experience) {
  int level = 0;
  for (int needed : kVipExperience) {
    if (experience < needed) break;
    ++level;
  }
  return level;
}

}  // namespace practice
