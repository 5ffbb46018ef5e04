#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore;

/// Secret texts, such as a saved password, kept enciphered in a key-value store under a random key that belongs to
/// this installation. Neither the values nor the key are ever logged. Main thread only.
class ProtectedStore {
 public:
  /// Over the shared key-value store, with the key in ".store.key" of the writable folder.
  static ProtectedStore& shared();

  ProtectedStore(KeyValueStore& values, std::string keyPath);
  ~ProtectedStore();
  ProtectedStore(const ProtectedStore&) = delete;
  ProtectedStore& operator=(const ProtectedStore&) = delete;

  /// False when the key could not be read or made; the value is then not stored at all.
  bool setText(std::string_view key, std::string_view plain);
  /// The fallback when there is no value or it does not open under this installation's key.
  std::string getText(std::string_view key, std::string_view fallback = {}) const;
  /// The value as it is stored, enciphered; "" when there is none.
  std::string encipheredText(std::string_view key) const;
  void remove(std::string_view key);
  bool flush();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
