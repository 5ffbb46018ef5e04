#include "practice/accounts/Ledger.h"

#include "practice/accounts/Statement.h"
#include "practice/base/Digest.h"

namespace practice {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS orders (
  number TEXT PRIMARY KEY, uid INTEGER NOT NULL, goods_id INTEGER NOT NULL, price INTEGER NOT NULL,
  created INTEGER NOT NULL, paid INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS payments (
  trade_id TEXT PRIMARY KEY, uid INTEGER NOT NULL, goods_id INTEGER NOT NULL, price INTEGER NOT NULL,
  credited INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS transfers (
  id INTEGER PRIMARY KEY, from_uid INTEGER NOT NULL, to_uid INTEGER NOT NULL, amount INTEGER NOT NULL,
  at INTEGER NOT NULL);
)sql";

Order readOrder(const Statement& row) {
  return Order{row.text(0), static_cast<int>(row.integer(1)), static_cast<int>(row.integer(2)),
               static_cast<int>(row.integer(3)), row.integer(4) != 0};
}

}  // namespace

Ledger::Ledger(AccountStore& accounts) : accounts_(accounts) {
  execute(accounts_.database(), kSchema, "the ledger of the accounts file");
}

Order Ledger::openOrder(int uid, int goodsId, int price, Time now) {
  Order order{"PO" + std::to_string(now.count()) + randomHex(4), uid, goodsId, price, false};
  Statement insert(accounts_.database(),
                   "INSERT INTO orders (number, uid, goods_id, price, created, paid) VALUES (?, ?, ?, ?, ?, 0)");
  insert.bind(order.number).bind(uid).bind(goodsId).bind(price).bind(now.count());
  insert.step();
  return order;
}

std::optional<Order> Ledger::findOrder(const std::string& number) const {
  Statement select(accounts_.database(), "SELECT number, uid, goods_id, price, paid FROM orders WHERE number = ?");
  select.bind(number);
  if (!select.step()) return std::nullopt;
  return readOrder(select);
}

std::optional<Order> Ledger::openOrderFor(int uid, int goodsId) const {
  Statement select(accounts_.database(),
                   "SELECT number, uid, goods_id, price, paid FROM orders WHERE uid = ? AND goods_id = ? AND paid = 0 "
                   "ORDER BY created LIMIT 1");
  select.bind(uid).bind(goodsId);
  if (!select.step()) return std::nullopt;
  return readOrder(select);
}

void Ledger::markPaid(const std::string& number) {
  Statement update(accounts_.database(), "UPDATE orders SET paid = 1 WHERE number = ?");
  update.bind(number);
  update.step();
}

bool Ledger::recordPayment(const std::string& tradeId, int uid, int goodsId, int price, Time now) {
  Statement insert(accounts_.database(),
                   "INSERT OR IGNORE INTO payments (trade_id, uid, goods_id, price, credited) VALUES (?, ?, ?, ?, ?)");
  insert.bind(tradeId).bind(uid).bind(goodsId).bind(price).bind(now.count());
  insert.step();
  Statement changed(accounts_.database(), "SELECT changes()");
  changed.step();
  return changed.integer(0) == 1;
}

bool Ledger::hasPaid(int uid) const {
  Statement select(accounts_.database(), "SELECT 1 FROM payments WHERE uid = ? LIMIT 1");
  select.bind(uid);
  return select.step();
}

std::vector<std::pair<int, int64_t>> Ledger::topBuyers(int count) const {
  Statement select(accounts_.database(),
                   "SELECT uid, SUM(price) AS total FROM payments GROUP BY uid ORDER BY total DESC, uid LIMIT ?");
  select.bind(count);
  std::vector<std::pair<int, int64_t>> buyers;
  while (select.step()) buyers.emplace_back(static_cast<int>(select.integer(0)), select.integer(1));
  return buyers;
}

void Ledger::recordTransfer(const Transfer& transfer) {
  Statement insert(accounts_.database(), "INSERT INTO transfers (from_uid, to_uid, amount, at) VALUES (?, ?, ?, ?)");
  insert.bind(transfer.from).bind(transfer.to).bind(transfer.amount).bind(transfer.at.count());
  insert.step();
}

std::vector<Transfer> Ledger::transfersOf(int uid, int count) const {
  Statement select(accounts_.database(),
                   "SELECT from_uid, to_uid, amount, at FROM transfers WHERE from_uid = ? OR to_uid = ? "
                   "ORDER BY id DESC LIMIT ?");
  select.bind(uid).bind(uid).bind(count);
  std::vector<Transfer> transfers;
  while (select.step()) {
    transfers.push_back({static_cast<int>(select.integer(0)), static_cast<int>(select.integer(1)), select.integer(2),
                         Time(select.integer(3))});
  }
  return transfers;
}

}  // namespace practice
