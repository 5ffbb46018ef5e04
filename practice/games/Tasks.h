#pragma once

#include <array>
#include <cstdint>

#include "practice/accounts/Account.h"
#include "practice/accounts/AccountStore.h"
#include "practice/base/Clock.h"

namespace practice {

/// The tasks of the hall. A daily task counts what the player did today and may be claimed once a day; an
/// achievement counts everything since the account was made and may be claimed once. `type` is the client's task
/// type; `counter` the name of the account counter that counts it, also the member of the counts reply (none for
/// the phone, which is bound or not).
struct Task {
  int id;
  bool daily;
  int type;
  const char* counter;
  int64_t target;
  int64_t reward;
  const char* title;
  const char* content;
};

inline constexpr std::array kTasks = {
    Task{1, true, 4, "kav_tnum", 5, 2'000, "炸金花小试", "今日完成5局炸金花"},
    Task{2, true, 3, "kpqz_tnum", 5, 2'000, "抢庄达人", "今日完成5局看牌抢庄"},
    Task{3, true, 5, "fknn_tnum", 3, 2'000, "疯狂一把", "今日完成3局疯狂牛牛"},
    Task{4, true, 8, "lhd_tnum", 10, 3'000, "龙争虎斗", "今日在龙虎斗下注10次"},
    Task{5, true, 9, "brnn_tnum", 10, 3'000, "百人争霸", "今日在百人牛牛下注10次"},
    Task{101, false, 0, "", 1, 10'000, "安全第一", "绑定手机号码，账号更安全"},
    Task{102, false, 1, "head_edit", 1, 5'000, "焕然一新", "上传一张自己的头像"},
    Task{103, false, 2, "name_edit", 1, 5'000, "响亮名号", "给自己起一个响亮的昵称"},
    Task{104, false, 11, "win_play", 10, 10'000, "初露锋芒", "累计赢得10局游戏"},
    Task{105, false, 11, "win_play", 100, 50'000, "百战百胜", "累计赢得100局游戏"},
    Task{106, false, 10, "total_win_amt", 1'000'000, 20'000, "小有积蓄", "累计赢取100万金币"},
    Task{107, false, 6, "bmsz_tnum", 20, 10'000, "胆大心细", "在刺激场完成20局"},
    Task{108, false, 7, "tnum", 500, 20'000, "下注达人", "累计下注500次"},
};

/// The counts that the counts reply carries, each under its counter's name.
inline constexpr std::array<const char*, 11> kTaskCounters = {"head_edit", "name_edit",     "kpqz_tnum", "kav_tnum",
                                                              "fknn_tnum", "bmsz_tnum",     "tnum",      "lhd_tnum",
                                                              "brnn_tnum", "total_win_amt", "win_play"};

const Task* findTask(int id);

/// What the rooms and the profile add to: the counter since the account was made and today's.
void countForTasks(AccountStore& accounts, int uid, const char* counter, int64_t amount, Time now);
/// The counter as the tasks see it: today's for a counter of daily tasks, else the whole.
int64_t taskCount(const AccountStore& accounts, const Account& account, const char* counter, Time now);

enum class TaskState { Open = 0, Reached = 1, Taken = 2 };
TaskState taskState(const AccountStore& accounts, const Account& account, const Task& task, Time now);
/// Records the claim of a reached task.
void markTaken(AccountStore& accounts, int uid, const Task& task, Time now);

}  // namespace practice
