#pragma once

#include <json/value.h>

#include <functional>
#include <string>
#include <string_view>

#include "net/http/RequestRow.h"

/// Building and signing API URLs: plain functions of what they are given, so that every form can be checked
/// without a network or a model.
namespace request_url {

/// Names in byte order, each followed by "=" and its value: an integer in decimal, a text as it is, anything else
/// as nothing; no separators. Empty for anything but an object.
std::string sortedParameterText(const Json::Value& params);

/// The action as it is signed: "ApplePay&act=cb" signs as "ApplePay".
std::string_view signedAction(std::string_view action);

/// MD5 of `toSign`, then `session` (the session key, or the time text of the host list) and `signKey`.
std::string sessionSignature(std::string_view toSign, std::string_view session, std::string_view signKey);

/// MD5 of "action=<action>&skey=<session key>&<legacy key>". It covers no parameter.
std::string legacySignature(std::string_view action, std::string_view sessionKey, std::string_view legacyKey);

/// What a URL is built from besides the request's own parameters.
struct Context {
  std::string base;     // "http://host/api.php?"
  std::string version;  // the client's version name
  std::string sessionKey;
  std::string uidText;
  std::string hostListTime;  // the session text of the host-list form
  std::string signKey;
  std::string legacyKey;
  std::function<std::string(std::string_view)> urlEncode;
};

/// Fields that some requests put into the URL, already escaped where a value needs it.
struct Extras {
  std::string beforeSession;  // between "&ver=" and the session part
  std::string afterSession;   // between the session part and "&sign="
  std::string trailing;       // after "&param="
};

/// The whole URL of a request whose parameters are `params`, written as `paramText`.
std::string compose(const RequestRow& row, const Context& context, const Json::Value& params,
                    std::string_view paramText, const Extras& extras = {});

/// The query of a test payment after its base: "action=Testpay", the callback info and the eleven pairs in byte
/// order. `id` is both the invoice and the trade number.
std::string testPayment(float fee, const std::string& tradeName, int payerId, const std::string& goodsId, long id);

}  // namespace request_url
