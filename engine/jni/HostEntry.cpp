// What the JVM looks up in the library: the bridge's set-up when the library is loaded, and the host's one call
// that runs the engine. Built apart from the engine archive (see engine/CMakeLists.txt), since nothing in the
// engine refers to these and a linker would otherwise leave them out of the shared library.

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Run.h"
#include "engine/jni/JniBridge.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  engine::JavaBridge::install(std::make_unique<engine::JniBridge>(vm));
  return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT jint Java_cardhall_host_Main_runEngine(JNIEnv* env, jclass, jobjectArray options) {
  std::vector<std::string> args;
  jsize count = options ? env->GetArrayLength(options) : 0;
  for (jsize i = 0; i < count; ++i) {
    auto text = static_cast<jstring>(env->GetObjectArrayElement(options, i));
    if (env->ExceptionCheck()) return 1;
    args.push_back(engine::javaString(env, text));
    env->DeleteLocalRef(text);
  }
  return engine::runApplication(args);
}
