#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/jni/JavaBridge.h"

// The JNI types, declared as jni.h does, so that this header does not pull jni.h in.
struct JavaVM_;
struct JNIEnv_;
class _jstring;  // NOLINT(bugprone-reserved-identifier): JNI's own name

namespace engine {

/// The bridge over a running JVM. Any thread may call: one that the JVM does not know is attached on its first
/// call and detached when it ends. Classes and methods are looked up once and kept.
class JniBridge final : public JavaBridge {
 public:
  explicit JniBridge(JavaVM_* vm);
  ~JniBridge() override;

  JavaValue invoke(const JavaCall& call) override;
  /// The calling thread's Java environment, or null when the thread cannot be attached.
  JNIEnv_* environment();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// For native methods: a Java string as UTF-8 (null gives ""), and a new local Java string from UTF-8 (null when
/// the JVM is out of memory; its exception is then cleared).
std::string javaString(JNIEnv_* env, _jstring* text);
_jstring* newJavaString(JNIEnv_* env, std::string_view text);

}  // namespace engine
