#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace practice {

/// What a purchase of the goods tells the loudspeaker once it is credited: 1 a charge (the first-charge offer is
/// then done), 2 the novice pack, 3 the month card, 4 the week card.
enum PayGroup : int { kChargeGroup = 1, kNoviceGroup = 2, kMonthCardGroup = 3, kWeekCardGroup = 4 };

/// Where the shop lists the goods.
enum class Shelf { Gold, GoldForDiamonds, Diamonds, Props, PayPointOnly, Card };

/// What the shop sells. `price` is in yuan, or in diamonds for goods paid with diamonds; since no real payment is
/// taken here, a purchase with money completes as a test payment and is credited by its goods id.
struct Goods {
  int id;
  Shelf shelf;
  int price;
  int64_t gold;
  int64_t diamonds = 0;
  int64_t bonusDiamonds = 0;
  int payGroup = kChargeGroup;
  const char* name = "";
  const char* description = "";
};

inline constexpr std::array kGoods = {
    Goods{101, Shelf::Gold, 6, 60'000},
    Goods{102, Shelf::Gold, 30, 330'000},
    Goods{103, Shelf::Gold, 98, 1'180'000},
    Goods{104, Shelf::Gold, 298, 3'880'000},
    Goods{105, Shelf::Gold, 648, 8'880'000},
    Goods{111, Shelf::GoldForDiamonds, 60, 66'000},
    Goods{112, Shelf::GoldForDiamonds, 300, 350'000},
    Goods{113, Shelf::GoldForDiamonds, 1'000, 1'250'000},
    Goods{201, Shelf::Diamonds, 6, 0, 60},
    Goods{202, Shelf::Diamonds, 12, 0, 120},
    Goods{203, Shelf::Diamonds, 30, 0, 300, 10},
    Goods{204, Shelf::Diamonds, 68, 0, 680, 30},
    Goods{205, Shelf::Diamonds, 98, 0, 980, 60},
    Goods{206, Shelf::Diamonds, 198, 0, 1'980, 150},
    Goods{207, Shelf::Diamonds, 328, 0, 3'280, 300},
    Goods{208, Shelf::Diamonds, 648, 0, 6'480, 800},
    Goods{301, Shelf::PayPointOnly, 1, 20'000},
    Goods{302, Shelf::PayPointOnly, 12, 150'000, 0, 0, kNoviceGroup},
    Goods{401, Shelf::Props, 20, 22'000, 0, 0, kChargeGroup, "金币福袋", "打开立得2.2万金币，随身小金库"},
    Goods{402, Shelf::Props, 50, 56'000, 0, 0, kChargeGroup, "表白信笺", "送出心意，附赠5.6万金币"},
    Goods{403, Shelf::Props, 100, 115'000, 0, 0, kChargeGroup, "玫瑰花束", "牌桌上的浪漫，附赠11.5万金币"},
    Goods{404, Shelf::Props, 200, 235'000, 0, 0, kChargeGroup, "生日蛋糕", "为牌友庆生，附赠23.5万金币"},
    Goods{405, Shelf::Props, 500, 600'000, 0, 0, kChargeGroup, "庆功香槟", "大胜之后开一瓶，附赠60万金币"},
    Goods{406, Shelf::Props, 1'000, 1'250'000, 0, 0, kChargeGroup, "至尊皇冠", "身份的象征，附赠125万金币"},
    Goods{501, Shelf::Card, 30, 100'000, 0, 0, kWeekCardGroup},
    Goods{502, Shelf::Card, 98, 300'000, 0, 0, kMonthCardGroup},
};

/// Which goods each pay point of the charge offers sells, by the list name the client reads it from.
struct PayPointGoods {
  const char* list;
  int goodsId;
};

inline constexpr std::array kPayPointGoods = {
    PayPointGoods{"g22_list", 301}, PayPointGoods{"g8_list", 101},  PayPointGoods{"g7_list", 101},
    PayPointGoods{"g9_list", 102},  PayPointGoods{"g10_list", 102}, PayPointGoods{"g11_list", 103},
    PayPointGoods{"g12_list", 103}, PayPointGoods{"g13_list", 104}, PayPointGoods{"g14_list", 104},
    PayPointGoods{"g15_list", 102}, PayPointGoods{"g16_list", 103}, PayPointGoods{"g17_list", 101},
    PayPointGoods{"g19_list", 102}, PayPointGoods{"g23_list", 302},
};

/// The week and the month card: what each pays at purchase and then once a day, for how many days.
struct CardPack {
  int goodsId;
  int cardType;  // as the claim names it
  const char* configKey;
  const char* counter;         // the account counter of the days left
  const char* claimedCounter;  // and of the day its gold was last taken
  int days;
  int64_t dailyGold;
};

inline constexpr std::array kCardPacks = {
    CardPack{501, 1, "week_card", "week_card_days", "week_card_claimed", 7, 50'000},
    CardPack{502, 2, "month_card", "month_card_days", "month_card_claimed", 30, 60'000},
};

const Goods* findGoods(int id);
const CardPack* cardPackOfGoods(int goodsId);
const CardPack* cardPackOfType(int cardType);

/// What a purchase of the goods gives, as its toast says it: "60000金币", "60钻石".
std::string goodsName(const Goods& goods);

/// Gold goods may also be had for diamonds, at this many diamonds to the yuan.
inline constexpr int kDiamondsPerYuan = 10;

/// VIP experience is one point per yuan paid; these are the points each level needs.
inline constexpr std::array<int, 10> kVipExperience = {60,     300,    1'000,  3'000,   6'000,
                                                       10'000, 20'000, 50'000, 100'000, 200'000};
int vipLevelFor(int experience);

}  // namespace practice
