/*
 * Keeps scripted results and answer functions in maps keyed by class path and method, so the
 * signature plays no part and overloads share an entry. invoke records the call first, then
 * prefers an answer over a fixed result and falls back to an empty value.
 */
#include "engine/jni/FakeJavaBridge.h"

namespace engine {

void FakeJavaBridge::script(std::string_view classPath, std::string_view method, JavaValue result) {
  std::lock_guard guard(lock_);
  results_[{std::string(classPath), std::string(method)}] = std::move(result);
}

void FakeJavaBridge::answer(std::string_view classPath, std::string_view method, Answer answer) {
  std::lock_guard guard(lock_);
  answers_[{std::string(classPath), std::string(method)}] = std::move(answer);
}

std::vector<JavaCall> FakeJavaBridge::calls() const {
  std::lock_guard guard(lock_);
  return {calls_.begin(), calls_.end()};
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
  answers_.clear();
}

JavaValue FakeJavaBridge::invoke(const JavaCall& call) {
  // A copy, so that it can run after the lock is released and outlive a clear or a new answer made
  // meanwhile.
  Answer worked;
  {
    std::lock_guard guard(lock_);
    // A full record lets its oldest call go, so the 4097th drops the first.
    if (calls_.size() == kKeptCalls) calls_.pop_front();
    calls_.push_back(call);
    if (auto it = answers_.find({call.classPath, call.method}); it != answers_.end()) {
      worked = it->second;
    } else {
      auto found = results_.find({call.classPath, call.method});
      return found == results_.end() ? JavaValue() : found->second;
    }
  }
  // Outside the lock, so that an answer may call the bridge again.
  return worked(call);
}

}  // namespace engine
