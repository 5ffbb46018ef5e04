#include "practice/api/Signature.h"

#include "practice/base/Digest.h"

namespace practice {

std::string sortedParameterText(const Json::Value& param) {
  if (!param.isObject()) return "";
  std::string text;
  // Member names come out of jsoncpp in byte order already.
  for (const auto& name : param.getMemberNames()) {
    const Json::Value& value = param[name];
    text += name + "=";
    // By type, not by value: the client writes a real number that happens to be whole as nothing, too.
    switch (value.type()) {
      case Json::stringValue: text += value.asString(); break;
      case Json::intValue: text += std::to_string(value.asInt64()); break;
      case Json::uintValue: text += std::to_string(value.asUInt64()); break;
      default: break;
    }
  }
  return text;
}

std::string sessionSignature(std::string_view action, std::string_view session, std::string_view version,
                             std::string_view sortedParameters, std::string_view signKey) {
  std::string text;
  text.append(action).append(session).append(version).append(sortedParameters).append(session).append(signKey);
  return md5Hex(text);
}

std::string legacySignature(std::string_view action, std::string_view sessionKey, std::string_view legacyKey) {
  std::string text = "action=";
  text.append(action).append("&skey=").append(sessionKey).append("&").append(legacyKey);
  return md5Hex(text);
}

}  // namespace practice
