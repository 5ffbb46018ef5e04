#pragma once

#include <json/value.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Screens.h"

class CCHttpPacket;

/// The task types: what one counter counts, for every task of that type.
enum class TaskType : int {
  PhoneBound = 0,
  AvatarChanged = 1,
  NameChanged = 2,
  NiuNiuGames = 3,
  ZjhGames = 4,
  CrazyNiuNiuGames = 5,
  ThrillGames = 6,
  Bets = 7,
  DragonTigerBets = 8,
  BullBets = 9,
  GoldWon = 10,
  GamesWon = 11,
};

/// A task's state in the task list.
enum TaskStatus : int { kTaskOpen = 0, kTaskReached = 1, kTaskTaken = 2 };

/// One task as the task window lists it.
struct TaskModel {
  int t_id = 0;
  std::string t_content;
  std::string t_title;
  int64_t t_type = 0;
  int64_t t_taskNum = 0;
  int t_status = kTaskOpen;
};

/// The player's progress on his tasks. It keeps one counter per task type, which the games, the profile screens
/// and the model add to, and judges the tasks of the cached task list (the AchievementInfo reply in its result
/// slot) against them: a task whose count reaches its target waits for its reward, one that falls below is open
/// again, and one whose reward was taken stays taken. The task list is read only while that slot holds a parsed
/// reply. Main thread only.
class RQ_AchievementModel {
 public:
  static constexpr int kTypeCount = 12;

  static RQ_AchievementModel* getInstance();
  bool init();

  // Adding to a counter; each then judges the tasks of its type again.
  void checkBlindPhone(int64_t n) { add(TaskType::PhoneBound, n); }
  void checkEditImage(int64_t n) { add(TaskType::AvatarChanged, n); }
  void checkEditName(int64_t n) { add(TaskType::NameChanged, n); }
  void checkKpqzTotalBoardNum(int64_t n) { add(TaskType::NiuNiuGames, n); }
  void checkKavTotalBoardNum(int64_t n) { add(TaskType::ZjhGames, n); }
  void checkFknnTotalBoardNum(int64_t n) { add(TaskType::CrazyNiuNiuGames, n); }
  void checkBmssTotalBoardNum(int64_t n) { add(TaskType::ThrillGames, n); }
  void checkGameXiaZhuNum(int64_t n) { add(TaskType::Bets, n); }
  void checkLhdXiaZhuNum(int64_t n) { add(TaskType::DragonTigerBets, n); }
  void checkBrnnXiaZhuNum(int64_t n) { add(TaskType::BullBets, n); }
  void checkWinAmtNum(int64_t n) { add(TaskType::GoldWon, n); }
  void checkGameWinBoardNum(int64_t n) { add(TaskType::GamesWon, n); }

  /// Every task of the type, daily tasks first: open below `count`, reached from it; a taken task stays taken.
  void checkAchievementV2(int type, int64_t count);
  /// Told of each task found reached; there is nothing more to do for it.
  void overAchievementV2(int id) { (void)id; }
  /// Judges every type again with its counter.
  void refreshCurTask();

  /// The counters of the members that the update carries; the others keep theirs. Then every type is judged.
  void seedCounters(const core::AchievementUpdate& update);
  /// Seeds from an AchievementUpdate reply only when it went through (parsed, "ret" 0): a failed one says
  /// nothing of the counts. Every type is judged either way; true when it seeded.
  bool seedFromReply(const CCHttpPacket& reply);
  /// What the model hands over after a task list came: the phone, when bound, and its own counts are added.
  void addCounters(const core::AchievementCounters& counters, bool phoneBound);

  bool checkHasTheType(int type) const { return type >= 0 && type < kTypeCount; }
  int64_t getCurTaskNumByTaskType(int type) const { return checkHasTheType(type) ? counters_[type] : 0; }
  /// The counter of the type of the first daily task with the id; 0 when no daily task has it.
  int64_t getCurFinishTaskNumByTaskId(int id) const;

  /// Rewards waiting: of the daily tasks, of the achievement tasks, of both.
  int getNewPlayerTaskNum() const;
  int getAchTaskNum() const;
  int getFinishTaskNum() const { return getNewPlayerTaskNum() + getAchTaskNum(); }

  /// The description of the first achievement task with the id, else of the first daily one; "" when none.
  std::string getTaskContent(int id) const;
  /// Marks the first achievement task and the first daily task with the id taken, or open again.
  void finishTask(int id) { setStatus(id, kTaskTaken); }
  void unFinishTask(int id) { setStatus(id, kTaskOpen); }

  /// The open and reached tasks of a known type, in list order.
  std::vector<TaskModel> getNewPlayerTasks() const;
  std::vector<TaskModel> getAchTasks() const;

 private:
  void add(TaskType type, int64_t n);
  void setStatus(int id, int status);

  std::array<int64_t, kTypeCount> counters_{};
};

/// The two lists of the AchievementInfo reply: the daily tasks and the achievement tasks.
namespace tasks {

enum class TaskList { Daily, Achievement };

/// The list in the cached task reply, when the slot holds a parsed reply with such an array; null otherwise.
Json::Value* cachedList(TaskList list);
/// The tasks of the list whose state is open or reached and whose type is known.
std::vector<TaskModel> listedTasks(const Json::Value* list);

}  // namespace tasks
