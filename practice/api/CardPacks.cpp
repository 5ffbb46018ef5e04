/*
 * Keeps a card as two account counters, the days of gold left and the China day of the last claim,
 * and leaves crediting the gold to the caller.
 */
#include "practice/api/CardPacks.h"

#include <algorithm>

namespace practice {
namespace {
enum CardStatus { kNone = 0, kGoldWaiting = 1, kTakenToday = 2 };
}

Json::Value cardState(const AccountStore& accounts, int uid, const CardPack& card, Time now) {
  const int64_t days = accounts.counter(uid, card.counter);
  const bool takenToday = accounts.counter(uid, card.claimedCounter) == chinaDay(now);
  Json::Value state(Json::objectValue);
  // Days are tested first, so a card whose last day was taken today shows 0, not 2.
  state["status"] = days <= 0 ? kNone : takenToday ? kTakenToday : kGoldWaiting;
  state["left_day"] = Json::Int64(std::max<int64_t>(days, 0));
  return state;
}

void startCard(AccountStore& accounts, int uid, const CardPack& card) {
  // The counter moves by a difference: 3 days left of 30 adds 27. The claim day stays, so buying
  // again cannot give gold twice in one day.
  accounts.addToCounter(uid, card.counter, card.days - accounts.counter(uid, card.counter));
}

bool takeCardGold(AccountStore& accounts, int uid, const CardPack& card, Time now) {
  const int today = chinaDay(now);
  if (accounts.counter(uid, card.counter) <= 0 || accounts.counter(uid, card.claimedCounter) == today) return false;
  accounts.addToCounter(uid, card.counter, -1);
  accounts.addToCounter(uid, card.claimedCounter, today - accounts.counter(uid, card.claimedCounter));
  return true;
}

}  // namespace practice
