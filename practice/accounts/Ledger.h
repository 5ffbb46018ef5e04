#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "practice/accounts/AccountStore.h"
#include "practice/base/Clock.h"

namespace practice {

/// A purchase order handed out by the pay proxy: what the player is about to pay for.
struct Order {
  std::string number;
  int uid = 0;
  int goodsId = 0;
  int price = 0;
  bool paid = false;
};

/// One gift of gold from one player to another, as the transfer log shows it.
struct Transfer {
  int from = 0;
  int to = 0;
  int64_t amount = 0;
  Time at{};
};

/// Gold goods that a player had for diamonds, as his prize records show them.
struct Exchange {
  int uid = 0;
  int goodsId = 0;
  int64_t diamonds = 0;
  Time at{};
};

/// One day's draw of the charge pool: who won how much; uid 0 when nobody paid that day.
struct PoolDraw {
  int day = 0;  // China day
  int uid = 0;
  int64_t gold = 0;
  Time at{};
};

/// Orders, credited payments, exchanges, the charge pool's draws and transfers, in their own tables of the accounts
/// file, so that a trade credited once stays credited after a restart.
class Ledger {
 public:
  /// Creates the tables when they are missing; throws std::runtime_error when it cannot.
  explicit Ledger(AccountStore& accounts);

  Order openOrder(int uid, int goodsId, int price, Time now);
  std::optional<Order> findOrder(const std::string& number) const;
  /// The oldest unpaid order of the player for these goods.
  std::optional<Order> openOrderFor(int uid, int goodsId) const;
  void markPaid(const std::string& number);

  /// Records a credited trade; false, and nothing recorded, when this trade id was credited before.
  bool recordPayment(const std::string& tradeId, int uid, int goodsId, int price, Time now);
  bool hasPaidFor(int uid, int goodsId) const;
  /// When the first payment of all was credited.
  std::optional<Time> firstPayment() const;
  /// Each player's yuan paid in [from, to), by uid.
  std::vector<std::pair<int, int64_t>> paidBetween(Time from, Time to) const;
  /// Players by the yuan they have paid, most first: uid and total.
  std::vector<std::pair<int, int64_t>> topBuyers(int count) const;

  void recordExchange(const Exchange& exchange);
  /// The player's exchanges, newest first.
  std::vector<Exchange> exchangesOf(int uid, int count) const;

  /// Records a draw; false, and nothing recorded, when that day was drawn before.
  bool recordDraw(const PoolDraw& draw);
  std::optional<int> lastDrawnDay() const;
  /// The draws that somebody won, newest first.
  std::vector<PoolDraw> wonDraws(int count) const;

  void recordTransfer(const Transfer& transfer);
  /// The player's transfers, sent and received, newest first.
  std::vector<Transfer> transfersOf(int uid, int count) const;

 private:
  AccountStore& accounts_;
};

}  // namespace practice
