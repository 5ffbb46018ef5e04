#pragma once

#include <string_view>

/// The lottery's card types, 1 to 6, as the server draws them; the player bets on bet id = card type - 1.
namespace lottery {

enum CardType : int { kLeopard = 1, kStraightFlush, kFlush, kStraight, kPair, kHighCard };
inline constexpr int kCardTypes = 6;

/// The bet id of a card type, and back.
constexpr int betIdOf(int cardType) { return cardType - 1; }
constexpr int cardTypeOf(int betId) { return betId + 1; }

/// The name of a card type; "" for any value outside 1 to 6.
std::string_view cardTypeText(int cardType);
/// The picture that the lottery buttons show for a drawn type; "" for any value outside 1 to 6.
std::string_view cardTypeIcon(int cardType);
/// The picture that the buttons show while the draw is under way: betting time is over, no type yet.
inline constexpr std::string_view kDrawingIcon = "zjh_sscicon_wenzi_kjz.png";

}  // namespace lottery
