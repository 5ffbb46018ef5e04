#include "engine/jni/FakeJavaBridge.h"

namespace engine {

void FakeJavaBridge::script(std::string_view classPath, std::string_view method, JavaValue result) {
  std::lock_guard guard(lock_);
  results_[{std::string(classPath), std::string(method)}] = std::move(result);
}

std::vector<JavaCall> FakeJavaBridge::calls() const {
  std::lock_guard guard(lock_);
  return calls_;
}

std::vector<JavaCall> FakeJavaBridge::callsOf(std::string_view method) const {
  std::lock_guard guard(lock_);
  std::vector<JavaCall> found;
  for (const auto& call : calls_) {
    if (call.method == method) found.push_back(call);
  }
  return found;
}

void FakeJavaBridge::clear() {
  std::lock_guard guard(lock_);
  calls_.clear();
  results_.clear();
}

JavaValue FakeJavaBridge::invoke(const JavaCall& call) {
  std::lock_guard guard(lock_);
  calls_.push_back(call);
  auto it = results_.find({call.classPath, call.method});
  return it == results_.end() ? JavaValue() : it->second;
}

}  // namespace engine
