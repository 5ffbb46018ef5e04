#pragma once

#include <optional>
#include <string>

/// The account saved for the next start: the name in the settings, the password only in the protected store.
/// The login and the account screens read and write it through here, so that it has one form.
namespace core {

struct SavedAccount {
  std::string account;
  std::string password;
};

/// Keeps the account and its password, and flushes both stores; false when the password could not be protected
/// (it is then not kept at all).
bool saveAccount(const std::string& account, const std::string& password);
/// None when there is no account or its password does not open.
std::optional<SavedAccount> loadSavedAccount();
void forgetSavedAccount();

/// The text of the two copy files: account, a line feed and the password as the protected store keeps it, every
/// byte XOR-ed with one constant. Never the clear password.
std::string savedAccountCopy();

}  // namespace core
