#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/jni/JavaBridge.h"

namespace engine {

/// A bridge for tests and the driver: it records the calls and answers with scripted results, neutral ones for
/// methods that have none. Safe to call from any thread.
class FakeJavaBridge final : public JavaBridge {
 public:
  /// The latest calls kept, the oldest let go first, so that a long run (the driver's, the bench's room entries)
  /// stops growing; a test looks at far fewer.
  static constexpr std::size_t kKeptCalls = 4096;

  /// What calls of this method give from now on.
  void script(std::string_view classPath, std::string_view method, JavaValue result);
  /// What calls of this method give from now on, worked out from each call; it runs on the caller's thread.
  using Answer = std::function<JavaValue(const JavaCall&)>;
  void answer(std::string_view classPath, std::string_view method, Answer answer);
  std::vector<JavaCall> calls() const;
  std::vector<JavaCall> callsOf(std::string_view method) const;
  void clear();

  JavaValue invoke(const JavaCall& call) override;

 private:
  mutable std::mutex lock_;
  std::map<std::pair<std::string, std::string>, JavaValue> results_;
  std::map<std::pair<std::string, std::string>, Answer> answers_;
  std::deque<JavaCall> calls_;
};

}  // namespace engine
