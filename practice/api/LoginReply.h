#pragma once

#include <json/value.h>

#include <string>

#include "practice/accounts/Account.h"
#include "practice/accounts/AccountStore.h"
#include "practice/accounts/Ledger.h"
#include "practice/base/Clock.h"

namespace practice {

/// `data` of a login reply for the account: profile, money, session key, counters, card packs, the pay points his
/// purchases have closed and the hall's switches.
Json::Value loginData(const Account& account, const std::string& sessionKey, Time now, const AccountStore& accounts,
                      const Ledger& ledger);

/// The daily wheel's ten prizes, today's prize of the player and whether he took it.
void addLoginWheel(Json::Value& data, const AccountStore& accounts, int uid, Time now);

/// Relief grants the account has left today.
int reliefsLeft(const Account& account, Time now);

}  // namespace practice
