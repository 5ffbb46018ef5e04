/*
 * Pins down the queue's order and its two ways of taking: a poll that returns -1 at once when
 * nothing is there, and a call that waits for an item. The items are pointers into the test's own
 * storage.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "net/socket/Queue.h"

namespace {

TEST(SocketQueue, ItemsLeaveInTheOrderPutAndAnEmptyPopLeavesTheOutputAlone) {
  Queue<int*> queue;
  int first = 1, second = 2;
  queue.put_msg(&first);
  queue.put_msg(&second);
  int* out = nullptr;
  ASSERT_EQ(queue.pop_msg(out), 0);
  EXPECT_EQ(out, &first);
  ASSERT_EQ(queue.pop_msg(out), 0);
  EXPECT_EQ(out, &second);
  EXPECT_EQ(queue.pop_msg(out), -1);
  EXPECT_EQ(out, &second);
}

TEST(SocketQueue, AWaitingTakerGetsTheNextItem) {
  Queue<int*> queue;
  int item = 7;
  int* taken = nullptr;
  // The put may come before or after this thread starts to wait; the item must reach it either
  // way, or the join would hang.
  std::thread taker([&] { queue.get_msg(taken); });
  queue.put_msg(&item);
  taker.join();
  EXPECT_EQ(taken, &item);
}

// The response queue's case: two threads put, the main thread polls; nothing is lost and each producer's items
// keep their order, however many pile up unpolled.
TEST(SocketQueue, TwoProducersLoseNothingAndKeepTheirOwnOrder) {
  constexpr int kEach = 20000;
  std::vector<int> items(2 * kEach);
  Queue<int*> queue;
  auto produce = [&](int from) {
    for (int i = 0; i < kEach; ++i) queue.put_msg(&items[from + i]);
  };
  // The first thread puts items 0 to 19999 and the second 20000 to 39999, so an index divided by
  // 20000 names its producer: 20005 gives 1.
  std::thread a(produce, 0), b(produce, kEach);
  int last[2] = {-1, -1};
  int received = 0;
  while (received < 2 * kEach) {
    int* out = nullptr;
    if (queue.pop_msg(out) != 0) continue;
    auto index = static_cast<int>(out - items.data());
    int producer = index / kEach;
    // A strictly rising index per producer also rules out duplicates, so 40000 items received
    // means that none was lost.
    EXPECT_GT(index, last[producer]);
    last[producer] = index;
    ++received;
  }
  a.join();
  b.join();
  int* out = nullptr;
  EXPECT_EQ(queue.pop_msg(out), -1);
}

}  // namespace
