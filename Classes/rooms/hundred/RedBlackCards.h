#pragma once

#include <optional>
#include <string>

/// The red-black room's hands as the server names them. Each round deals two three-card hands, black and red; the
/// server ranks them and marks the winner. A hand's `cardtype` is its kind; the result strip and the trend name the
/// winning hand more closely, a pair by its rank. A result is a lucky strike when the winning hand is a pair of nines
/// or better (aces high) or a straight or better, which pays the lucky area by the table's multiple of its kind.
namespace hundred::red_black {

enum Area : int { kRed = 0, kBlack = 1, kLucky = 2 };
/// The cards of a hand; the black hand holds cards 0 to 2 on the table, the red one 3 to 5.
inline constexpr int kHandCards = 3;

/// `cardtype` of a hand; the lucky area's entry uses 1 to 5, the line of its multiple.
enum class HandType : int { Trips = 1, StraightFlush = 2, Flush = 3, Straight = 4, Pair = 5, HighCard = 6 };

/// The result strip's and the trend's codes: 1 to 13 a pair of that rank (1 the ace), then these.
enum StripCode : int {
  kAcePair = 1,
  kJackPair = 11,
  kQueenPair = 12,
  kKingPair = 13,
  kTrips = 20,
  kStraightFlush = 21,
  kFlush = 22,
  kStraight = 23,
  kHighCard = 30
};

/// "豹子" to "散牌" for a hand's type; none for a code outside 1 to 6.
std::optional<std::string> handTypeName(int type);
bool isLuckyStrike(int stripCode);
/// How the table's strip names a code ("对K"); none for a code it leaves as it was.
std::optional<std::string> stripName(int stripCode);
/// How the trend window names a code ("对k", anything unknown "散牌").
std::string trendName(int stripCode);
/// The face picture of a card integer.
std::string cardFace(int card);
/// The colour lists hold 0 for red and anything else for black.
constexpr bool isRed(int colour) { return colour == 0; }

}  // namespace hundred::red_black
