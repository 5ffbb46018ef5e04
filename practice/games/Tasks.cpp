/*
 * Counts what players do and works out from it whether a task is open, reached or taken. Games won
 * and the bound phone are read from the account, other progress from named counters in the account
 * store. countForTasks adds to those counters, and markTaken leaves a claim mark that taskState
 * checks before it looks at the count.
 */
#include "practice/games/Tasks.h"

#include <string>
#include <string_view>

namespace practice {
namespace {

constexpr std::string_view kGamesWon = "win_play";

bool countsDaily(std::string_view counter) {
  for (const Task& task : kTasks) {
    if (task.daily && counter == task.counter) return true;
  }
  return false;
}

// The day is part of the name, so a new China day counts under a fresh name and nothing has to be
// reset.
std::string todays(std::string_view counter, Time now) {
  return std::string(counter) + "@" + std::to_string(chinaDay(now));
}

std::string takenCounter(const Task& task) { return "task_taken." + std::to_string(task.id); }

}  // namespace

const Task* findTask(int id) {
  for (const Task& task : kTasks) {
    if (task.id == id) return &task;
  }
  return nullptr;
}

void countForTasks(AccountStore& accounts, int uid, const char* counter, int64_t amount, Time now) {
  accounts.addToCounter(uid, counter, amount);
  if (countsDaily(counter)) accounts.addToCounter(uid, todays(counter, now), amount);
}

int64_t taskCount(const AccountStore& accounts, const Account& account, const char* counter, Time now) {
  // Games won are the account's own record, which the rooms keep.
  if (counter == kGamesWon) return account.wins;
  if (countsDaily(counter)) return accounts.counter(account.uid, todays(counter, now));
  return accounts.counter(account.uid, counter);
}

TaskState taskState(const AccountStore& accounts, const Account& account, const Task& task, Time now) {
  int64_t taken = accounts.counter(account.uid, takenCounter(task));
  if (task.daily ? taken == chinaDay(now) : taken != 0) return TaskState::Taken;
  // An empty counter name selects the phone check, which counts 1 once a phone is bound.
  int64_t count =
      *task.counter == '\0' ? (account.phone.empty() ? 0 : 1) : taskCount(accounts, account, task.counter, now);
  return count >= task.target ? TaskState::Reached : TaskState::Open;
}

void markTaken(AccountStore& accounts, int uid, const Task& task, Time now) {
  int64_t mark = task.daily ? chinaDay(now) : 1;
  std::string name = takenCounter(task);
  // Adds the difference so that the counter ends at the mark: from 100 to day 103 it adds 3, and a
  // second call that day adds 0.
  accounts.addToCounter(uid, name, mark - accounts.counter(uid, name));
}

}  // namespace practice
