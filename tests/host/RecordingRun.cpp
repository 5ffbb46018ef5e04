// Stands in for the application in the host's tests: it prints what the host passed on, and shows that the bridge
// which the library set up when it was loaded reaches the JVM.

#include <cstdio>

#include "engine/app/Run.h"
#include "engine/jni/JavaBridge.h"

namespace engine {

int runApplication(const std::vector<std::string>& args) {
  std::string line = "runApplication";
  for (const auto& arg : args) line += ' ' + arg;
  std::printf("%s\n", line.c_str());
  auto version = JavaBridge::current().call<std::string>("java/lang/System", "getProperty", "java.version");
  std::printf("bridge reaches Java %s\n", version.c_str());
  // The host's own classes answer too, from the home folder it was given.
  auto device = JavaBridge::current().call<std::string>("cn/pelunar/jni/MiscHelper", "getUUID");
  std::printf("device %s\n", device.c_str());
  std::fflush(stdout);
  return 7;
}

}  // namespace engine
