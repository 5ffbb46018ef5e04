/*
 * Holds the process-wide bridge, making one with neutral results on first use if none was
 * installed. Readers normally take the atomic pointer without locking; installLock orders creation
 * and replacement, and installed owns the object.
 */
#include "engine/jni/JavaBridge.h"

#include <atomic>
#include <mutex>
#include <set>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Stands in where no JVM hosts the library, such as the driver and tests: every call is neutral.
class NoJavaBridge final : public JavaBridge {
 public:
  JavaValue invoke(const JavaCall& call) override {
    std::lock_guard guard(lock_);
    // The insertion succeeds only for a new name, so repeated calls log once.
    if (reported_.insert(call.classPath + '.' + call.method).second) {
      logf("no Java side for %s.%s", call.classPath.c_str(), call.method.c_str());
    }
    return {};
  }

 private:
  std::mutex lock_;
  std::set<std::string> reported_;
};

std::mutex installLock;
std::unique_ptr<JavaBridge> installed;
std::atomic<JavaBridge*> active{nullptr};

}  // namespace

JavaBridge& JavaBridge::current() {
  if (JavaBridge* bridge = active.load(std::memory_order_acquire)) return *bridge;
  std::lock_guard guard(installLock);
  // Checked again under the lock, since another thread may have put a bridge in place after the
  // load.
  if (!installed) {
    installed = std::make_unique<NoJavaBridge>();
    active.store(installed.get(), std::memory_order_release);
  }
  return *installed;
}

std::unique_ptr<JavaBridge> JavaBridge::install(std::unique_ptr<JavaBridge> bridge) {
  std::lock_guard guard(installLock);
  std::swap(installed, bridge);
  active.store(installed.get(), std::memory_order_release);
  // References from current() to the replaced bridge stay valid only while the caller keeps this
  // result.
  return bridge;
}

}  // namespace engine
