/*
 * Collects work under a mutex and runs it in batches.
 */
#include "engine/base/MainQueue.h"

#include <deque>
#include <mutex>

#include "engine/base/Wakeup.h"

namespace engine {

namespace {
std::mutex lock;
std::deque<std::function<void()>> queued;
}  // namespace

void MainQueue::post(std::function<void()> work) {
  {
    std::lock_guard guard(lock);
    queued.push_back(std::move(work));
  }
  Wakeup::ring();
}

void MainQueue::drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard guard(lock);
    // The swap empties the queue under the lock; the work then runs unlocked, so it may itself
    // post.
    batch.swap(queued);
  }
  for (auto& work : batch) work();
}

bool MainQueue::empty() {
  std::lock_guard guard(lock);
  return queued.empty();
}

}  // namespace engine
