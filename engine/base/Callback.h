#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/Ref.h"

namespace engine {

/// Names a member function apart from its object, so that (target, function) can key a table.
template <class Method>
std::string methodKey(Method method) {
  static_assert(std::is_member_function_pointer_v<Method>);
  std::string key(sizeof(method), '\0');
  std::memcpy(key.data(), &method, sizeof(method));
  return key;
}

/// A weak target and what to call on it. Once the target is gone the slot is empty and calling it does nothing,
/// so a screen that is closed never hears from the timers, pop-ups and requests it started.
template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;

  template <std::derived_from<Ref> T, class Base>
  Callback(T* target, R (Base::*method)(Args...))
      : target_(target), call_([target, method](Args... args) -> R {
          return (static_cast<Base*>(target)->*method)(std::forward<Args>(args)...);
        }) {}

  /// Any callable taking the target first, for the few places that need more than a member function.
  template <std::derived_from<Ref> T, std::invocable<T*, Args...> F>
  Callback(T* target, F function)
      : target_(target), call_([target, function = std::move(function)](Args... args) -> R {
          return function(target, std::forward<Args>(args)...);
        }) {}

  /// True when there is a target and it still lives.
  explicit operator bool() const { return call_ && target_.get() != nullptr; }
  bool targets(const Ref* object) const { return object && target_.get() == object; }
  Ref* target() const { return target_.get(); }

  /// Calls the target if it lives; otherwise gives a value-initialised result.
  R operator()(Args... args) const {
    if (!*this) return R();
    // The target may drop the last reference to the slot's owner while it runs; keep the callable alive.
    auto call = call_;
    RefPtr<Ref> keep(target_.get());
    return call(std::forward<Args>(args)...);
  }

  void reset() {
    target_.reset();
    call_ = nullptr;
  }

 private:
  WeakRef<Ref> target_;
  std::function<R(Args...)> call_;
};

}  // namespace engine
