#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace practice {

/// The games behind the venues, with the `gtype` that their room login carries (none for red-black and PPL).
enum class GameKind { Zjh, NiuNiu, CrazyNiuNiu, FriendZjh, HundredBull, DragonTiger, RedBlack, Ppl };

/// One venue of the halls. Its id is also its socket endpoint id in the host list, and each venue has a port.
struct Venue {
  int id;
  GameKind game;
  const char* name;
  int64_t baseMoney;
  int64_t minMoney;
  /// -1: no upper bound.
  int64_t maxMoney;
  /// The five chip values of the table, from the smallest.
  std::array<int64_t, 5> chips;
};

/// The venue ids are fixed: the halls put each venue on a tile by its id.
inline constexpr std::array kVenues = {
    Venue{5, GameKind::Zjh, "平民场", 100, 2'000, -1, {100, 200, 500, 1'000, 2'000}},
    Venue{6, GameKind::Zjh, "小资场", 1'000, 20'000, -1, {1'000, 2'000, 5'000, 10'000, 20'000}},
    Venue{7, GameKind::Zjh, "老板场", 10'000, 200'000, -1, {10'000, 20'000, 50'000, 100'000, 200'000}},
    Venue{8, GameKind::Zjh, "土豪场", 50'000, 1'000'000, -1, {50'000, 100'000, 250'000, 500'000, 1'000'000}},
    Venue{1, GameKind::NiuNiu, "平民场", 100, 3'000, -1, {1, 2, 3, 4, 5}},
    Venue{2, GameKind::NiuNiu, "小资场", 1'000, 30'000, -1, {1, 2, 3, 4, 5}},
    Venue{3, GameKind::NiuNiu, "老板场", 5'000, 150'000, -1, {1, 2, 3, 4, 5}},
    Venue{4, GameKind::NiuNiu, "土豪场", 20'000, 600'000, -1, {1, 2, 3, 4, 5}},
    Venue{18, GameKind::CrazyNiuNiu, "平民场", 100, 5'000, -1, {1, 2, 3, 4, 5}},
    Venue{20, GameKind::CrazyNiuNiu, "小资场", 1'000, 50'000, -1, {1, 2, 3, 4, 5}},
    Venue{22, GameKind::CrazyNiuNiu, "老板场", 5'000, 250'000, -1, {1, 2, 3, 4, 5}},
    Venue{24, GameKind::CrazyNiuNiu, "土豪场", 20'000, 1'000'000, -1, {1, 2, 3, 4, 5}},
    Venue{10, GameKind::FriendZjh, "好友房", 100, 2'000, -1, {100, 200, 500, 1'000, 2'000}},
    Venue{60, GameKind::HundredBull, "百人牛牛", 0, 50'000, -1, {100, 1'000, 10'000, 100'000, 1'000'000}},
    Venue{61, GameKind::DragonTiger, "龙虎斗", 0, 10'000, -1, {100, 1'000, 10'000, 100'000, 1'000'000}},
    // Red-black and PPL: no hall lists their venues.
    Venue{62, GameKind::RedBlack, "红黑大战", 0, 10'000, -1, {100, 1'000, 10'000, 100'000, 1'000'000}},
    Venue{21, GameKind::Ppl, "中级场", 1'000, 20'000, -1, {1, 2, 3, 4, 5}},
    Venue{23, GameKind::Ppl, "土豪场", 10'000, 200'000, -1, {1, 2, 3, 4, 5}},
};

/// Null when no venue has the id.
const Venue* findVenue(int id);
/// The `gtype` of the room login for the game.
int gameType(GameKind game);

}  // namespace practice
