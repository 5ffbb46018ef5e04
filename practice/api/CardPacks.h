#pragma once

#include <json/value.h>

#include "practice/accounts/AccountStore.h"
#include "practice/base/Clock.h"
#include "practice/games/Goods.h"

namespace practice {

/// A card's state as the login tells it: `status` 0 none, 1 bought and today's gold waiting, 2 taken today;
/// `left_day` the days of gold left.
Json::Value cardState(const AccountStore& accounts, int uid, const CardPack& card, Time now);
/// A card was paid for: its days start again from the full count.
void startCard(AccountStore& accounts, int uid, const CardPack& card);
/// Takes today's gold of the card: false, and nothing changed, when it has no days left or was taken today.
bool takeCardGold(AccountStore& accounts, int uid, const CardPack& card, Time now);

}  // namespace practice
