#include "engine/jni/JniBridge.h"

#include <jni.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/base/Log.h"
#include "engine/jni/Utf16.h"

namespace engine {

namespace {

// Detaches a thread that the bridge attached when that thread ends, so that the JVM does not keep a dead thread.
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local Attachment attachment;

// Clears a pending exception; true when there was one.
bool cleared(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// The argument letters of a signature, "(Ljava/lang/String;I)V" giving "LI", and its return letter.
bool splitSignature(std::string_view signature, std::string& params, char& result) {
  if (signature.empty() || signature.front() != '(') return false;
  std::size_t at = 1;
  while (at < signature.size() && signature[at] != ')') {
    char letter = signature[at];
    if (letter == '[') {
      if (signature.substr(at, 2) != "[B") return false;
      params += '[';
      at += 2;
    } else if (letter == 'L') {
      std::size_t end = signature.find(';', at);
      if (end == std::string_view::npos) return false;
      params += 'L';
      at = end + 1;
    } else {
      params += letter;
      ++at;
    }
  }
  if (at + 1 >= signature.size()) return false;
  result = signature[at + 1];
  return true;
}

char letterOf(const JavaValue& value) {
  static constexpr char letters[] = {'V', 'Z', 'I', 'J', 'F', 'D', 'L', '['};
  return letters[value.index()];
}

/// The return letter of the call's signature, or 0 when its arguments are unlike the signature.
char returnLetter(const JavaCall& call) {
  std::string params;
  char result = 0;
  if (!splitSignature(call.signature, params, result) || params.size() != call.args.size()) return 0;
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (params[i] != letterOf(call.args[i])) return 0;
  }
  return result;
}

/// One argument as JNI takes it; false when the JVM could not make the object for it.
bool toJni(JNIEnv* env, const JavaValue& arg, jvalue& out) {
  if (auto* b = std::get_if<bool>(&arg)) {
    out.z = *b ? JNI_TRUE : JNI_FALSE;
  } else if (auto* n = std::get_if<std::int32_t>(&arg)) {
    out.i = *n;
  } else if (auto* l = std::get_if<std::int64_t>(&arg)) {
    out.j = *l;
  } else if (auto* f = std::get_if<float>(&arg)) {
    out.f = *f;
  } else if (auto* d = std::get_if<double>(&arg)) {
    out.d = *d;
  } else if (auto* s = std::get_if<std::string>(&arg)) {
    out.l = newJavaString(env, *s);
    return out.l != nullptr;
  } else if (auto* bytes = std::get_if<JavaBytes>(&arg)) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes->size()));
    if (array && !cleared(env)) {
      env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes->size()),
                              reinterpret_cast<const jbyte*>(bytes->data()));
    }
    out.l = array;
    return array && !cleared(env);
  }
  return true;
}

/// Calls the static method by its return letter; a returned object counts only as a String.
JavaValue callStatic(JNIEnv* env, jclass type, jmethodID method, char result, const JavaCall& call,
                     const jvalue* args) {
  switch (result) {
    case 'V': env->CallStaticVoidMethodA(type, method, args); return {};
    case 'Z': return env->CallStaticBooleanMethodA(type, method, args) == JNI_TRUE;
    case 'I': return static_cast<std::int32_t>(env->CallStaticIntMethodA(type, method, args));
    case 'J': return static_cast<std::int64_t>(env->CallStaticLongMethodA(type, method, args));
    case 'F': return static_cast<float>(env->CallStaticFloatMethodA(type, method, args));
    case 'D': return static_cast<double>(env->CallStaticDoubleMethodA(type, method, args));
    default: {
      jobject object = env->CallStaticObjectMethodA(type, method, args);
      if (!env->ExceptionCheck() && object && call.signature.ends_with(")Ljava/lang/String;")) {
        return javaString(env, static_cast<jstring>(object));
      }
      return {};
    }
  }
}

}  // namespace

struct JniBridge::State {
  JavaVM* vm;
  std::mutex lock;
  std::map<std::string, jclass, std::less<>> classes;  // global references; null for a class that is missing
  std::map<std::string, jmethodID, std::less<>> methods;
  std::set<std::string, std::less<>> reported;

  void reportOnce(const JavaCall& call, const char* what) {
    std::string key = call.classPath + '.' + call.method + call.signature;
    std::lock_guard guard(lock);
    if (reported.insert(key + what).second) logf("Java %s: %s", what, key.c_str());
  }

  jclass findClass(JNIEnv* env, const std::string& path) {
    {
      std::lock_guard guard(lock);
      if (auto it = classes.find(path); it != classes.end()) return it->second;
    }
    jclass local = env->FindClass(path.c_str());
    jclass global = nullptr;
    if (!cleared(env) && local) {
      global = static_cast<jclass>(env->NewGlobalRef(local));
      env->DeleteLocalRef(local);
    }
    std::lock_guard guard(lock);
    auto [it, added] = classes.emplace(path, global);
    if (!added && global) env->DeleteGlobalRef(global);  // another thread was first
    return it->second;
  }

  jmethodID findMethod(JNIEnv* env, jclass type, const JavaCall& call) {
    std::string key = call.classPath + '.' + call.method + call.signature;
    {
      std::lock_guard guard(lock);
      if (auto it = methods.find(key); it != methods.end()) return it->second;
    }
    jmethodID id = env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
    if (cleared(env)) id = nullptr;
    std::lock_guard guard(lock);
    return methods.emplace(key, id).first->second;
  }
};

JniBridge::JniBridge(JavaVM_* vm) : state_(std::make_unique<State>()) { state_->vm = vm; }

// The class references are left to the JVM: this may run while the process ends, when calling it is not safe.
JniBridge::~JniBridge() = default;

JNIEnv_* JniBridge::environment() {
  JNIEnv* env = nullptr;
  jint status = state_->vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (status == JNI_OK) return env;
  if (status != JNI_EDETACHED) return nullptr;
  // A daemon, so that a thread of ours never keeps the JVM from ending.
  if (state_->vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
  attachment.vm = state_->vm;
  return env;
}

JavaValue JniBridge::invoke(const JavaCall& call) {
  const char result = returnLetter(call);
  if (!result) {
    state_->reportOnce(call, "call with arguments unlike its signature");
    return {};
  }
  JNIEnv* env = environment();
  if (!env) {
    state_->reportOnce(call, "call from a thread the JVM would not attach");
    return {};
  }
  // One local frame per call frees every local reference made for it, however the call ends.
  if (env->PushLocalFrame(static_cast<jint>(call.args.size()) + 4) != 0) {
    cleared(env);
    return {};
  }
  JavaValue value;
  jclass type = state_->findClass(env, call.classPath);
  jmethodID method = type ? state_->findMethod(env, type, call) : nullptr;
  std::vector<jvalue> args(call.args.size());
  bool ready = method != nullptr;
  if (!ready) state_->reportOnce(call, "method not found");
  for (std::size_t i = 0; ready && i < call.args.size(); ++i) ready = toJni(env, call.args[i], args[i]);
  if (ready) {
    value = callStatic(env, type, method, result, call, args.data());
    if (cleared(env)) {
      state_->reportOnce(call, "method threw");
      value = {};
    }
  }
  env->PopLocalFrame(nullptr);
  return value;
}

std::string javaString(JNIEnv_* env, _jstring* text) {
  if (!text) return {};
  jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  if (cleared(env)) return {};
  return utf16ToUtf8(units);
}

_jstring* newJavaString(JNIEnv_* env, std::string_view text) {
  std::u16string units = utf8ToUtf16(text);
  jstring made = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  if (cleared(env)) return nullptr;
  return made;
}

}  // namespace engine
