#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace practice {

/// What the shop sells. Prices are in yuan; since no real payment is taken here, a purchase completes as a test
/// payment and is credited by its goods id.
struct Goods {
  int id;
  int price;
  int64_t gold;
  int64_t diamonds;
  /// What the loudspeaker tells once the purchase is credited: 1 a charge (the first-charge offer is then done), 2
  /// the novice pack. 3 and 4 are the two card packs, which the shop does not sell.
  int payPoint = 1;
};

inline constexpr std::array kGoods = {
    Goods{101, 6, 60'000, 0},      Goods{102, 30, 330'000, 0}, Goods{103, 98, 1'180'000, 0},
    Goods{104, 298, 3'880'000, 0}, Goods{201, 6, 0, 60},       Goods{202, 30, 0, 330},
    Goods{203, 98, 0, 1'180},      Goods{301, 1, 20'000, 0},   Goods{302, 12, 150'000, 0, 2},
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

const Goods* findGoods(int id);

/// What a purchase of the goods gives, as its toast says it: "60000金币", "60钻石".
std::string goodsName(const Goods& goods);

/// Gold goods may also be had for diamonds, at this many diamonds to the yuan.
inline constexpr int kDiamondsPerYuan = 10;

}  // namespace practice
