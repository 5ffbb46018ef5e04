#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "practice/accounts/Account.h"

struct sqlite3;

namespace practice {

/// The accounts, in one SQLite file, so that a player finds his gold again after a restart. Passwords are kept only
/// as salted hashes. Every change is written at once.
class AccountStore {
 public:
  /// Opens or creates the file; throws std::runtime_error when it cannot.
  explicit AccountStore(const std::filesystem::path& file);
  ~AccountStore();
  AccountStore(const AccountStore&) = delete;
  AccountStore& operator=(const AccountStore&) = delete;

  /// A new account with the next user id; `user` is made from that id when empty.
  Account create(Account account, const std::string& password);
  std::optional<Account> find(int uid) const;
  std::optional<Account> findByUser(const std::string& user) const;
  /// The account when the password is his.
  std::optional<Account> checkPassword(const std::string& user, const std::string& password) const;
  /// Writes every field but the user name and password.
  void save(const Account& account);
  /// The account that has bound this phone number.
  std::optional<Account> findByPhone(const std::string& phone) const;
  /// Whether another account already goes by this nickname.
  bool nameTaken(const std::string& name, int exceptUid) const;
  bool passwordMatches(int uid, const std::string& password) const;
  /// Replaces the password's hash, with a new salt.
  void setPassword(int uid, const std::string& password);
  /// Per-account counts by name (nickname changes, avatar changes, ...); 0 until counted.
  int64_t counter(int uid, const std::string& name) const;
  void addToCounter(int uid, const std::string& name, int64_t amount);
  /// The richest players, most gold first.
  std::vector<Account> richest(int count) const;
  /// The open file, for the stores that keep their tables in it.
  sqlite3* database() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace practice
