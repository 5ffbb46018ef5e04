#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Parses text from outside: a file, a reply or a message. Null when it does not begin with a JSON value, nests too
/// deeply, or (with `objectOnly`) is not an object; whatever follows the value is ignored. Never throws.
std::optional<Json::Value> parseJson(std::string_view text, bool objectOnly = true);

/// Reads a JSON value without ever throwing or growing it: a missing member, an index past the end or a value of
/// the wrong type reads as 0, false, "" or empty. Integers are 64-bit; `asInt` gives 0 for what does not fit 32.
class JsonView {
 public:
  JsonView() = default;
  JsonView(const Json::Value& value) : value_(&value) {}  // NOLINT(google-explicit-constructor): a view of it

  JsonView operator[](std::string_view key) const;
  JsonView operator[](int index) const;
  bool has(std::string_view key) const;
  /// Members of an object, or elements of an array.
  unsigned size() const;
  std::vector<std::string> keys() const;

  bool isNull() const;
  bool isObject() const;
  bool isArray() const;
  bool isString() const;
  bool isNumber() const;
  bool isBool() const;

  int64_t asInt64() const;
  int asInt() const;
  double asDouble() const;
  bool asBool() const;
  /// Text as it stands; numbers and booleans as their decimal or literal text; containers as "".
  std::string asString() const;

  /// The value itself, or a null value.
  const Json::Value& value() const;

 private:
  const Json::Value* value_ = nullptr;
};

/// Compact text: no spaces, members in byte order of their names, ending in a line feed.
std::string compactJson(const Json::Value& value);
/// The indented text that frames and caches carry.
std::string styledJson(const Json::Value& value);

}  // namespace engine
