#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where files are. Reads take a relative name as a resource, looked up in the search paths and then the resource
/// root; writes take a relative name as a file in the writable folder. An absolute path stands as given.
/// Main thread only.
class FileUtils {
 public:
  /// What the game's own files are made with: read and written by the user, read by others.
  static constexpr unsigned kFileMode = 0644;

  static FileUtils& shared();

  void setResourceRoot(std::string folder);
  const std::string& resourceRoot() const { return root_; }
  /// Folders tried in order before the root, such as "V2"; relative ones lie inside the root.
  void setSearchPaths(std::vector<std::string> folders);
  void addSearchPath(std::string folder);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }
  /// The home folder given at start; the library's own files go there.
  void setWritablePath(std::string folder);
  const std::string& writablePath() const { return writable_; }

  /// The path of a resource file or folder, or "" when there is none.
  std::string fullPath(std::string_view name) const;
  bool exists(std::string_view name) const;
  /// The whole file, or nothing when there is none or it cannot be read. The engine's loaders read through this
  /// and record what is missing under the name and kind they were asked for. A file with a write still queued
  /// (`replaceFileLater`) reads as that write.
  std::optional<std::string> read(std::string_view name) const;
  /// The whole file; empty when it cannot be read, and recorded as missing when it was a resource.
  std::vector<std::uint8_t> readBytes(std::string_view name) const;
  std::string readText(std::string_view name) const;
  /// The names in a folder (not the paths), sorted; empty when there is no such folder.
  std::vector<std::string> list(std::string_view folder) const;

  /// Replaces the file by writing a new one beside it and renaming it over the old, so that a kill leaves one or
  /// the other. Creates the folders on the way.
  bool writeBytes(std::string_view path, std::span<const std::uint8_t> data) const;
  bool writeText(std::string_view path, std::string_view text) const;
  /// Removes the file once the writes queued for it are made.
  bool remove(std::string_view path) const;
  /// The path a write or remove of this name touches; empty for a relative name while no writable folder is set,
  /// so that nothing is written into whatever folder the process runs in.
  std::string writablePathFor(std::string_view path) const;

  /// The write-then-rename step on a full path, with the file's permission bits.
  static bool replaceFile(const std::string& path, std::span<const std::uint8_t> data, unsigned mode = kFileMode);
  /// The same replace, queued for `FileWriter::shared()` so that the caller does not wait for the disk: false only
  /// for an empty path. The writes are made in the order asked, the last write of a file winning; a failure is
  /// logged, with `failureLine` after when given, and `done` is told on the writer's thread whether the write was
  /// made. All are made before the process exits.
  static bool replaceFileLater(const std::string& path, std::span<const std::uint8_t> data, unsigned mode = kFileMode,
                               std::string failureLine = {}, std::function<void(bool written)> done = {});
  /// The bytes of the last write queued for this full path and not yet made, if any.
  static std::optional<std::string> queuedWrite(const std::string& path);
  /// Waits until every write queued so far is made; the application's loop does as it ends.
  static void finishWrites();

 private:
  std::string root_;
  std::vector<std::string> searchPaths_;
  std::string writable_;
};

/// The folder part of a path, with its slash, or "" for a bare name.
std::string folderOf(std::string_view path);

}  // namespace engine
