#pragma once

#include <string>

#include "practice/api/Request.h"
#include "practice/base/Deployment.h"

namespace test {

/// The deployment values that the library was built with, as the practice server reads them.
inline const practice::Deployment& deployment() {
  static const practice::Deployment loaded = [] {
    std::string error;
    return practice::loadDeployment(practice::defaultDeploymentFile(), error).value_or(practice::Deployment{});
  }();
  return loaded;
}

/// A request URL as the practice server parses it.
inline practice::ApiRequest parsed(const std::string& url) {
  return practice::parseApiRequest("GET", url.substr(url.find('?') + 1), "");
}

}  // namespace test
