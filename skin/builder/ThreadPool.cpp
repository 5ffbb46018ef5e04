/*
 * Spreads groups of tasks over worker threads, with one mutex guarding the queue, the stop flag
 * and the groups' counts. `runAll` queues its tasks, then works beside the workers until its own
 * count is zero.
 */
#include "skin/builder/ThreadPool.h"

namespace skin {

struct ThreadPool::Group {
  size_t left = 0;
};

ThreadPool::ThreadPool(unsigned threads) {
  // Counting starts at 1 because the thread that calls `runAll` works too: 4 gives three workers,
  // 1 gives none.
  for (unsigned i = 1; i < threads; ++i) workers_.emplace_back([this] { workerLoop(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (auto& worker : workers_) worker.join();
}

void ThreadPool::runAll(std::vector<std::function<void()>> tasks) {
  Group group{tasks.size()};
  std::unique_lock lock(mutex_);
  for (auto& task : tasks) queue_.push_back({std::move(task), &group});
  changed_.notify_all();
  while (group.left > 0) {
    if (!runOne(lock)) changed_.wait(lock);
  }
}

// Takes one queued task and runs it unlocked; false when the queue is empty.
bool ThreadPool::runOne(std::unique_lock<std::mutex>& lock) {
  if (queue_.empty()) return false;
  Task task = std::move(queue_.front());
  queue_.pop_front();
  lock.unlock();
  // Runs unlocked, so other threads can take tasks and this task can call `runAll` itself.
  task.work();
  lock.lock();
  if (--task.group->left == 0) changed_.notify_all();
  return true;
}

void ThreadPool::workerLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!runOne(lock)) changed_.wait(lock);
  }
}

}  // namespace skin
