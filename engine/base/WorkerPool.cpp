#include "engine/base/WorkerPool.h"

#include <algorithm>

namespace engine {

namespace {
constexpr unsigned kSharedThreads = 4;
}  // namespace

// A thread that cannot be started stops those started before it: a pool without threads runs each job on the
// thread that posts it.
WorkerPool::WorkerPool(unsigned threads) {
  try {
    threads_.reserve(std::max(threads, 1u));
    for (unsigned i = 0; i < std::max(threads, 1u); ++i) threads_.emplace_back([this] { work(); });
  } catch (const std::exception&) {
    stop();
    threads_.clear();
  }
}

WorkerPool::~WorkerPool() { stop(); }

void WorkerPool::stop() {
  {
    std::lock_guard guard(lock_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

WorkerPool& WorkerPool::shared() {
  // The main thread keeps one core of its own.
  static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 2u, kSharedThreads + 1) - 1);
  return pool;
}

void WorkerPool::post(std::function<void()> job) {
  if (threads_.empty()) {
    job();
    return;
  }
  {
    std::lock_guard guard(lock_);
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
}

void WorkerPool::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock guard(lock_);
      ready_.wait(guard, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace engine
