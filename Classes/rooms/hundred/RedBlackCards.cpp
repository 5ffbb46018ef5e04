/*
 * Turns the server's numbers for hands and cards into names, picture paths and the lucky-strike
 * test. Pair codes go through pairName and the rest through specialName; the strip and the trend
 * differ in the king's letter and in the answer to an unknown code.
 */
#include "rooms/hundred/RedBlackCards.h"

#include <array>
#include <cstdio>

namespace hundred::red_black {
namespace {

constexpr std::array<const char*, 6> kTypeNames{"豹子", "顺金", "金花", "顺子", "对子", "散牌"};
constexpr int kLowestLuckyPair = 9;

std::optional<std::string> specialName(int code) {
  // Codes 20 to 23 run in the order of the first four names, so 22 gives index 2, "金花"; the two
  // orders must stay matched.
  if (code >= kTrips && code <= kStraight) return kTypeNames[static_cast<std::size_t>(code - kTrips)];
  if (code == kHighCard) return kTypeNames.back();
  return std::nullopt;
}

std::string pairName(int rank, const char* king) {
  switch (rank) {
    case kAcePair: return "对A";
    case kJackPair: return "对J";
    case kQueenPair: return "对Q";
    case kKingPair: return std::string("对") + king;
    default: return "对" + std::to_string(rank);
  }
}

}  // namespace

std::optional<std::string> handTypeName(int type) {
  if (type < static_cast<int>(HandType::Trips) || type > static_cast<int>(HandType::HighCard)) return std::nullopt;
  return kTypeNames[static_cast<std::size_t>(type - 1)];
}

bool isLuckyStrike(int code) {
  // The ace pair is code 1, outside the range 9 to 13, so it needs its own test.
  return (code >= kTrips && code <= kStraight) || code == kAcePair || (code >= kLowestLuckyPair && code <= kKingPair);
}

std::optional<std::string> stripName(int code) {
  if (code >= kAcePair && code <= kKingPair) return pairName(code, "K");
  return specialName(code);
}

std::string trendName(int code) {
  if (code >= kAcePair && code <= kKingPair) return pairName(code, "k");
  return specialName(code).value_or(kTypeNames.back());
}

std::string cardFace(int card) {
  char name[48];
  // Two lowercase hex digits of the low byte: 26 gives card_1a.png.
  std::snprintf(name, sizeof name, "zjh_room/poker1/card_%02x.png", card & 0xff);
  return name;
}

}  // namespace hundred::red_black
