#pragma once

#include <initializer_list>
#include <string>

namespace engine {

/// A shared library opened at run time, for services that the first frame does not need: the program starts
/// without loading it and what depends on it, and goes on without the service when it is not installed. The
/// library stays loaded for the rest of the process, as its own threads and exit handlers may need it to.
class SharedLibrary {
 public:
  /// Opens the first of `names` that loads. Not `ok()` when none does, with `error()` saying why.
  explicit SharedLibrary(std::initializer_list<const char*> names);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// The library loaded and every function asked for so far was found in it.
  bool ok() const { return handle_ && error_.empty(); }
  const std::string& error() const { return error_; }

  /// Looks `name` up into `function`; a missing one leaves it null and the library not `ok()`.
  template <class Function>
  void bind(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(lookUp(name));
  }

 private:
  void* lookUp(const char* name);

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace engine
