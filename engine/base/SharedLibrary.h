#pragma once

#include <future>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>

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

/// Makes a library's bindings, `Bindings(file)`, on a thread of its own, for a service whose first use is a moment
/// away: that use then takes them loaded rather than loading the library in its frame. Opening a library and looking
/// its functions up are safe beside the main thread's work. No future when there is no thread to spare: the first use
/// loads the library as it would have.
template <class Bindings>
std::future<std::unique_ptr<Bindings>> loadAhead(std::string file) {
  try {
    return std::async(std::launch::async, [file = std::move(file)] { return std::make_unique<Bindings>(file); });
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace engine
