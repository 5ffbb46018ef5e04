#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Where the library finds its resources and keeps its own files. It has the shape of the engine's file
/// utilities, so that callers stay as they are once those take over. Main thread only.
class Files {
 public:
  static Files& shared();

  void setResourceRoot(std::string folder) { root_ = std::move(folder); }
  const std::string& resourceRoot() const { return root_; }
  void setSearchPaths(std::vector<std::string> folders) { searchPaths_ = std::move(folders); }
  void addSearchPath(std::string folder) { searchPaths_.push_back(std::move(folder)); }
  void setWritablePath(std::string folder) { writable_ = std::move(folder); }
  const std::string& writablePath() const { return writable_; }

  /// The path of a resource, looked up in the search paths and then the root; "" when there is none.
  /// An absolute name stands as given.
  std::string fullPath(std::string_view name) const;
  /// The whole resource; empty when it cannot be read.
  std::string readText(std::string_view name) const;
  /// Replaces the file (relative names lie in the writable folder) by writing a new one beside it and renaming
  /// it over the old, so that a kill leaves one or the other.
  bool writeText(std::string_view path, std::string_view text) const;
  std::string writablePathFor(std::string_view path) const;

 private:
  std::string root_;
  std::vector<std::string> searchPaths_;
  std::string writable_;
};

}  // namespace core
