/*
 * Opens the first library of a list that loads and looks functions up in it, keeping the text of
 * the first failure.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    handle_ = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle_) {
      // Reasons from names tried earlier would otherwise make `ok()` false.
      error_.clear();
      return;
    }
    if (error_.empty()) {
      const char* why = ::dlerror();
      error_ = why ? why : std::string("cannot load ") + name;
    }
  }
  if (error_.empty()) error_ = "no library named";
}

void* SharedLibrary::lookUp(const char* name) {
  if (!handle_) return nullptr;
  ::dlerror();
  void* found = ::dlsym(handle_, name);
  if (!found && error_.empty()) error_ = std::string(name) + " is not in the library";
  return found;
}

}  // namespace engine
