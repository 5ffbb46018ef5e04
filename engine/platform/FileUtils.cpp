#include "engine/platform/FileUtils.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/platform/FileWriter.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

bool isAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

fs::path join(const std::string& folder, std::string_view name) {
  return folder.empty() ? fs::path(name) : fs::path(folder) / fs::path(name);
}

bool entryExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool writeAll(int fd, std::span<const std::uint8_t> data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The skin is built into resources/ beside the folders of the programs and of the library, so by default it is
// found from wherever this code was loaded.
std::string defaultResourceRoot() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&defaultResourceRoot), &info) || !info.dli_fname) return "resources";
  std::error_code error;
  auto binary = std::filesystem::canonical(info.dli_fname, error);
  if (error) return "resources";
  return (binary.parent_path().parent_path() / "resources").string();
}

}  // namespace

FileUtils& FileUtils::shared() {
  static FileUtils instance = [] {
    FileUtils files;
    files.setResourceRoot(defaultResourceRoot());
    return files;
  }();
  return instance;
}

void FileUtils::setResourceRoot(std::string folder) { root_ = std::move(folder); }

void FileUtils::setSearchPaths(std::vector<std::string> folders) { searchPaths_ = std::move(folders); }

void FileUtils::addSearchPath(std::string folder) {
  if (std::find(searchPaths_.begin(), searchPaths_.end(), folder) == searchPaths_.end()) {
    searchPaths_.push_back(std::move(folder));
  }
}

void FileUtils::setWritablePath(std::string folder) { writable_ = std::move(folder); }

std::string FileUtils::fullPath(std::string_view name) const {
  if (name.empty()) return {};
  if (isAbsolute(name)) {
    const std::string path(name);
    return entryExists(path) || FileWriter::shared().has(path) ? path : std::string();
  }
  for (const auto& folder : searchPaths_) {
    fs::path candidate = isAbsolute(folder) ? join(folder, name) : join(root_, folder) / fs::path(name);
    if (entryExists(candidate)) return candidate.string();
  }
  fs::path candidate = join(root_, name);
  return entryExists(candidate) ? candidate.string() : std::string();
}

bool FileUtils::exists(std::string_view name) const { return !fullPath(name).empty(); }

std::optional<std::string> FileUtils::read(std::string_view name) const {
  if (isAbsolute(name)) {
    if (auto queued = FileWriter::shared().queued(std::string(name))) return queued;
  }
  const std::string path = fullPath(name);
  std::error_code error;
  if (path.empty() || !fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string data;
  if (in.is_open()) {
    // In one read of the size the file has, then whatever it gained since.
    const auto size = fs::file_size(path, error);
    data.resize(error ? 0 : static_cast<std::size_t>(size));
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    data.resize(static_cast<std::size_t>(in.gcount()));
    std::array<char, kReadChunk> chunk{};
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
      data.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
  }
  if (!in.is_open() || in.bad()) {
    logf("cannot read %s", path.c_str());
    return std::nullopt;
  }
  return data;
}

std::vector<std::uint8_t> FileUtils::readBytes(std::string_view name) const {
  auto text = readText(name);
  return {text.begin(), text.end()};
}

std::string FileUtils::readText(std::string_view name) const {
  auto data = read(name);
  if (!data && !isAbsolute(name)) Missing::record(Missing::Kind::File, name);
  return data ? std::move(*data) : std::string();
}

std::vector<std::string> FileUtils::list(std::string_view folder) const {
  std::vector<std::string> names;
  std::string path = fullPath(folder);
  std::error_code error;
  if (path.empty() || !fs::is_directory(path, error)) return names;
  for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string FileUtils::writablePathFor(std::string_view path) const {
  if (isAbsolute(path)) return std::string(path);
  if (writable_.empty()) return {};
  return join(writable_, path).string();
}

bool FileUtils::writeBytes(std::string_view path, std::span<const std::uint8_t> data) const {
  return replaceFile(writablePathFor(path), data);
}

bool FileUtils::writeText(std::string_view path, std::string_view text) const {
  return writeBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool FileUtils::remove(std::string_view path) const {
  const std::string full = writablePathFor(path);
  if (FileWriter::shared().has(full)) FileWriter::shared().finish();
  std::error_code error;
  return fs::remove(full, error);
}

bool FileUtils::replaceFileLater(const std::string& path, std::span<const std::uint8_t> data, unsigned mode,
                                 std::string failureLine, std::function<void(bool written)> done) {
  if (path.empty()) return false;
  FileWriter::shared().add(
      {path, std::vector<std::uint8_t>(data.begin(), data.end()), mode, std::move(failureLine), std::move(done)});
  return true;
}

std::optional<std::string> FileUtils::queuedWrite(const std::string& path) { return FileWriter::shared().queued(path); }

void FileUtils::finishWrites() { FileWriter::shared().finish(); }

bool FileUtils::replaceFile(const std::string& path, std::span<const std::uint8_t> data, unsigned mode) {
  if (path.empty()) return false;
  fs::path target(path);
  std::error_code error;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  // The new file is made beside the old one, so that the rename stays on one file system and is atomic.
  std::string temporary = path + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    logf("cannot write %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  bool written = ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  int savedErrno = errno;
  written = (::close(fd) == 0) && written;
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    if (written) savedErrno = errno;
    ::unlink(temporary.c_str());
    logf("cannot write %s: %s", path.c_str(), std::strerror(savedErrno));
    return false;
  }
  // Makes the rename itself survive a power cut, not just a killed process.
  int folder = ::open(target.has_parent_path() ? target.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

std::string folderOf(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace engine
