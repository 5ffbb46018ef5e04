#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// A few threads, started with the pool, that run the jobs handed to them in the order they were handed. A job's
/// result, or what it threw, comes back through its future. Going, the pool runs the jobs still queued and then
/// joins its threads. When not even one of its threads can be started, it has none, and each job runs on the
/// thread that hands it over.
class WorkerPool {
 public:
  explicit WorkerPool(unsigned threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// The pool the engine decodes pictures on: a handful of threads, fewer on a machine with few cores.
  static WorkerPool& shared();

  template <class Job>
  std::future<std::invoke_result_t<Job>> submit(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    auto result = task->get_future();
    post([task] { (*task)(); });
    return result;
  }

  unsigned threads() const { return static_cast<unsigned>(threads_.size()); }

 private:
  void post(std::function<void()> job);
  void work();
  void stop();

  std::mutex lock_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
