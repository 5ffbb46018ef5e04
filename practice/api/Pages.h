#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "practice/base/Deployment.h"

namespace practice {

/// The help, rules and terms pages that the client opens in its web view, by path. Null for any other path.
std::optional<std::string> pageAt(std::string_view path, const Deployment& deployment);

}  // namespace practice
