/*
 * Keeps the task counters and writes the resulting task states straight into the cached
 * AchievementInfo reply. The check methods go through add to checkAchievementV2, which looks the
 * two lists up again and judges the tasks of that type; seeding overwrites counters instead and
 * then judges every type. The counts and lists of tasks are read back from the same cached reply,
 * so they show each new state at once and are empty while no parsed reply is there.
 */
#include "services/tasks/RQ_AchievementModel.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "engine/base/Json.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"

namespace tasks {

namespace {

using engine::JsonView;

// The order matters: cachedList takes index 0 for the daily tasks and 1 for the achievement tasks.
constexpr const char* kListKey[] = {"newTask", "achTask"};

/// The task objects of a list; the state is the one value written back into the cached reply.
template <class List, class Visit>
void eachTask(List* list, Visit visit) {
  // A null list is what cachedList gives without a usable reply; it counts as empty here, so
  // callers need no check of their own.
  if (!list) return;
  for (auto& task : *list) {
    if (task.isObject()) visit(task);
  }
}

/// The member when the object has it; never adds one.
Json::Value* existing(Json::Value& object, const char* key) {
  // On a non-const value operator[] would insert a null member for a missing key, so isMember has
  // to come first.
  return object.isObject() && object.isMember(key) ? &object[key] : nullptr;
}

int statusOf(const Json::Value& task) { return JsonView(task)["t_status"].asInt(); }
int idOf(const Json::Value& task) { return JsonView(task)["t_id"].asInt(); }
int64_t typeOf(const Json::Value& task) { return JsonView(task)["t_type"].asInt64(); }

bool counted(int status) { return status == kTaskOpen || status == kTaskReached; }

}  // namespace

// The pointer leads into the reply in the slot, not to a copy, which is why states written through
// it last. Look it up for each use, as the methods here do, rather than keep it.
Json::Value* cachedList(TaskList which) {
  CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(requests::kAchievementInfo.code);
  if (!slot || slot->status != CCHttpPacket::kParsed || !slot->respValue.isObject()) return nullptr;
  Json::Value* data = existing(slot->respValue, "data");
  Json::Value* list = data ? existing(*data, kListKey[which == TaskList::Daily ? 0 : 1]) : nullptr;
  return list && list->isArray() ? list : nullptr;
}

std::vector<TaskModel> listedTasks(const Json::Value* list) {
  std::vector<TaskModel> listed;
  eachTask(list, [&](const Json::Value& task) {
    JsonView view(task);
    int status = statusOf(task);
    // The type stays at 64 bits until its range is checked: narrowed to int first, 4294967296
    // would become 0 and pass as a known type.
    int64_t type = typeOf(task);
    if (!counted(status) || type < 0 || type >= RQ_AchievementModel::kTypeCount) return;
    listed.push_back({view["t_id"].asInt(), view["t_content"].asString(), view["t_title"].asString(), type,
                      view["t_taskNum"].asInt64(), status});
  });
  return listed;
}

}  // namespace tasks

using tasks::TaskList;

RQ_AchievementModel* RQ_AchievementModel::getInstance() {
  // The model is made on the first call and never deleted, so the pointer stays valid until the
  // program ends.
  static RQ_AchievementModel* model = [] {
    auto* made = new RQ_AchievementModel();
    made->init();
    return made;
  }();
  return model;
}

// Calling this again sets every counter back to 0 but leaves the task states as they are until the
// next judging.
bool RQ_AchievementModel::init() {
  counters_.fill(0);
  return true;
}

void RQ_AchievementModel::add(TaskType type, int64_t n) {
  int index = static_cast<int>(type);
  // What a room says was won may be any amount: the count stops at the ends of 64 bits rather than overflow.
  int64_t& counter = counters_[index];
  // On overflow the builtin has already stored the wrapped sum, so it is replaced by the limit:
  // INT64_MAX plus 1 stays INT64_MAX. The sign of n tells which end was passed.
  if (__builtin_add_overflow(counter, n, &counter)) counter = n > 0 ? INT64_MAX : INT64_MIN;
  checkAchievementV2(index, counters_[index]);
}

void RQ_AchievementModel::checkAchievementV2(int type, int64_t count) {
  for (TaskList which : {TaskList::Daily, TaskList::Achievement}) {
    tasks::eachTask(tasks::cachedList(which), [&](Json::Value& task) {
      if (tasks::typeOf(task) != type || !tasks::counted(tasks::statusOf(task))) return;
      // With a target of 10, a count of 10 is reached and 9 is open, so a lower seeded count can
      // take a reached task back.
      const bool reached = count >= engine::JsonView(task)["t_taskNum"].asInt64();
      task["t_status"] = reached ? kTaskReached : kTaskOpen;
      if (reached) overAchievementV2(tasks::idOf(task));
    });
  }
}

// A new task type must be added to this list too, or seeding would set its counter without judging
// its tasks.
void RQ_AchievementModel::refreshCurTask() {
  for (TaskType type : {TaskType::PhoneBound, TaskType::NameChanged, TaskType::NiuNiuGames, TaskType::AvatarChanged,
                        TaskType::ZjhGames, TaskType::CrazyNiuNiuGames, TaskType::ThrillGames, TaskType::Bets,
                        TaskType::DragonTigerBets, TaskType::BullBets, TaskType::GoldWon, TaskType::GamesWon}) {
    int index = static_cast<int>(type);
    checkAchievementV2(index, counters_[index]);
  }
}

void RQ_AchievementModel::seedCounters(const core::AchievementUpdate& update) {
  auto seed = [this](TaskType type, auto member) {
    // This sets the counter and does not add to it; a carried 0 overwrites as well. PhoneBound is
    // not among the members seeded, so its counter stays.
    if (member) counters_[static_cast<int>(type)] = *member;
  };
  seed(TaskType::AvatarChanged, update.headEdit);
  seed(TaskType::NameChanged, update.nameEdit);
  seed(TaskType::NiuNiuGames, update.kpqzTnum);
  seed(TaskType::ZjhGames, update.kavTnum);
  seed(TaskType::CrazyNiuNiuGames, update.fknnTnum);
  seed(TaskType::ThrillGames, update.bmszTnum);
  seed(TaskType::Bets, update.tnum);
  seed(TaskType::DragonTigerBets, update.lhdTnum);
  seed(TaskType::BullBets, update.brnnTnum);
  seed(TaskType::GoldWon, update.totalWinAmt);
  seed(TaskType::GamesWon, update.winPlay);
  refreshCurTask();
}

bool RQ_AchievementModel::seedFromReply(const CCHttpPacket& reply) {
  engine::JsonView answer(reply.respValue);
  if (reply.status != CCHttpPacket::kParsed || answer["ret"].asInt() != 0) {
    // The counters are untouched, but the cached list may hold states not yet judged against them.
    // The other path gets the same judging from seedCounters.
    refreshCurTask();
    return false;
  }
  seedCounters(core::achievementUpdateOf(answer["data"]));
  return true;
}

// These counts are added to the counters, where seedCounters replaces them, so handing the same
// counts over twice counts them twice. A count of 0 changes no counter but still has the tasks of
// its type judged.
void RQ_AchievementModel::addCounters(const core::AchievementCounters& counters, bool phoneBound) {
  if (phoneBound) checkBlindPhone(1);
  checkEditImage(counters.headEdit);
  checkEditName(counters.nameEdit);
  checkKpqzTotalBoardNum(counters.kpqzTnum);
  checkKavTotalBoardNum(counters.kavTnum);
  checkFknnTotalBoardNum(counters.fknnTnum);
  checkBmssTotalBoardNum(counters.bmszTnum);
  checkGameXiaZhuNum(counters.tnum);
  checkLhdXiaZhuNum(counters.lhdTnum);
  checkBrnnXiaZhuNum(counters.brnnTnum);
  checkWinAmtNum(counters.totalWinAmt);
}

int64_t RQ_AchievementModel::getCurFinishTaskNumByTaskId(int id) const {
  std::optional<int64_t> type;
  tasks::eachTask(tasks::cachedList(TaskList::Daily), [&](const Json::Value& task) {
    // eachTask cannot be stopped early, so the test of type makes the first match win and passes
    // over later ones.
    if (!type && tasks::idOf(task) == id) type = tasks::typeOf(task);
  });
  return type ? getCurTaskNumByTaskType(static_cast<int>(*type)) : 0;
}

namespace {

// Only the state is looked at here, not the type as in listedTasks.
int reachedIn(TaskList which) {
  int reached = 0;
  tasks::eachTask(tasks::cachedList(which), [&](const Json::Value& task) {
    if (tasks::statusOf(task) == kTaskReached) ++reached;
  });
  return reached;
}

}  // namespace

int RQ_AchievementModel::getNewPlayerTaskNum() const { return reachedIn(TaskList::Daily); }
int RQ_AchievementModel::getAchTaskNum() const { return reachedIn(TaskList::Achievement); }

std::string RQ_AchievementModel::getTaskContent(int id) const {
  for (TaskList which : {TaskList::Achievement, TaskList::Daily}) {
    // The optional tells a task with an empty description, which ends the search, from no task at
    // all, which goes on to the daily list.
    std::optional<std::string> content;
    tasks::eachTask(tasks::cachedList(which), [&](const Json::Value& task) {
      if (!content && tasks::idOf(task) == id) content = engine::JsonView(task)["t_content"].asString();
    });
    if (content) return *content;
  }
  return "";
}

void RQ_AchievementModel::setStatus(int id, int status) {
  for (TaskList which : {TaskList::Achievement, TaskList::Daily}) {
    // The flag starts anew for each list, so an id found in both is marked in both.
    bool done = false;
    tasks::eachTask(tasks::cachedList(which), [&](Json::Value& task) {
      if (done || tasks::idOf(task) != id) return;
      // No counter is consulted here: a task set open stays open, even with its target met, until
      // its type is judged again.
      task["t_status"] = status;
      done = true;
    });
  }
}

// The tasks are copies, so changing them does not touch the cached reply; setStatus does that.
std::vector<TaskModel> RQ_AchievementModel::getNewPlayerTasks() const {
  return tasks::listedTasks(tasks::cachedList(TaskList::Daily));
}

std::vector<TaskModel> RQ_AchievementModel::getAchTasks() const {
  return tasks::listedTasks(tasks::cachedList(TaskList::Achievement));
}
