#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

/// A reference-counted object of the scene graph. `create()` functions hand out autoreleased objects: the pool
/// releases them after the frame, so whatever a handler removes stays alive until its callback has returned.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++references_; }
  void release();
  /// Gives one reference to the pool, which drops it after the current frame.
  Ref* autorelease();
  int referenceCount() const { return references_; }

  /// A token that says, after this object is gone, that it is gone. Weak references and callbacks hold it.
  std::weak_ptr<const bool> liveness() const;

 protected:
  Ref() = default;
  virtual ~Ref();

 private:
  int references_ = 1;
  mutable std::shared_ptr<const bool> alive_;
};

/// Holds one reference for as long as it lives.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : object_(object) {  // NOLINT(google-explicit-constructor): a RefPtr stands in for its pointer
    if (object_) object_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}  // NOLINT(google-explicit-constructor)
  ~RefPtr() {
    if (object_) object_->release();
  }
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }

 private:
  T* object_ = nullptr;
};

/// Points at an object without keeping it alive; `get()` is null once the object is gone.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object) : object_(object) {  // NOLINT(google-explicit-constructor)
    if (object_) token_ = object_->liveness();
  }
  T* get() const { return token_.expired() ? nullptr : object_; }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = WeakRef(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const bool> token_;
};

/// The objects whose release waits for the end of the frame.
class AutoreleasePool {
 public:
  static void add(Ref* object);
  /// Releases everything added so far; objects added while draining wait for the next drain.
  static void drain();
  static std::size_t size();
};

}  // namespace engine
