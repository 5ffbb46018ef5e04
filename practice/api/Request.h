#pragma once

#include <json/value.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace practice {

/// Decodes %XX escapes, and '+' as a space, as form-encoded queries carry them. A broken escape stays as it is.
std::string percentDecode(std::string_view text);

/// One call of /api.php: the URL's fields, decoded, and its parameter object.
struct ApiRequest {
  std::string method;
  /// Fields of the query; the first of a repeated name counts, later ones are ignored like any other extra field.
  std::map<std::string, std::string> fields;
  /// `param` as it arrived, decoded: compact JSON with a final line feed, or "null".
  std::string paramText;
  /// Null when `param` was null or missing.
  Json::Value param;
  bool paramIsValid = true;
  std::string body;

  std::string field(const std::string& name) const;
  bool hasField(const std::string& name) const { return fields.count(name) != 0; }
};

/// Splits a target such as "/api.php?action=X&..." into its path and request.
ApiRequest parseApiRequest(std::string_view method, std::string_view query, std::string body);

}  // namespace practice
