/*
 * Finds and reads files through a list of search folders, and writes files under a writable
 * folder. Reads resolve the name with fullPath; writes resolve it with writablePathFor and replace
 * the target by rename.
 */
#include "core/util/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace core {

namespace fs = std::filesystem;

namespace {

std::string join(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string path = folder;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

bool isFile(const std::string& path) {
  // The error_code overload keeps a failed lookup from throwing; it counts as no file.
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

Files& Files::shared() {
  static Files files;
  return files;
}

// The first search folder holding the name wins, so their order sets priority, and the root itself
// comes last. An absolute name skips the search.
std::string Files::fullPath(std::string_view name) const {
  if (name.empty()) return "";
  if (name.front() == '/') return isFile(std::string(name)) ? std::string(name) : "";
  for (const std::string& folder : searchPaths_) {
    std::string inRoot = folder.starts_with('/') ? folder : join(root_, folder);
    std::string path = join(inRoot, name);
    if (isFile(path)) return path;
  }
  std::string path = join(root_, name);
  return isFile(path) ? path : "";
}

std::string Files::readText(std::string_view name) const {
  std::string path = fullPath(name);
  if (path.empty()) return "";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  // An empty file and a missing one both give "".
  return in ? content.str() : "";
}

std::string Files::writablePathFor(std::string_view path) const {
  if (!path.empty() && path.front() == '/') return std::string(path);
  return join(writable_, path);
}

bool Files::writeText(std::string_view path, std::string_view text) const {
  std::string target = writablePathFor(path);
  std::error_code error;
  fs::path parent = fs::path(target).parent_path();
  // The error is not examined here; if the folder is missing, the open below fails.
  if (!parent.empty()) fs::create_directories(parent, error);
  // Staying in the target's folder keeps the rename on one file system, where it replaces the
  // target in one step.
  std::string temporary = target + ".new";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* data = text.data();
  std::size_t left = text.size();
  bool written = true;
  while (left > 0) {
    // write may take only part of the data, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd, data, left);
    if (n <= 0) {
      written = false;
      break;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // The new content must be on disk before the rename makes it the file.
  written = written && ::fsync(fd) == 0;
  // close stands first so that the descriptor is closed even after a failed write.
  written = ::close(fd) == 0 && written;
  if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace core
