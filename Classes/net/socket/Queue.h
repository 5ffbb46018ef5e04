#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

/// An unbounded first-in first-out queue of pointers between threads. It never deletes what it holds: whoever
/// takes an item owns it.
template <typename T>
class Queue {
 public:
  Queue() = default;
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;

  /// Appends an item and wakes one waiter.
  void put_msg(T item) {
    {
      std::lock_guard guard(lock_);
      items_.push_back(item);
      ++count_;
    }
    added_.notify_one();
  }

  /// Takes the oldest item, waiting for one while the queue is empty.
  void get_msg(T& out) {
    std::unique_lock guard(lock_);
    added_.wait(guard, [this] { return count_ > 0; });
    takeFront(out);
  }

  /// Takes the oldest item without waiting: 0, or -1 with `out` untouched when the queue is empty.
  int pop_msg(T& out) {
    std::lock_guard guard(lock_);
    if (count_ == 0) return -1;
    takeFront(out);
    return 0;
  }

 private:
  void takeFront(T& out) {
    --count_;
    out = items_.front();
    items_.pop_front();
  }

  std::condition_variable added_;
  int count_ = 0;
  std::mutex lock_;
  std::deque<T> items_;
};
