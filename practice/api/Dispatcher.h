#pragma once

#include <json/value.h>

#include <string_view>
#include <variant>

#include "practice/api/Request.h"
#include "practice/api/Services.h"
#include "practice/api/Signature.h"

namespace practice {

/// The account a call comes from (0 for the login and the host list), or the refusal to send: the signature of the
/// action's form, then its session.
std::variant<int, Json::Value> authenticate(const ApiRequest& request, std::string_view action, Scheme scheme,
                                            Services& services, Time now);

/// Hands each /api.php call to its action after the checks that every call passes: a known action, a parameter
/// object, the signature of the form the action is sent in, and a live session where the action needs one.
class Dispatcher {
 public:
  Dispatcher(Services& services, const Clock& clock) : services_(services), clock_(clock) {}

  /// Always a reply {ret, desc, data}; refusals are replies too.
  Json::Value answer(const ApiRequest& request);

 private:
  Services& services_;
  const Clock& clock_;
};

}  // namespace practice
