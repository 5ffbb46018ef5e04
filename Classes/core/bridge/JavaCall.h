#pragma once

#include <string_view>

#include "core/bridge/JavaClasses.h"
#include "engine/jni/JavaBridge.h"

namespace bridge {

/// One static call into a host class; the result type and the argument types state the JNI signature.
template <class R = void, class... Args>
R callJava(const char* classPath, std::string_view method, const Args&... args) {
  return engine::JavaBridge::current().call<R>(classPath, method, args...);
}

}  // namespace bridge
