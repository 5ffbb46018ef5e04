#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// A Java byte array, as `byte[]` arguments take it.
using JavaBytes = std::vector<std::uint8_t>;

/// One value crossing to or from Java; std::monostate is "nothing" (a void result, or a neutral one).
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaBytes>;

/// A call of a static Java method. The signature is derived from the C++ types of the arguments and result, so
/// one typed call states it once: `bridge.call<int>("a/b/C", "count", text)` calls `C.count(String)`
/// "(Ljava/lang/String;)I".
struct JavaCall {
  std::string classPath;  // with slashes, such as "cn/pelunar/jni/MiscHelper"
  std::string method;
  std::string signature;
  std::vector<JavaValue> args;
};

/// Calls static Java methods. A class or method that cannot be found, or a Java exception, gives a neutral
/// result: nothing, 0, false or "".
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  /// The bridge in use: the JVM's once the host has loaded the library, else one with only neutral results.
  static JavaBridge& current();
  /// Puts a bridge in place and hands back the one it replaces.
  static std::unique_ptr<JavaBridge> install(std::unique_ptr<JavaBridge> bridge);

  /// Makes the call; the result holds the kind that the signature's return letter names, or nothing.
  virtual JavaValue invoke(const JavaCall& call) = 0;

  template <class R = void, class... Args>
  R call(std::string_view classPath, std::string_view method, const Args&... args) {
    JavaCall request{std::string(classPath), std::string(method), signature<R, Args...>(), {}};
    request.args.reserve(sizeof...(Args));
    (request.args.push_back(argument(args)), ...);
    JavaValue result = invoke(request);
    if constexpr (!std::is_void_v<R>) {
      if (auto* value = std::get_if<R>(&result)) return std::move(*value);
      return R();
    }
  }

  /// The JNI signature for a result type and argument types, such as "(Ljava/lang/String;I)V".
  template <class R, class... Args>
  static std::string signature() {
    std::string text = "(";
    (text.append(letter<std::decay_t<Args>>()), ...);
    text += ')';
    text += letter<R>();
    return text;
  }

 private:
  template <class T>
  static constexpr const char* letter() {
    if constexpr (std::is_void_v<T>)
      return "V";
    else if constexpr (std::is_same_v<T, bool>)
      return "Z";
    else if constexpr (std::is_same_v<T, std::int32_t>)
      return "I";
    else if constexpr (std::is_same_v<T, std::int64_t>)
      return "J";
    else if constexpr (std::is_same_v<T, float>)
      return "F";
    else if constexpr (std::is_same_v<T, double>)
      return "D";
    else if constexpr (std::is_same_v<T, JavaBytes>)
      return "[B";
    else if constexpr (std::is_convertible_v<T, std::string_view>)
      return "Ljava/lang/String;";
    else
      static_assert(sizeof(T) == 0, "no Java type for this argument");
  }

  template <class T>
  static JavaValue argument(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, bool>) {
      return std::string(std::string_view(value));
    } else {
      return value;
    }
  }
};

}  // namespace engine
