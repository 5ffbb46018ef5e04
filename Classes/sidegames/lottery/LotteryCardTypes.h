#pragma once

#include <string_view>

#include "engine/base/Json.h"

/// The lottery's card types, 1 to 6, as the server draws them; the player bets on bet id = card type - 1.
namespace lottery {

enum CardType : int { kLeopard = 1, kStraightFlush, kFlush, kStraight, kPair, kHighCard };
inline constexpr int kCardTypes = 6;

/// The bet id of a card type, and back.
constexpr int betIdOf(int cardType) { return cardType - 1; }
constexpr int cardTypeOf(int betId) { return betId + 1; }
/// Bet ids come from the server: one outside 0 to 5 names no bet and is left out.
constexpr bool isBetId(int betId) { return betId >= 0 && betId < kCardTypes; }

/// Each entry of a "betinfos" list with a bet id of 0 to 5, as fn(betId, entry).
template <class Fn>
void forEachBet(engine::JsonView entries, Fn fn) {
  for (unsigned i = 0; i < entries.size(); ++i) {
    engine::JsonView entry = entries[static_cast<int>(i)];
    const int betId = entry["betid"].asInt();
    if (isBetId(betId)) fn(betId, entry);
  }
}

/// The name of a card type; "" for any value outside 1 to 6.
std::string_view cardTypeText(int cardType);
/// The picture that the lottery buttons show for a drawn type; "" for any value outside 1 to 6.
std::string_view cardTypeIcon(int cardType);
/// The picture that the buttons show while the draw is under way: betting time is over, no type yet.
inline constexpr std::string_view kDrawingIcon = "zjh_sscicon_wenzi_kjz.png";

}  // namespace lottery
