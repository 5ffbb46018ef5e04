// The daily and achievement tasks: the list with its states, the player's counts, and the rewards.
#include "practice/games/Tasks.h"

#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/base/Json.h"

namespace practice::actions {
namespace {

// The refusals of a reward: taken before (or no such task), and not reached yet.
constexpr int kTaken = 101;
constexpr int kNotReached = 102;

Json::Value taskRow(const Task& task, TaskState state) {
  Json::Value row(Json::objectValue);
  row["t_id"] = task.id;
  row["t_type"] = task.type;
  row["t_status"] = static_cast<int>(state);
  row["t_title"] = task.title;
  row["t_content"] = task.content + std::string("，奖励") + std::to_string(task.reward) + "金币";
  row["t_taskNum"] = Json::Int64(task.target);
  return row;
}

}  // namespace

Json::Value taskList(const Call& call, Services& services) {
  auto account = services.accounts.find(call.uid);
  Json::Value data(Json::objectValue);
  data["newTask"] = Json::Value(Json::arrayValue);
  data["achTask"] = Json::Value(Json::arrayValue);
  for (const Task& task : kTasks) {
    data[task.daily ? "newTask" : "achTask"].append(
        taskRow(task, taskState(services.accounts, *account, task, call.now)));
  }
  return ok(data);
}

/// The player's count for every task type, under the names the task model seeds its counters from: today's for
/// what daily tasks count.
Json::Value taskCounts(const Call& call, Services& services) {
  auto account = services.accounts.find(call.uid);
  Json::Value data(Json::objectValue);
  for (const char* counter : kTaskCounters) {
    data[counter] = Json::Int64(taskCount(services.accounts, *account, counter, call.now));
  }
  return ok(data);
}

/// The reward of a reached task, once (a daily task once a day).
Json::Value taskReward(const Call& call, Services& services) {
  const Task* task = findTask(static_cast<int>(readInt(call.request.param, "id")));
  if (!task) return reply(static_cast<Ret>(kTaken), "该任务不存在");
  auto account = services.accounts.find(call.uid);
  switch (taskState(services.accounts, *account, *task, call.now)) {
    case TaskState::Taken: return reply(static_cast<Ret>(kTaken), "该奖励已经领取过了");
    case TaskState::Open: return reply(static_cast<Ret>(kNotReached), "任务尚未完成，继续加油");
    case TaskState::Reached: break;
  }
  markTaken(services.accounts, call.uid, *task, call.now);
  services.wallet.credit(call.uid, task->reward);
  Json::Value data(Json::objectValue);
  data["money"] = Json::Int64(services.wallet.gold(call.uid));
  data["ext_money"] = Json::Int64(task->reward);
  return reply(Ret::Ok, "领取成功", data);
}

}  // namespace practice::actions
