/*
 * Checks WorkerPool from outside, through futures and thread ids: the order of jobs on one thread,
 * which threads run them, how errors travel back and what the destructor finishes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>

#include "engine/base/WorkerPool.h"

namespace engine {
namespace {

TEST(WorkerPool, OneThreadRunsTheJobsInTheOrderGivenAndEachResultComesBackThroughItsFuture) {
  WorkerPool pool(1);
  std::vector<int> ran;  // only the one worker writes it
  std::vector<std::future<int>> results;
  for (int i = 0; i < 20; ++i) {
    results.push_back(pool.submit([i, &ran] {
      ran.push_back(i);
      return i * i;
    }));
  }
  // Each result is fetched before the list is read, so the worker's writes are complete and
  // visible here without a lock.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(results[i].get(), i * i);
  std::vector<int> order(20);
  for (int i = 0; i < 20; ++i) order[i] = i;
  EXPECT_EQ(ran, order);
}

TEST(WorkerPool, JobsRunOnItsOwnThreadsOnly) {
  WorkerPool pool(3);
  EXPECT_EQ(pool.threads(), 3u);
  // Three jobs that wait for each other can only finish on three threads at once: those are the pool's.
  std::mutex lock;
  std::condition_variable allIn;
  int started = 0;
  std::vector<std::future<std::thread::id>> first;
  for (int i = 0; i < 3; ++i) {
    first.push_back(pool.submit([&] {
      std::unique_lock guard(lock);
      ++started;
      allIn.notify_all();
      // The time limit turns a pool with too few threads into a failed test instead of a hang.
      allIn.wait_for(guard, std::chrono::seconds(5), [&] { return started == 3; });
      return std::this_thread::get_id();
    }));
  }
  std::set<std::thread::id> own;
  for (auto& id : first) own.insert(id.get());
  EXPECT_EQ(started, 3);
  ASSERT_EQ(own.size(), 3u);
  EXPECT_FALSE(own.contains(std::this_thread::get_id()));
  std::vector<std::future<std::thread::id>> where;
  for (int i = 0; i < 30; ++i) {
    where.push_back(pool.submit([] {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      return std::this_thread::get_id();
    }));
  }
  std::set<std::thread::id> threads;
  for (auto& id : where) threads.insert(id.get());
  // std::includes needs sorted ranges, which sets give; the 30 jobs need not have touched all
  // three threads.
  EXPECT_TRUE(std::includes(own.begin(), own.end(), threads.begin(), threads.end()));
}

TEST(WorkerPool, AJobThatThrowsHandsTheErrorToItsFutureAndThePoolGoesOn) {
  WorkerPool pool(2);
  // The return type has to be written out, since a body that only throws would give a future of
  // void.
  auto failed = pool.submit([]() -> int { throw std::runtime_error("broken"); });
  auto after = pool.submit([] { return 7; });
  EXPECT_THROW(failed.get(), std::runtime_error);
  EXPECT_EQ(after.get(), 7);
}

TEST(WorkerPool, GoingItRunsTheJobsStillQueuedAndJoinsItsThreads) {
  // Outside the block, so that it outlives the pool whose jobs count it up.
  std::atomic<int> done = 0;
  {
    WorkerPool pool(2);
    for (int i = 0; i < 40; ++i) {
      // The futures are dropped at once. 40 jobs of at least 300 microseconds on two threads take
      // 6 ms or more, so many are likely still queued when the block ends.
      pool.submit([&done] {
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        ++done;
      });
    }
  }
  EXPECT_EQ(done, 40);
}

}  // namespace
}  // namespace engine
