/*
 * Puts encryption in front of a KeyValueStore: setText seals a value and stores it behind a form
 * prefix, and getText reverses this or returns the fallback. The entry's name serves as the cipher
 * context, so renaming an entry makes its value unreadable. Both share one key, loaded at the
 * first need and held until destruction. Changes reach the disk through the underlying store's
 * flush.
 */
#include "engine/storage/ProtectedStore.h"

#include <string.h>

#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

namespace {
// Marks the form of the stored text, so that another form can be told apart later.
constexpr std::string_view prefix = "g1:";
}  // namespace

struct ProtectedStore::State {
  // Only a reference: the key-value store must outlive this object.
  KeyValueStore& values;
  std::string keyPath;
  std::optional<cipher::Key> key;
  bool keyTried = false;
  mutable std::set<std::string, std::less<>> reported;

  // The key is read or made on first use, so that opening the store touches no file.
  const cipher::Key* currentKey() {
    // Set before the attempt, so a failed load is not repeated for the life of this object.
    if (!keyTried) {
      keyTried = true;
      key = cipher::loadOrMakeKey(keyPath);
    }
    return key ? &*key : nullptr;
  }
  void reportOnce(std::string_view name) const {
    // emplace reports true only for a new name, so repeated reads log one line per value.
    if (reported.emplace(name).second) {
      logf("protected value %.*s cannot be read here", static_cast<int>(name.size()), name.data());
    }
  }
};

ProtectedStore& ProtectedStore::shared() {
  // The shared key-value store is completed while the arguments are evaluated, so it is destroyed
  // after this one.
  static ProtectedStore store(KeyValueStore::shared(), FileUtils::shared().writablePathFor(".store.key"));
  return store;
}

ProtectedStore::ProtectedStore(KeyValueStore& values, std::string keyPath)
    : state_(std::make_unique<State>(State{values, std::move(keyPath)})) {}

ProtectedStore::~ProtectedStore() {
  if (state_->key) explicit_bzero(state_->key->data(), state_->key->size());
}

bool ProtectedStore::setText(std::string_view key, std::string_view plain) {
  const cipher::Key* secret = state_->currentKey();
  if (!secret) return false;
  auto sealed = cipher::seal(*secret, plain, key);
  if (!sealed) return false;
  state_->values.setText(key, std::string(prefix) + *sealed);
  return true;
}

std::string ProtectedStore::getText(std::string_view key, std::string_view fallback) const {
  // An absent value returns before currentKey(), so asking for it creates no key file.
  if (!state_->values.contains(key)) return std::string(fallback);
  std::string stored = state_->values.getText(key);
  const cipher::Key* secret = state_->currentKey();
  std::optional<std::string> plain;
  if (secret && stored.starts_with(prefix))
    plain = cipher::open(*secret, std::string_view(stored).substr(prefix.size()), key);
  if (!plain) {
    state_->reportOnce(key);
    return std::string(fallback);
  }
  return *plain;
}

std::string ProtectedStore::encipheredText(std::string_view key) const { return state_->values.getText(key); }

void ProtectedStore::remove(std::string_view key) { state_->values.remove(key); }

bool ProtectedStore::flush() { return state_->values.flush(); }

}  // namespace engine
