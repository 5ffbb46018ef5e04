#include "core/model/SavedAccount.h"

#include "core/model/DebugNames.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProtectedStore.h"

namespace core {

namespace {

// Outside the printable range and no byte of a text, so that an ASCII text stays ASCII without a NUL: the copy
// travels to the Java side as a string.
constexpr char kCopyScramble = 0x1F;

}  // namespace

bool saveAccount(const std::string& account, const std::string& password) {
  auto& values = engine::KeyValueStore::shared();
  auto& secrets = engine::ProtectedStore::shared();
  values.setText(get_user_name_key(), account);
  bool kept = secrets.setText(get_user_password_key(), password);
  if (!kept) secrets.remove(get_user_password_key());
  values.flush();
  secrets.flush();
  return kept;
}

std::optional<SavedAccount> loadSavedAccount() {
  auto& values = engine::KeyValueStore::shared();
  std::string account = values.getText(get_user_name_key());
  if (account.empty()) return std::nullopt;
  const std::string missing = "\x01";
  std::string password = engine::ProtectedStore::shared().getText(get_user_password_key(), missing);
  if (password == missing) return std::nullopt;
  return SavedAccount{account, password};
}

void forgetSavedAccount() {
  engine::KeyValueStore::shared().remove(get_user_name_key());
  engine::ProtectedStore::shared().remove(get_user_password_key());
  engine::KeyValueStore::shared().flush();
}

std::string savedAccountCopy() {
  std::string text = engine::KeyValueStore::shared().getText(get_user_name_key()) + "\n" +
                     engine::ProtectedStore::shared().encipheredText(get_user_password_key());
  for (char& byte : text) byte = static_cast<char>(byte ^ kCopyScramble);
  return text;
}

}  // namespace core
