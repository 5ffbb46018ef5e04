#include "practice/accounts/AccountStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "practice/base/Digest.h"

namespace practice {
namespace {

// User ids start here, so that they read like the ids of a real hall.
constexpr int kFirstUid = 100'000;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  uid INTEGER PRIMARY KEY, user TEXT NOT NULL UNIQUE, salt TEXT NOT NULL, hash TEXT NOT NULL,
  name TEXT NOT NULL, sex INTEGER NOT NULL, avatar TEXT NOT NULL, signature TEXT NOT NULL, phone TEXT NOT NULL,
  money INTEGER NOT NULL, bank INTEGER NOT NULL, diamonds INTEGER NOT NULL, vip_level INTEGER NOT NULL,
  vip_exp INTEGER NOT NULL, exp INTEGER NOT NULL, games INTEGER NOT NULL, wins INTEGER NOT NULL,
  login_days INTEGER NOT NULL, last_login_day INTEGER NOT NULL, relief_day INTEGER NOT NULL,
  relief_taken INTEGER NOT NULL, guest INTEGER NOT NULL);
)sql";

constexpr const char* kColumns =
    "uid, user, name, sex, avatar, signature, phone, money, bank, diamonds, vip_level, vip_exp, exp, games, wins, "
    "login_days, last_login_day, relief_day, relief_taken, guest";

/// One prepared statement; its values are always bound, never spliced into the SQL.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("accounts file: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int64_t value) {
    sqlite3_bind_int64(statement_, ++bound_, value);
    return *this;
  }
  Statement& bind(const std::string& value) {
    sqlite3_bind_text(statement_, ++bound_, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
  }
  /// True while there is a row to read.
  bool step() {
    int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
      throw std::runtime_error(std::string("accounts file: ") + sqlite3_errmsg(sqlite3_db_handle(statement_)));
    }
    return result == SQLITE_ROW;
  }
  int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string text(int column) const {
    auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return value ? value : "";
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
  int bound_ = 0;
};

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
    std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open the accounts file " + file.string() + ": " + reason);
  }
  char* error = nullptr;
  if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string reason = error ? error : "unknown error";
    sqlite3_free(error);
    sqlite3_close(db_);
    throw std::runtime_error("cannot set up the accounts file " + file.string() + ": " + reason);
  }
}

AccountStore::~AccountStore() { sqlite3_close(db_); }

Account AccountStore::create(Account account, const std::string& password) {
  Statement last(db_, "SELECT MAX(uid) FROM accounts");
  last.step();
  account.uid = std::max<int>(kFirstUid, static_cast<int>(last.integer(0)) + 1);
  if (account.user.empty()) account.user = "guest" + std::to_string(account.uid);
  std::string salt = randomHex(16);
  Statement insert(db_, std::string("INSERT INTO accounts (") + kColumns +
                            ", salt, hash) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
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
  if (!sameText(passwordHash(password, select.text(1)), select.text(2))) return std::nullopt;
  return find(static_cast<int>(select.integer(0)));
}

void AccountStore::save(const Account& account) {
  Statement update(db_,
                   "UPDATE accounts SET name = ?, sex = ?, avatar = ?, signature = ?, phone = ?, money = ?, bank = ?, "
                   "diamonds = ?, vip_level = ?, vip_exp = ?, exp = ?, games = ?, wins = ?, login_days = ?, "
                   "last_login_day = ?, relief_day = ?, relief_taken = ?, guest = ? WHERE uid = ?");
  update.bind(account.name).bind(account.sex).bind(account.avatar).bind(account.signature).bind(account.phone);
  update.bind(account.money).bind(account.bank).bind(account.diamonds).bind(account.vipLevel).bind(account.vipExp);
  update.bind(account.exp).bind(account.games).bind(account.wins).bind(account.loginDays).bind(account.lastLoginDay);
  update.bind(account.reliefDay).bind(account.reliefTaken).bind(account.guest ? 1 : 0).bind(account.uid);
  update.step();
}

std::vector<Account> AccountStore::richest(int count) const {
  Statement select(db_, std::string("SELECT ") + kColumns + " FROM accounts ORDER BY money + bank DESC, uid LIMIT ?");
  select.bind(count);
  std::vector<Account> accounts;
  while (select.step()) accounts.push_back(readAccount(select));
  return accounts;
}

}  // namespace practice
