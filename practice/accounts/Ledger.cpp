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
CREATE TABLE IF NOT EXISTS exchanges (
  id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, goods_id INTEGER NOT NULL, diamonds INTEGER NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS pool_draws (
  day INTEGER PRIMARY KEY, uid INTEGER NOT NULL, gold INTEGER NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS transfers (
  id INTEGER PRIMARY KEY, from_uid INTEGER NOT NULL, to_uid INTEGER NOT NULL, amount INTEGER NOT NULL,
  at INTEGER NOT NULL);
)sql";

/// Every row that the statement gives, each made by `read`.
template <class Read>
auto rowsOf(Statement& select, Read read) {
  std::vector<decltype(read(select))> rows;
  while (select.step()) rows.push_back(read(select));
  return rows;
}

/// Whether the statement just run changed one row.
bool changedOne(sqlite3* database) {
  Statement changed(database, "SELECT changes()");
  changed.step();
  return changed.integer(0) == 1;
}

/// A row of two ids, an amount and a time, as exchanges, draws and transfers are kept.
template <class Row>
Row twoIdsAmountAndTime(const Statement& row) {
  return Row{static_cast<int>(row.integer(0)), static_cast<int>(row.integer(1)), row.integer(2), Time(row.integer(3))};
}

std::pair<int, int64_t> uidAndTotal(const Statement& row) { return {static_cast<int>(row.integer(0)), row.integer(1)}; }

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
  return changedOne(accounts_.database());
}

bool Ledger::hasPaidFor(int uid, int goodsId) const {
  Statement select(accounts_.database(), "SELECT 1 FROM payments WHERE uid = ? AND goods_id = ? LIMIT 1");
  select.bind(uid).bind(goodsId);
  return select.step();
}

std::vector<std::pair<int, int64_t>> Ledger::topBuyers(int count) const {
  Statement select(accounts_.database(),
                   "SELECT uid, SUM(price) AS total FROM payments GROUP BY uid ORDER BY total DESC, uid LIMIT ?");
  select.bind(count);
  return rowsOf(select, uidAndTotal);
}

std::optional<Time> Ledger::firstPayment() const {
  Statement select(accounts_.database(), "SELECT credited FROM payments ORDER BY credited LIMIT 1");
  if (!select.step()) return std::nullopt;
  return Time(select.integer(0));
}

std::vector<std::pair<int, int64_t>> Ledger::paidBetween(Time from, Time to) const {
  Statement select(
      accounts_.database(),
      "SELECT uid, SUM(price) FROM payments WHERE credited >= ? AND credited < ? GROUP BY uid ORDER BY uid");
  select.bind(from.count()).bind(to.count());
  return rowsOf(select, uidAndTotal);
}

void Ledger::recordExchange(const Exchange& exchange) {
  Statement insert(accounts_.database(), "INSERT INTO exchanges (uid, goods_id, diamonds, at) VALUES (?, ?, ?, ?)");
  insert.bind(exchange.uid).bind(exchange.goodsId).bind(exchange.diamonds).bind(exchange.at.count());
  insert.step();
}

std::vector<Exchange> Ledger::exchangesOf(int uid, int count) const {
  Statement select(accounts_.database(),
                   "SELECT uid, goods_id, diamonds, at FROM exchanges WHERE uid = ? ORDER BY id DESC LIMIT ?");
  select.bind(uid).bind(count);
  return rowsOf(select, twoIdsAmountAndTime<Exchange>);
}

bool Ledger::recordDraw(const PoolDraw& draw) {
  Statement insert(accounts_.database(), "INSERT OR IGNORE INTO pool_draws (day, uid, gold, at) VALUES (?, ?, ?, ?)");
  insert.bind(draw.day).bind(draw.uid).bind(draw.gold).bind(draw.at.count());
  insert.step();
  return changedOne(accounts_.database());
}

std::optional<int> Ledger::lastDrawnDay() const {
  Statement select(accounts_.database(), "SELECT day FROM pool_draws ORDER BY day DESC LIMIT 1");
  if (!select.step()) return std::nullopt;
  return static_cast<int>(select.integer(0));
}

std::vector<PoolDraw> Ledger::wonDraws(int count) const {
  Statement select(accounts_.database(),
                   "SELECT day, uid, gold, at FROM pool_draws WHERE uid != 0 ORDER BY day DESC LIMIT ?");
  select.bind(count);
  return rowsOf(select, twoIdsAmountAndTime<PoolDraw>);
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
  return rowsOf(select, twoIdsAmountAndTime<Transfer>);
}

}  // namespace practice
