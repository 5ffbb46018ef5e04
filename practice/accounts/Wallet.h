#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "practice/accounts/Account.h"
#include "practice/accounts/AccountStore.h"

namespace practice {

/// Every change of a player's gold and diamonds, whether the API, a room or the loudspeaker makes it. The
/// loudspeaker's heartbeat overwrites the client's gold, so there must be only this one account of it.
class Wallet {
 public:
  explicit Wallet(AccountStore& accounts) : accounts_(accounts) {}

  std::optional<Account> account(int uid) const { return accounts_.find(uid); }
  int64_t gold(int uid) const;
  /// Takes `amount` gold; false, and nothing taken, when he has less.
  bool pay(int uid, int64_t amount);
  void credit(int uid, int64_t amount);
  void creditDiamonds(int uid, int64_t amount);
  /// Takes `amount` diamonds; false, and nothing taken, when he has fewer.
  bool payDiamonds(int uid, int64_t amount);
  /// Moves gold into the bank or out of it; false, and nothing moved, when the side it comes from has less or the
  /// amount is not positive.
  bool deposit(int uid, int64_t amount);
  bool withdraw(int uid, int64_t amount);
  /// Adds to one of the player's counters, as the rooms count what he bets.
  void count(int uid, const std::string& counter, int64_t amount) { accounts_.addToCounter(uid, counter, amount); }

 private:
  using Purse = int64_t Account::*;
  /// Takes `amount` out of one purse of the account and puts it into another, where either may be none; false, and
  /// nothing changed, when there is no such account or the purse it comes from holds less.
  bool shift(int uid, int64_t amount, Purse from, Purse to);

  AccountStore& accounts_;
};

}  // namespace practice
