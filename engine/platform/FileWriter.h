#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace engine {

/// Whole-file writes made one at a time on a thread of its own, in the order they were asked, so that whoever asks
/// does not wait for the disk. A write asked while the last one queued is of the same file and not yet begun takes
/// its place: the last write of a file wins, and no write lands before one asked ahead of it. Thread-safe.
class FileWriter {
 public:
  struct Write {
    std::string path;
    std::vector<std::uint8_t> data;
    unsigned mode = FileUtils::kFileMode;
    /// Logged as well when the write fails.
    std::string failureLine;
    /// Told whether the write was made, on the thread that made it; not when a later write of the file took its
    /// place.
    std::function<void(bool written)> done;
  };
  /// Makes one write; the writer's thread calls it, never two at once.
  using Step = std::function<void(const Write&)>;

  explicit FileWriter(Step step);
  /// Makes what is queued first.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  /// The one the engine's files go through, whose step is `FileUtils::replaceFile`. It is never destroyed (the
  /// settings store flushes as statics are destroyed); what is queued is made at exit, and a write asked after
  /// that is made at once by the caller.
  static FileWriter& shared();

  void add(Write write);
  /// The bytes of the last write of this path that is queued or being made.
  std::optional<std::string> queued(const std::string& path);
  bool has(const std::string& path);
  /// Waits until every write asked so far is made.
  void finish();
  /// Finishes, and from then on makes each write at once on the caller's thread.
  void close();

 private:
  void run();

  Step step_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Write> queue_;
  bool writing_ = false;
  bool closed_ = false;
  std::thread thread_;
};

}  // namespace engine
