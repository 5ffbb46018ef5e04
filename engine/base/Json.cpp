/*
 * Wraps the JSON library so that unexpected data yields defaults instead of exceptions.
 * `parseJson` turns text into a value, a `JsonView` walks it by pointer, and the two writers turn
 * values back into text. Every read goes through `value()`, which replaces an absent value with a
 * shared null, and checks the type before calling the library's own conversion. A view owns
 * nothing, so the value it was made from must outlive it and stay unchanged in structure.
 */
#include "engine/base/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

namespace engine {

namespace {
const Json::Value& nullValue() {
  // Static because `value()` hands out a reference to it, which must stay valid after the call.
  static const Json::Value value;
  return value;
}
}  // namespace

std::optional<Json::Value> parseJson(std::string_view text, bool objectOnly) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = true;
  builder["stackLimit"] = 200;
  // As the reader of replies and messages: what follows the value (a NUL, a server's warning line) is ignored.
  builder["failIfExtra"] = false;
  // With a repeated key the last one wins: {"a":1,"a":2} reads as 2.
  builder["rejectDupKeys"] = false;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  std::string errors;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) return std::nullopt;
  } catch (const std::exception&) {
    // The reader throws rather than reports when the nesting runs past its limit.
    return std::nullopt;
  }
  if (objectOnly && !value.isObject()) return std::nullopt;
  return value;
}

const Json::Value& JsonView::value() const { return value_ ? *value_ : nullValue(); }

JsonView JsonView::operator[](std::string_view key) const {
  const Json::Value& v = value();
  if (!v.isObject()) return {};
  // `find` neither inserts a missing member nor needs the key to end in a NUL, which a
  // `string_view` does not promise.
  const Json::Value* member = v.find(key.data(), key.data() + key.size());
  return member ? JsonView(*member) : JsonView();
}

JsonView JsonView::operator[](int index) const {
  const Json::Value& v = value();
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (!v.isArray() || index < 0 || static_cast<unsigned>(index) >= v.size()) return {};
  return JsonView(v[static_cast<Json::ArrayIndex>(index)]);
}

bool JsonView::has(std::string_view key) const {
  const Json::Value& v = value();
  // A member that is present as null counts here, although reading it through `[]` looks the same
  // as reading a missing one.
  return v.isObject() && v.find(key.data(), key.data() + key.size()) != nullptr;
}

unsigned JsonView::size() const {
  const Json::Value& v = value();
  return v.isObject() || v.isArray() ? v.size() : 0;
}

std::vector<std::string> JsonView::keys() const {
  const Json::Value& v = value();
  return v.isObject() ? v.getMemberNames() : std::vector<std::string>{};
}

bool JsonView::isNull() const { return value().isNull(); }
bool JsonView::isObject() const { return value().isObject(); }
bool JsonView::isArray() const { return value().isArray(); }
bool JsonView::isString() const { return value().isString(); }
// Booleans are ruled out explicitly, so true is not a number here even though `asInt64` reads it
// as 1.
bool JsonView::isNumber() const { return value().isNumeric() && !value().isBool(); }
bool JsonView::isBool() const { return value().isBool(); }

int64_t JsonView::asInt64() const {
  const Json::Value& v = value();
  switch (v.type()) {
    case Json::intValue: return v.asInt64();
    case Json::uintValue:
      // The library throws when an unsigned value does not fit, so anything above the signed
      // maximum becomes 0 first.
      return v.asUInt64() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? 0 : v.asInt64();
    case Json::realValue: {
      // Fractions are cut towards zero, 2.9 to 2 and -2.9 to -2. The range test comes before the
      // cast, which is undefined for a double outside the integer's range.
      double d = v.asDouble();
      // Beyond ±2^63 the value has no integer meaning here.
      return std::isfinite(d) && std::fabs(d) < 9.2e18 ? static_cast<int64_t>(d) : 0;
    }
    case Json::booleanValue: return v.asBool() ? 1 : 0;
    default: return 0;
  }
}

int JsonView::asInt() const {
  int64_t wide = asInt64();
  // Out of range means 0, neither wrapped nor clamped: 3000000000 gives 0.
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(wide);
}

double JsonView::asDouble() const {
  const Json::Value& v = value();
  return v.isNumeric() ? v.asDouble() : 0.0;
}

bool JsonView::asBool() const {
  const Json::Value& v = value();
  if (v.isBool()) return v.asBool();
  if (v.isNumeric()) return v.asDouble() != 0;
  return false;
}

std::string JsonView::asString() const {
  const Json::Value& v = value();
  // The convertible types are listed because the library throws when asked for an array or an
  // object as a string.
  switch (v.type()) {
    case Json::stringValue:
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue:
    case Json::booleanValue: return v.asString();
    default: return {};
  }
}

std::string compactJson(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = false;  // as the compact writer that peers sign: non-ASCII as \u escapes
  // With an empty indentation the library writes no line breaks at all, so the closing line feed
  // is added by hand.
  return Json::writeString(builder, value) + "\n";
}

std::string styledJson(const Json::Value& value) { return value.toStyledString(); }

}  // namespace engine
