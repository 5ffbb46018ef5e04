#include "net/http/RequestUrl.h"

#include <algorithm>
#include <vector>

#include "core/util/MD5.h"
#include "net/http/UrlText.h"

namespace request_url {

std::string sortedParameterText(const Json::Value& params) {
  if (!params.isObject()) return "";
  std::vector<std::string> names = params.getMemberNames();
  std::sort(names.begin(), names.end());
  std::string text;
  for (const auto& name : names) {
    const Json::Value& value = params[name];
    text += name;
    text += '=';
    if (value.isString()) {
      text += value.asString();
    } else if (value.type() == Json::intValue) {
      text += std::to_string(value.asInt64());
    } else if (value.type() == Json::uintValue) {
      text += std::to_string(value.asUInt64());
    }
  }
  return text;
}

std::string_view signedAction(std::string_view action) { return action.substr(0, action.find('&')); }

std::string sessionSignature(std::string_view toSign, std::string_view session, std::string_view signKey) {
  std::string text(toSign);
  text.append(session).append(signKey);
  std::string digest;
  MD5::MD5Str(text, digest);
  return digest;
}

std::string legacySignature(std::string_view action, std::string_view sessionKey, std::string_view legacyKey) {
  std::string text = "action=";
  text.append(action).append("&skey=").append(sessionKey).append("&").append(legacyKey);
  std::string digest;
  MD5::MD5Str(text, digest);
  return digest;
}

std::string compose(const RequestRow& row, const Context& context, const Json::Value& params,
                    std::string_view paramText, const Extras& extras) {
  const bool legacy = context.version == kLegacyVersion;
  const std::string_view action = signedAction(row.action);
  std::string url = context.base;
  url.append("action=").append(row.action).append("&ver=").append(context.version).append(extras.beforeSession);

  // The session text and whether it is signed with the session signature.
  std::string session;
  bool signs = true;
  switch (row.form) {
    case Form::Unsigned: signs = false; break;
    case Form::Login: session = "0"; break;
    case Form::HostList: session = context.hostListTime; break;
    case Form::A:
    case Form::B:
    case Form::C: session = context.sessionKey; break;
  }
  if (legacy && row.form == Form::A) {
    url.append("&uid=").append(escapeForUrl(context.uidText, UrlPlace::QueryValue)).append(extras.afterSession);
    url.append("&sign=").append(legacySignature(action, context.sessionKey, context.legacyKey));
  } else if (row.form != Form::Unsigned) {
    url.append("&sid=").append(escapeForUrl(session, UrlPlace::QueryValue)).append(extras.afterSession);
    if (legacy && row.form == Form::B) signs = false;
    if (signs) {
      std::string toSign(action);
      toSign.append(session).append(context.version).append(sortedParameterText(params));
      url.append("&sign=").append(sessionSignature(toSign, session, context.signKey));
    }
  }
  url.append("&param=").append(context.urlEncode ? context.urlEncode(paramText) : std::string(paramText));
  url.append(extras.trailing);
  return url;
}

}  // namespace request_url
