#pragma once

#include <array>
#include <cstdint>

#include "practice/accounts/AccountStore.h"
#include "practice/base/Clock.h"

namespace practice {

/// The two subscription cards: gold at purchase, then a daily amount that the player takes once a day while the
/// card runs. `cardType` is what the claim names it by: 1 the week card, 2 the month card.
struct CardPack {
  int cardType;
  const char* configKey;
  int days;
  int64_t fastGet;
  int64_t dayGet;
};

inline constexpr std::array kCardPacks = {
    CardPack{1, "week_card", 7, 60'000, 20'000},
    CardPack{2, "month_card", 30, 300'000, 30'000},
};

/// The card of a claim's "cardType"; null for any other.
const CardPack* cardPack(int cardType);

/// The purchase of a card: it runs from today for its days, or that much longer when the player holds it already.
void grantCardPack(AccountStore& accounts, int uid, const CardPack& pack, Time now);

enum class CardClaim { Taken, NotHeld, TakenToday };
/// Marks today's gold of a card taken, once a day while the player holds the card; the caller pays `dayGet`.
CardClaim claimCardPack(AccountStore& accounts, int uid, const CardPack& pack, Time now);

}  // namespace practice
