/*
 * Keeps a player's cards as two account counters per card, both holding China day numbers. A
 * purchase moves the last paying day forward; a claim compares it with today and then records
 * today as taken.
 */
#include "practice/games/CardPacks.h"

#include <algorithm>
#include <string>

namespace practice {
namespace {

// Per card: the last day it pays, and the last day its gold was taken.
std::string lastDay(const CardPack& pack) { return std::string("card_last_day.") + pack.configKey; }
std::string takenDay(const CardPack& pack) { return std::string("card_taken_day.") + pack.configKey; }

// The store is changed here by adding, so the difference from the current value is what sets it.
void setCounter(AccountStore& accounts, int uid, const std::string& name, int64_t value) {
  accounts.addToCounter(uid, name, value - accounts.counter(uid, name));
}

}  // namespace

const CardPack* cardPack(int cardType) {
  for (const CardPack& pack : kCardPacks) {
    if (pack.cardType == cardType) return &pack;
  }
  return nullptr;
}

void grantCardPack(AccountStore& accounts, int uid, const CardPack& pack, Time now) {
  // The later of yesterday and the last paid day is the base, so today counts and a renewal loses
  // nothing. A week card bought on day 100 runs to 106; renewed on day 103, to 113.
  int64_t from = std::max<int64_t>(chinaDay(now) - 1, accounts.counter(uid, lastDay(pack)));
  setCounter(accounts, uid, lastDay(pack), from + pack.days);
}

CardClaim claimCardPack(AccountStore& accounts, int uid, const CardPack& pack, Time now) {
  const int today = chinaDay(now);
  if (accounts.counter(uid, lastDay(pack)) < today) return CardClaim::NotHeld;
  if (accounts.counter(uid, takenDay(pack)) == today) return CardClaim::TakenToday;
  setCounter(accounts, uid, takenDay(pack), today);
  return CardClaim::Taken;
}

}  // namespace practice
