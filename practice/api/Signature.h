#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace practice {

/// How an action is signed. With the client version "1.3.0", scheme A names the user by id and signs with the legacy
/// key, scheme B is sent with its session key and no signature, and scheme C stays signed; with any other version
/// all three carry the session signature. `AOrC` is an action that the client sends in either form; `Open` ones
/// carry no signature and no session (the test-payment report, the outside login).
enum class Scheme { A, B, C, AOrC, Login, HostList, Open };

/// The client version whose requests use the older forms.
constexpr std::string_view kLegacyVersion = "1.3.0";

/// The parameters as one text: names in byte order, each followed by "=" and its value; integers in decimal,
/// texts as they are, anything else as nothing; no separators.
std::string sortedParameterText(const Json::Value& param);

/// MD5 of action, session text, version, sorted parameters, session text again and the sign key.
std::string sessionSignature(std::string_view action, std::string_view session, std::string_view version,
                             std::string_view sortedParameters, std::string_view signKey);

/// MD5 of "action=<action>&skey=<session key>&<legacy key>". It covers no parameter.
std::string legacySignature(std::string_view action, std::string_view sessionKey, std::string_view legacyKey);

}  // namespace practice
