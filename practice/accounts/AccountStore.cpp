/*
 * Keeps player accounts and their named counters in two SQLite tables. The constructor opens the
 * file and creates the tables, and each method then prepares its own statement, binds the values
 * in placeholder order and steps it. Whole accounts are read through one shared column list and
 * readAccount, while salt and hash are fetched only by the password checks. Callers work on copies
 * of Account: they load one, change it and hand it back to save.
 */
#include "practice/accounts/AccountStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "practice/accounts/Statement.h"
#include "practice/base/Digest.h"

namespace practice {
namespace {

// User ids start here, so that they read like the ids of a real hall.
constexpr int kFirstUid = 100'000;

// IF NOT EXISTS lets this run on each opening without touching stored rows. An existing table is
// not altered either, so a column added here does not appear in older files. The composite key of
// account_counters is what the upsert in addToCounter relies on.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  uid INTEGER PRIMARY KEY, user TEXT NOT NULL UNIQUE, salt TEXT NOT NULL, hash TEXT NOT NULL,
  name TEXT NOT NULL, sex INTEGER NOT NULL, avatar TEXT NOT NULL, signature TEXT NOT NULL, phone TEXT NOT NULL,
  money INTEGER NOT NULL, bank INTEGER NOT NULL, diamonds INTEGER NOT NULL, vip_level INTEGER NOT NULL,
  vip_exp INTEGER NOT NULL, exp INTEGER NOT NULL, games INTEGER NOT NULL, wins INTEGER NOT NULL,
  login_days INTEGER NOT NULL, last_login_day INTEGER NOT NULL, relief_day INTEGER NOT NULL,
  relief_taken INTEGER NOT NULL, guest INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS account_counters (
  uid INTEGER NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (uid, name));
)sql";

// The order is shared by readAccount, which reads by position, and by the bindings in create. A
// new column has to be added at the same place in all three. Salt and hash are left out, so an
// Account never carries them.
constexpr const char* kColumns =
    "uid, user, name, sex, avatar, signature, phone, money, bank, diamonds, vip_level, vip_exp, exp, games, wins, "
    "login_days, last_login_day, relief_day, relief_taken, guest";

// The row must stand on a result, after a step that returned true, and its select must start with
// kColumns. The running index ties each field to its place in that list, so the order of these
// lines matters.
Account readAccount(const Statement& row) {
  Account account;
  int column = 0;
  account.uid = static_cast<int>(row.integer(column++));
  account.user = row.text(column++);
  account.name = row.text(column++);
  account.sex = static_cast<int>(row.integer(column++));
  account.avatar = row.text(column++);
  account.signature = row.text(column++);
  account.phone = row.text(column++);
  account.money = row.integer(column++);
  account.bank = row.integer(column++);
  account.diamonds = row.integer(column++);
  account.vipLevel = static_cast<int>(row.integer(column++));
  account.vipExp = static_cast<int>(row.integer(column++));
  account.exp = static_cast<int>(row.integer(column++));
  account.games = static_cast<int>(row.integer(column++));
  account.wins = static_cast<int>(row.integer(column++));
  account.loginDays = static_cast<int>(row.integer(column++));
  account.lastLoginDay = static_cast<int>(row.integer(column++));
  account.reliefDay = static_cast<int>(row.integer(column++));
  account.reliefTaken = static_cast<int>(row.integer(column++));
  account.guest = row.integer(column++) != 0;
  return account;
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and it has to be closed. The
    // message belongs to that handle, so it is copied before the close; a null handle means that
    // there was no memory for one.
    std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open the accounts file " + file.string() + ": " + reason);
  }
  try {
    execute(db_, kSchema, "the accounts file " + file.string());
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the handle is closed
    // here before the exception goes on.
    sqlite3_close(db_);
    throw;
  }
}

// SQLite refuses to close a connection that still has unfinished statements, so stores that use
// database() must have finished theirs by now.
AccountStore::~AccountStore() { sqlite3_close(db_); }

Account AccountStore::create(Account account, const std::string& password) {
  Statement last(db_, "SELECT MAX(uid) FROM accounts");
  last.step();
  // The caller's uid is overwritten. A highest id of 100041 gives 100042, and lower results are
  // raised to kFirstUid, as for the first account.
  account.uid = std::max<int>(kFirstUid, static_cast<int>(last.integer(0)) + 1);
  // Built after the uid is known: uid 100042 becomes "guest100042". The user column is UNIQUE, so
  // two accounts cannot share a name.
  if (account.user.empty()) account.user = "guest" + std::to_string(account.uid);
  // A fresh salt for each account gives equal passwords different hashes.
  std::string salt = randomHex(16);
  Statement insert(db_, std::string("INSERT INTO accounts (") + kColumns +
                            ", salt, hash) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  // The twenty values follow kColumns exactly, with salt and hash bound last to match the end of
  // the column list.
  insert.bind(account.uid).bind(account.user).bind(account.name).bind(account.sex).bind(account.avatar);
  insert.bind(account.signature).bind(account.phone).bind(account.money).bind(account.bank).bind(account.diamonds);
  insert.bind(account.vipLevel).bind(account.vipExp).bind(account.exp).bind(account.games).bind(account.wins);
  insert.bind(account.loginDays).bind(account.lastLoginDay).bind(account.reliefDay).bind(account.reliefTaken);
  insert.bind(account.guest ? 1 : 0).bind(salt).bind(passwordHash(password, salt));
  insert.step();
  return account;
}

std::optional<Account> AccountStore::find(int uid) const {
  Statement select(db_, std::string("SELECT ") + kColumns + " FROM accounts WHERE uid = ?");
  select.bind(uid);
  if (!select.step()) return std::nullopt;
  return readAccount(select);
}

std::optional<Account> AccountStore::findByUser(const std::string& user) const {
  Statement select(db_, std::string("SELECT ") + kColumns + " FROM accounts WHERE user = ?");
  select.bind(user);
  if (!select.step()) return std::nullopt;
  return readAccount(select);
}

std::optional<Account> AccountStore::checkPassword(const std::string& user, const std::string& password) const {
  Statement select(db_, "SELECT uid, salt, hash FROM accounts WHERE user = ?");
  select.bind(user);
  if (!select.step()) return std::nullopt;
  // The given password is hashed with the stored salt and the results are compared. An unknown
  // user and a wrong password both return nullopt, so the caller cannot tell them apart.
  if (!sameText(passwordHash(password, select.text(1)), select.text(2))) return std::nullopt;
  return find(static_cast<int>(select.integer(0)));
}

// Overwrites all the listed columns with the values in the struct, so saving an old copy also
// undoes what was saved since it was loaded. An unknown uid matches no row and changes nothing.
void AccountStore::save(const Account& account) {
  Statement update(db_,
                   "UPDATE accounts SET name = ?, sex = ?, avatar = ?, signature = ?, phone = ?, money = ?, bank = ?, "
                   "diamonds = ?, vip_level = ?, vip_exp = ?, exp = ?, games = ?, wins = ?, login_days = ?, "
                   "last_login_day = ?, relief_day = ?, relief_taken = ?, guest = ? WHERE uid = ?");
  update.bind(account.name).bind(account.sex).bind(account.avatar).bind(account.signature).bind(account.phone);
  update.bind(account.money).bind(account.bank).bind(account.diamonds).bind(account.vipLevel).bind(account.vipExp);
  update.bind(account.exp).bind(account.games).bind(account.wins).bind(account.loginDays).bind(account.lastLoginDay);
  // The uid is bound last because its placeholder stands in the WHERE clause at the end.
  update.bind(account.reliefDay).bind(account.reliefTaken).bind(account.guest ? 1 : 0).bind(account.uid);
  update.step();
}

std::optional<Account> AccountStore::findByPhone(const std::string& phone) const {
  // An empty phone means that none is bound, and many accounts can share that value, so it must
  // not match. Should several accounts hold the same number, the lowest uid wins.
  if (phone.empty()) return std::nullopt;
  Statement select(db_, std::string("SELECT ") + kColumns + " FROM accounts WHERE phone = ? ORDER BY uid LIMIT 1");
  select.bind(phone);
  if (!select.step()) return std::nullopt;
  return readAccount(select);
}

bool AccountStore::nameTaken(const std::string& name, int exceptUid) const {
  // Leaving out exceptUid lets a player keep his own name. An id of 0 leaves nobody out, since ids
  // start at kFirstUid. The comparison is case sensitive, SQLite's default, so "Bob" and "bob" are
  // different names.
  Statement select(db_, "SELECT 1 FROM accounts WHERE name = ? AND uid != ? LIMIT 1");
  select.bind(name).bind(exceptUid);
  return select.step();
}

bool AccountStore::passwordMatches(int uid, const std::string& password) const {
  Statement select(db_, "SELECT salt, hash FROM accounts WHERE uid = ?");
  select.bind(uid);
  // The columns are read only when the step found a row; an unknown uid gives false.
  return select.step() && sameText(passwordHash(password, select.text(0)), select.text(1));
}

void AccountStore::setPassword(int uid, const std::string& password) {
  std::string salt = randomHex(16);
  Statement update(db_, "UPDATE accounts SET salt = ?, hash = ? WHERE uid = ?");
  // Salt and hash change in one statement, so a new hash is never stored beside the old salt.
  update.bind(salt).bind(passwordHash(password, salt)).bind(uid);
  update.step();
}

int64_t AccountStore::counter(int uid, const std::string& name) const {
  Statement select(db_, "SELECT value FROM account_counters WHERE uid = ? AND name = ?");
  select.bind(uid).bind(name);
  // No row is created by reading; an unused counter simply reads as 0.
  return select.step() ? select.integer(0) : 0;
}

void AccountStore::addToCounter(int uid, const std::string& name, int64_t amount) {
  // The first call inserts the amount, and later ones add to it in a single statement, without a
  // separate read: a stored 4 with an amount of 1 becomes 5. A negative amount lowers the value.
  Statement upsert(db_,
                   "INSERT INTO account_counters (uid, name, value) VALUES (?, ?, ?) "
                   "ON CONFLICT (uid, name) DO UPDATE SET value = value + excluded.value");
  upsert.bind(uid).bind(name).bind(amount);
  upsert.step();
}

std::vector<Account> AccountStore::richest(int count) const {
  // The rank goes by gold in hand and in the bank together: 300 + 700 comes before 900 + 0. Equal
  // sums are ordered by the lower uid, which keeps the list stable. SQLite takes a negative LIMIT
  // as no limit, so a negative count returns all accounts.
  Statement select(db_, std::string("SELECT ") + kColumns + " FROM accounts ORDER BY money + bank DESC, uid LIMIT ?");
  select.bind(count);
  std::vector<Account> accounts;
  while (select.step()) accounts.push_back(readAccount(select));
  return accounts;
}

}  // namespace practice
