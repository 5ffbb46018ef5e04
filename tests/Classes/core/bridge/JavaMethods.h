#pragma once

#include <functional>
#include <vector>

namespace bridge::testing {

/// One Java method that the library calls, as the host must declare it, and a call of the library that reaches it.
struct JavaMethod {
  const char* classPath;
  const char* name;
  const char* signature;
  std::function<void()> call;
};

/// Every Java method of AppInfo and DeviceInfo, each with its signature written out rather than derived.
const std::vector<JavaMethod>& javaMethods();

}  // namespace bridge::testing
