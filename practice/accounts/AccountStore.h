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
  /// The richest players, most gold first.
  std::vector<Account> richest(int count) const;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace practice
