#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>

#include "engine/jni/JavaBridge.h"

namespace engine::testing {

/// One JVM for the test process (a JVM cannot be started twice in one process), with the host's classes and the
/// tests' probe on its class path and -Xcheck:jni on. What the JVM prints is kept, so that a test can demand that
/// it warned of nothing.
class Jvm {
 public:
  /// Starts the JVM on first use, on the calling thread; null when it cannot be started.
  static Jvm* shared();

  JavaVM* vm() const { return vm_; }
  JNIEnv* env() const { return env_; }
  std::string output() const;
  void clearOutput();

 private:
  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
};

/// A native method as a host class declares it.
struct NativeMethod {
  const char* name;
  const char* signature;
};

/// The native methods of the host's cn/pelunar/jni/MiscHelper, which the library exports.
inline constexpr NativeMethod kMiscHelperNatives[] = {
    {"nativeSetWifi", "(I)V"},
    {"nativeSetSignal", "(I)V"},
    {"nativeSetBattery", "(I)V"},
    {"nativeSetTime", "(II)V"},
    {"nativeSetAvatar", "(I)V"},
    {"nativeExitGame", "(I)V"},
    {"nativesetCZResult", "(I)V"},
    {"nativeResetLogin", "()V"},
    {"nativeLoginSucc", "(Ljava/lang/String;)V"},
    {"nativeSetLoginType", "(I)V"},
    {"nativeThirdInfo", "(Ljava/lang/String;)V"},
    {"noticeThirdOp", "(I)V"},
    {"nativeReportPayResult", "(I)V"},
    {"nativeCheckWxApp", "()V"},
    {"nativeInitDeepLink", "(Ljava/lang/String;)V"},
};

/// A test with the real bridge installed over the shared JVM. It fails when the JVM printed a warning.
class JvmTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Jvm* jvm = nullptr;
  JNIEnv* env = nullptr;

 private:
  std::unique_ptr<JavaBridge> previous_;
};

}  // namespace engine::testing
