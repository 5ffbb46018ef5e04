#include "net/http/HttpKeys.h"

#include "core/config/Deployment.h"

namespace http_keys {

std::string signKey() { return core::deployment::text("sign_key"); }

std::string legacyKey() {
  return core::deployment::text("legacy_key_first") + core::deployment::text("legacy_key_second");
}

}  // namespace http_keys
