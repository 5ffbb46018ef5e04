#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The user's settings: typed values by key, held in memory and written to one file by `flush`. A damaged file
/// reads as empty. Main thread only.
class KeyValueStore {
 public:
  /// The store in "settings.json" of the writable folder, opened on first use.
  static KeyValueStore& shared();

  explicit KeyValueStore(std::string path);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  /// A value of another kind, or none, gives the fallback; numbers convert between int and double.
  int getInt(std::string_view key, int fallback = 0) const;
  double getDouble(std::string_view key, double fallback = 0) const;
  bool getBool(std::string_view key, bool fallback = false) const;
  std::string getText(std::string_view key, std::string_view fallback = {}) const;

  void setInt(std::string_view key, int value);
  void setDouble(std::string_view key, double value);
  void setBool(std::string_view key, bool value);
  void setText(std::string_view key, std::string_view value);
  bool contains(std::string_view key) const;
  void remove(std::string_view key);

  /// Writes the values if any changed since the last flush, on the file writer's thread
  /// (`FileUtils::replaceFileLater`): the file holds them soon after, and surely once the process has ended normally; a
  /// store opened on it before then reads them too. False when there is no file to write, and when the write of an
  /// earlier flush could not be made: this one makes it again.
  bool flush();
  const std::string& path() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
