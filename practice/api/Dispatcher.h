#pragma once

#include <json/value.h>

#include <string>
#include <string_view>
#include <variant>

#include "practice/api/Request.h"
#include "practice/api/Services.h"
#include "practice/api/Signature.h"

namespace practice {

/// The account a call comes from (0 for the login, the host list and the unsigned actions), or the refusal to send:
/// the signature of the action's form, then its session.
std::variant<int, Json::Value> authenticate(const ApiRequest& request, std::string_view action, Scheme scheme,
                                            Services& services, Time now);

/// What /api.php sends back: a JSON reply, or the HTML of an activity page.
struct ApiAnswer {
  bool html = false;
  std::string body;
};

/// Hands each /api.php call to its action after the checks that every call passes: a known action, a parameter
/// object, the signature of the form the action is sent in, and a live session where the action needs one.
class Dispatcher {
 public:
  Dispatcher(Services& services, const Clock& clock) : services_(services), clock_(clock) {}

  /// Always an answer; refusals are JSON replies {ret, desc, data} too.
  ApiAnswer answer(const ApiRequest& request);
  /// The JSON reply of an action that answers in JSON.
  Json::Value reply(const ApiRequest& request);
  /// Every action name the API knows, in the table's order.
  static std::vector<std::string_view> actionNames();

 private:
  Services& services_;
  const Clock& clock_;
};

}  // namespace practice
