#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace skin {

/// Runs groups of tasks on a fixed set of threads. A thread that waits for its group runs queued tasks meanwhile, so a
/// task may start a group of its own (a sheet renders its frames) without tying up the pool.
class ThreadPool {
 public:
  explicit ThreadPool(unsigned threads);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  /// Runs every task and returns when all have finished. Exceptions are the tasks' own business.
  void runAll(std::vector<std::function<void()>> tasks);

 private:
  struct Group;
  struct Task {
    std::function<void()> work;
    Group* group;
  };

  bool runOne(std::unique_lock<std::mutex>& lock);
  void workerLoop();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Task> queue_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace skin
