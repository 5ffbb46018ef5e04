#include "practice/api/Request.h"

#include "practice/base/Json.h"

namespace practice {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      plain += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      plain += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      plain += c;
    }
  }
  return plain;
}

std::string ApiRequest::field(const std::string& name) const {
  auto found = fields.find(name);
  return found == fields.end() ? "" : found->second;
}

ApiRequest parseApiRequest(std::string_view method, std::string_view query, std::string body) {
  ApiRequest request;
  request.method = std::string(method);
  request.body = std::move(body);
  while (!query.empty()) {
    size_t end = query.find('&');
    std::string_view pair = query.substr(0, end);
    size_t equals = pair.find('=');
    std::string name = percentDecode(pair.substr(0, equals));
    std::string value = equals == std::string_view::npos ? "" : percentDecode(pair.substr(equals + 1));
    if (!name.empty()) request.fields.emplace(std::move(name), std::move(value));
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
  }
  request.paramText = request.field("param");
  if (request.hasField("param")) {
    auto parsed = parseObject(request.paramText, true);
    request.paramIsValid = parsed.has_value();
    if (parsed) request.param = *parsed;
  }
  return request;
}

}  // namespace practice
