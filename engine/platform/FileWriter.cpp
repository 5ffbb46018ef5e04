/*
 * Makes whole-file writes on one background thread, which the first add() starts. Callers put
 * writes in queue_ under lock_; run() takes them from the front and releases the lock during each
 * step, so that add() can go on during a slow one. wake_ tells the thread of work or of closing,
 * and done_ lets finish() and close() look again whether the queue is empty. After close(), add()
 * runs the step itself.
 */
#include "engine/platform/FileWriter.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

FileWriter::FileWriter(Step step) : step_(std::move(step)) {}

FileWriter::~FileWriter() { close(); }

FileWriter& FileWriter::shared() {
  static FileWriter* const made = [] {
    auto* writer = new FileWriter([](const Write& write) {
      const bool written = FileUtils::replaceFile(write.path, write.data, write.mode);
      if (!written && !write.failureLine.empty()) logLine(write.failureLine);
      if (write.done) write.done(written);
    });
    std::atexit([] { shared().close(); });
    return writer;
  }();
  return *made;
}

void FileWriter::add(Write write) {
  std::unique_lock hold(lock_);
  if (closed_) {
    // Released first, so that the step or its `done` callback can call the writer again without a
    // deadlock.
    hold.unlock();
    step_(write);
    return;
  }
  // Only the last one queued can take the new bytes: any other would then land before writes asked after it.
  const bool begun = writing_ && queue_.size() == 1;
  if (!queue_.empty() && !begun && queue_.back().path == write.path) {
    queue_.back() = std::move(write);
  } else {
    queue_.push_back(std::move(write));
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  wake_.notify_all();
}

std::optional<std::string> FileWriter::queued(const std::string& path) {
  std::lock_guard hold(lock_);
  // Searched from the back: with writes of A, B, A queued, the newer A answers.
  for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
    if (it->path == path) return std::string(it->data.begin(), it->data.end());
  }
  return std::nullopt;
}

bool FileWriter::has(const std::string& path) {
  std::lock_guard hold(lock_);
  return std::any_of(queue_.begin(), queue_.end(), [&path](const Write& write) { return write.path == path; });
}

void FileWriter::finish() {
  std::unique_lock hold(lock_);
  done_.wait(hold, [this] { return queue_.empty(); });
}

void FileWriter::close() {
  std::unique_lock hold(lock_);
  done_.wait(hold, [this] { return queue_.empty(); });
  // Set under the same hold that saw the queue empty, so no write can be queued in between.
  closed_ = true;
  wake_.notify_all();
  hold.unlock();
  if (thread_.joinable()) thread_.join();
}

void FileWriter::run() {
  std::unique_lock hold(lock_);
  for (;;) {
    wake_.wait(hold, [this] { return closed_ || !queue_.empty(); });
    if (queue_.empty()) return;
    writing_ = true;
    // The front stays where it is while others are queued behind it or the last one is replaced.
    const Write& write = queue_.front();
    hold.unlock();
    step_(write);
    hold.lock();
    // Removed only after the step, so that queued() still finds its bytes and finish() still waits
    // for it.
    queue_.pop_front();
    writing_ = false;
    done_.notify_all();
  }
}

}  // namespace engine
