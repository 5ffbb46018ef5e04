#include "tests/engine/jni/Jvm.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/jni/JniBridge.h"

namespace engine::testing {

namespace {

std::mutex outputLock;
std::string printed;

// The JVM prints its own messages, the -Xcheck:jni warnings among them, through this hook when one is given.
jint JNICALL keepOutput(FILE* stream, const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  char buffer[4096];
  int length = std::vsnprintf(buffer, sizeof(buffer), format, copy);  // NOLINT(clang-analyzer-valist.Uninitialized)
  va_end(copy);
  if (length > 0) {
    std::lock_guard guard(outputLock);
    printed.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof(buffer) - 1));
  }
  return std::vfprintf(stream, format, args);
}

// A process that started a JVM ends right after the last test. The leak checker of the sanitizer builds, which runs
// at exit, cannot walk the JVM's memory and crashes; and a JVM is never taken down in a process anyway.
class EndAfterTheTests : public ::testing::EmptyTestEventListener {
  void OnTestProgramEnd(const ::testing::UnitTest& tests) override {
    std::fflush(nullptr);
    std::_Exit(tests.Passed() ? 0 : 1);
  }
};

}  // namespace

Jvm* Jvm::shared() {
  static Jvm* jvm = []() -> Jvm* {
    void* library = ::dlopen(ENGINE_TESTS_LIBJVM, RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
      ADD_FAILURE() << "cannot open " << ENGINE_TESTS_LIBJVM << ": " << ::dlerror();
      return nullptr;
    }
    using Create = jint(JNICALL*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<Create>(::dlsym(library, "JNI_CreateJavaVM"));
    std::string classPath = std::string("-Djava.class.path=") + ENGINE_TESTS_CLASS_PATH;
    std::vector<JavaVMOption> options = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Djava.awt.headless=true"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(keepOutput)},
    };
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = static_cast<jint>(options.size());
    init.options = options.data();
    init.ignoreUnrecognized = JNI_FALSE;
    auto* made = new Jvm;  // lives as long as the process, like the JVM
    if (!create || create(&made->vm_, reinterpret_cast<void**>(&made->env_), &init) != JNI_OK) {
      ADD_FAILURE() << "cannot start the JVM";
      delete made;
      return nullptr;
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndAfterTheTests);
    return made;
  }();
  return jvm;
}

std::string Jvm::output() const {
  std::lock_guard guard(outputLock);
  return printed;
}

void Jvm::clearOutput() {
  std::lock_guard guard(outputLock);
  printed.clear();
}

void JvmTest::SetUp() {
  jvm = Jvm::shared();
  ASSERT_NE(jvm, nullptr);
  env = jvm->env();
  jvm->clearOutput();
  previous_ = JavaBridge::install(std::make_unique<JniBridge>(jvm->vm()));
}

void JvmTest::TearDown() {
  if (!jvm) return;
  JavaBridge::install(std::move(previous_));
  EXPECT_FALSE(env->ExceptionCheck());
  std::string output = jvm->output();
  EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
}

}  // namespace engine::testing
