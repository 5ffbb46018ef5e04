#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/base/Deployment.h"

namespace practice {

/// The help, rules and terms pages that the client opens in its web view, by path. Null for any other path.
std::optional<std::string> pageAt(std::string_view path, const Deployment& deployment);

/// A page of one title and paragraphs of plain text, signed by the operator; the texts are escaped here.
std::string simplePage(std::string_view title, std::string_view text, const Deployment& deployment);
std::string simplePage(std::string_view title, const std::vector<std::string>& paragraphs,
                       const Deployment& deployment);

}  // namespace practice
