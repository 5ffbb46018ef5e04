#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What was asked for and not found. Each is harmless where it happens, logged once, and kept here so that a test
/// or the driver can demand that there is none.
class Missing {
 public:
  enum class Kind { File, Frame, Widget, Movement, Sound, Font };
  struct Entry {
    Kind kind;
    std::string name;
  };

  /// Records the entry once and logs it the first time; returns false so that callers can `return Missing::...`.
  static bool record(Kind kind, std::string_view name);
  static std::vector<Entry> entries();
  static void clear();
  static const char* kindName(Kind kind);
};

}  // namespace engine
