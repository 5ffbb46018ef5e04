/*
 * Parses JSON text and writes it back, with readers that answer 0 or an empty string when a member
 * is absent or of the wrong type. Callers that must tell absence from such a value ask hasMember()
 * first.
 */
#include "practice/base/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace practice {

std::optional<Json::Value> parseObject(std::string_view text, bool allowNull) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  // jsoncpp throws when nesting exceeds this limit, which is why the parse below sits in a try
  // block.
  builder["stackLimit"] = 64;
  builder["failIfExtra"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (value.isObject() || (allowNull && value.isNull())) return value;
  return std::nullopt;
}

// isMember is an error on an array or a string, so the object test comes first.
bool hasMember(const Json::Value& object, const char* key) { return object.isObject() && object.isMember(key); }

int64_t readInt(const Json::Value& object, const char* key) {
  if (!hasMember(object, key)) return 0;
  const Json::Value& member = object[key];
  // jsoncpp also counts whole reals as integers: 5.0 reads as 5, while 5.5 falls through to 0.
  if (member.isInt64()) return member.asInt64();
  if (member.isUInt64()) return static_cast<int64_t>(member.asUInt64());
  return 0;
}

std::string readText(const Json::Value& object, const char* key) {
  if (!hasMember(object, key)) return "";
  const Json::Value& member = object[key];
  return member.isString() ? member.asString() : "";
}

std::string styledText(const Json::Value& value) { return value.toStyledString(); }

std::string compactText(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  // Empty indentation keeps the output on one line, so the added newline ends it.
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value) + "\n";
}

}  // namespace practice
