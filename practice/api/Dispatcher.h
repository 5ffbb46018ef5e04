#pragma once

#include <json/value.h>

#include "practice/api/Request.h"
#include "practice/api/Services.h"
#include "practice/api/Signature.h"

namespace practice {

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
