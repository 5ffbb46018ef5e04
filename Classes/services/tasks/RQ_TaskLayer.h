#pragma once

#include <cstdint>
#include <vector>

#include "services/common/ServicePopUp.h"
#include "services/tasks/RQ_AchievementModel.h"

class CCHttpPacket;
namespace engine {
class Scene;
}

/// The task window: a tab of daily tasks and one of achievement tasks, each task with its progress or, once
/// reached, a button that claims its reward. On opening it asks the server for the player's counts and lists the
/// tasks once they are in; a claim is one request at a time, then the gold reward and the player's new gold.
class RQ_TaskLayer : public services::ServicePopUp {
 public:
  static constexpr int kTag = 666;
  static constexpr int kZ = 10;
  static constexpr int kSceneTag = 100001;
  static constexpr int kLevel = 50;
  static constexpr const char* kLayout = "zjh_task/zjh_task_layer.json";
  enum Tab { kDailyTab = 0, kAchievementTab = 1 };

  static RQ_TaskLayer* create() { return engine::createWith<RQ_TaskLayer>(); }
  /// The window under its tag on the running scene, else a new one added there.
  static RQ_TaskLayer* startRQ_TaskLayer();
  static engine::Scene* scene();

  bool init() override;
  void showTaskPage(int tab);
  void showTabbarByindex(int tab);
  void showTaskMessage(int tab);
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)()) {
    owner_ = {target, selector};
  }

  int currentTab() const { return tab_; }

  /// Tasks whose reward waits before the others; true when either is missing.
  static bool sortJsonRank(const TaskModel* a, const TaskModel* b);
  // Kept for the window's own use; nothing calls them.
  static int random(int low, int high);
  void removeCoin(engine::Node* node);
  static void setTabPosition(int index, float& x, float& y);

 protected:
  /// The back key, and the end of the close button's animation: the window goes at once.
  void onBack() override;

 private:
  void closeTapped();
  void dailyTab() { chooseTab(kDailyTab); }
  void achievementTab() { chooseTab(kAchievementTab); }
  void chooseTab(int tab);
  void askForCounts();
  void countsArrived(const CCHttpPacket& reply);
  void claim(engine::Widget* button);
  void claimAnswered(const CCHttpPacket& reply);
  engine::Widget* rowFor(const TaskModel& task, engine::Widget* model);

  int tab_ = kDailyTab;
  int claimedTask_ = 0;
  engine::Callback<void()> owner_;
  engine::Widget* panel_ = nullptr;
  engine::WeakRef<engine::Widget> claimButton_;
  bool claimInFlight_ = false;
};
