/*
 * Builds the task window, lists the tasks of the open tab and claims their rewards from the
 * server. init() sends the request for the player's counts, askForCounts() waits for the answer,
 * and countsArrived() stores it in RQ_AchievementModel before the list is drawn. Rows are rebuilt
 * from that model on each redraw, so a change must reach the model before showTaskPage() runs.
 * claim() remembers the button and the task id, and claimAnswered() uses both when the reply
 * comes. The claimInFlight_ flag keeps a second claim from being sent before the first is
 * answered.
 */
#include "services/tasks/RQ_TaskLayer.h"

#include <algorithm>
#include <cstdlib>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/Screens.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Actions.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/rewards/RQ_LoginReward.h"

namespace {

using engine::JsonView;

constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";
constexpr const char* kClaimPicture = "nn_comm_yellow_big.png";
constexpr const char* kRefusedClaimPicture = "gongyong_putonganniu2_chengse.png";
constexpr engine::Color3B kClaimLabelColour{140, 72, 71};
constexpr const char* kClaimText = "领取奖励";
constexpr const char* kTimedOut = "网络超时，请重新尝试~";
constexpr const char* kReloginText = "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～";
constexpr int kPlatformToastSeconds = 1;
constexpr float kRefusalToastSeconds = 1;
constexpr float kTabStep = 210, kFirstTabX = 226;
constexpr int kRewardZ = 504440;

// What a claim can come back with.
enum ClaimRet : int { kClaimed = 0, kAlreadyTaken = 101, kNotReached = 102, kSessionExpired = 906 };

struct TabPictures {
  const char* daily;
  const char* achievement;
};
// Indexed by the open tab: row 0 draws the daily button as chosen and the achievement button as
// not chosen, row 1 the reverse.
constexpr TabPictures kTabPictures[] = {
    {"zjh_task/zjh_renwu_wenzi_mrrw1.png", "zjh_task/zjh_renwu_wenzi_cjrw0.png"},
    {"zjh_task/zjh_renwu_wenzi_mrrw0.png", "zjh_task/zjh_renwu_wenzi_cjrw1.png"},
};

// A null widget, or one that is not a Button, fails the cast and is left alone, so callers pass
// lookups on unchecked.
void setButtonPicture(engine::Widget* widget, const char* picture, engine::ImageSource source) {
  if (auto* button = dynamic_cast<engine::Button*>(widget)) button->loadTextureNormal(picture, source);
}

void show(engine::Widget* widget, bool shown) {
  if (widget) widget->setVisible(shown);
}

}  // namespace

RQ_TaskLayer* RQ_TaskLayer::startRQ_TaskLayer() {
  return kit::startOnScene<RQ_TaskLayer>(kTag, kZ, [] { return create(); });
}

// If the window cannot be created, the scene is still returned, without it.
engine::Scene* RQ_TaskLayer::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (RQ_TaskLayer* window = create()) scene->addChild(window, 0, kSceneTag);
  return scene;
}

bool RQ_TaskLayer::init() {
  // Loaded before the layout is built, so that the sheet's frames are already in the cache for the
  // widgets and rows that name them.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  if (!initOverLevel(kLayout, kLevel)) return false;
  claimInFlight_ = false;
  setBackdropOpacity(kit::kBackdropOpacity);
  panel_ = widget("bgView");
  // The click sounds once, when the window goes.
  onTap(panel_, "close", &RQ_TaskLayer::closeTapped, kit::Click::Silent);
  onTap(panel_, "daily_btn", &RQ_TaskLayer::dailyTab);
  onTap(panel_, "chengjiu_btn", &RQ_TaskLayer::achievementTab);
  int opening = RQ_ZJHModel::getInstance()->taskTab;
  showTabbarByindex(opening);
  tab_ = opening;
  // The panel grows from nothing in 0.2 s with a slight overshoot, and the wait for the counts
  // starts only when that has ended, so the loading screen and the list do not cut into the
  // animation.
  if (panel_) {
    panel_->setScale(0);
    panel_->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1)),
        engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_TaskLayer* self) { self->askForCounts(); }))));
  }
  // Sent at once, while the panel still grows, so the answer may already be there when
  // askForCounts() starts to look for it.
  CCHttpAgent::getInstance()->doUpdateTaskBasicInfo();
  // With no panel there is no animation to end, so the wait starts here, still after the request
  // has gone out.
  if (!panel_) askForCounts();
  return true;
}

// Sends nothing itself: doUpdateTaskBasicInfo() has to be called first, as init() and the refused
// claim do.
void RQ_TaskLayer::askForCounts() {
  Loading::startLoading1AndBg("", true);
  poll(requests::kAchievementUpdate.code, &RQ_TaskLayer::countsArrived);
}

void RQ_TaskLayer::countsArrived(const CCHttpPacket& reply) {
  RQ_AchievementModel::getInstance()->seedFromReply(reply);
  // The tab is read now, not when the request was sent, so a tab changed during the wait is the
  // one that gets listed.
  showTaskPage(tab_);
}

void RQ_TaskLayer::chooseTab(int tab) {
  // A tap on the tab already open does nothing, which keeps its list and scroll position as they
  // are.
  if (tab != tab_) showTaskPage(tab);
}

void RQ_TaskLayer::showTaskPage(int tab) {
  showTabbarByindex(tab);
  showTaskMessage(tab);
}

void RQ_TaskLayer::showTabbarByindex(int tab) {
  // Anything but the daily tab becomes the achievement tab, so the index into the two-row picture
  // table stays in range.
  tab_ = tab == kDailyTab ? kDailyTab : kAchievementTab;
  const TabPictures& pictures = kTabPictures[tab_];
  setButtonPicture(widget(panel_, "daily_btn"), pictures.daily, engine::ImageSource::File);
  setButtonPicture(widget(panel_, "chengjiu_btn"), pictures.achievement, engine::ImageSource::File);
}

// Orders by falling t_status. Under the stable sort in showTaskMessage(), tasks of equal status
// keep the model's order: statuses 0, 1, 0, 1 come out as the second, fourth, first and third
// task.
bool RQ_TaskLayer::sortJsonRank(const TaskModel* a, const TaskModel* b) {
  if (!a || !b) return true;
  return a->t_status > b->t_status;
}

void RQ_TaskLayer::showTaskMessage(int tab) {
  engine::Widget* tip = widget(panel_, "tip");
  show(tip, false);
  auto* list = widget<engine::ListView>(panel_, "listview");
  if (!list) return;
  list->setClippingEnabled(true);
  // The old rows go before the check for an empty list, so a tab without tasks shows the tip alone
  // and not the rows of the other tab.
  list->removeAllItems();
  list->jumpToTop();
  RQ_AchievementModel* model = RQ_AchievementModel::getInstance();
  std::vector<TaskModel> tasks = tab == kAchievementTab ? model->getAchTasks() : model->getNewPlayerTasks();
  if (tasks.empty()) {
    show(tip, true);
    return;
  }
  // Pointers are sorted in place of the tasks themselves. They point into the local `tasks`, which
  // must not grow or go away until the rows are built.
  std::vector<const TaskModel*> order;
  for (const TaskModel& task : tasks) order.push_back(&task);
  std::stable_sort(order.begin(), order.end(), &RQ_TaskLayer::sortJsonRank);
  engine::Widget* model_row = widget(panel_, "moban");
  for (const TaskModel* task : order) {
    if (engine::Widget* row = rowFor(*task, model_row)) list->pushBackCustomItem(row);
  }
  list->jumpToTop();
}

// Clones the template row and fills it for one task. A missing template gives null, and the caller
// then adds no row.
engine::Widget* RQ_TaskLayer::rowFor(const TaskModel& task, engine::Widget* model) {
  if (!model) return nullptr;
  engine::Widget* row = model->clone();
  // Set explicitly, so the row shows whether or not the template itself is visible.
  row->setVisible(true);
  kit::setText(row, "task_title", task.t_title);
  kit::setText(row, "task_desc", task.t_content);
  engine::Widget* assure = kit::widget(row, "assure");
  setButtonPicture(assure, kClaimPicture, engine::ImageSource::Frame);
  auto* label = kit::widget<engine::Text>(assure, "label");
  if (label) label->setColor(kClaimLabelColour);
  engine::Widget* progress = kit::widget(row, "jindu_num");
  // The count comes from the model by task type, not from the task, so tasks of one type share one
  // count. It alone decides between progress and button: for a task of 5, a count of 3 shows the
  // progress text and a count of 5 the claim button.
  int64_t count = RQ_AchievementModel::getInstance()->getCurTaskNumByTaskType(static_cast<int>(task.t_type));
  if (count < task.t_taskNum) {
    show(assure, false);
    show(progress, true);
    kit::setText(progress, kit::moneyText(count) + "/" + kit::moneyText(task.t_taskNum));
  } else if (assure) {
    assure->setVisible(true);
    // The tag carries the task id to claim(), which receives only the tapped widget.
    assure->setTag(task.t_id);
    kit::onTap(assure, this, &RQ_TaskLayer::claim);
    if (label) label->setString(kClaimText);
    show(progress, false);
  }
  return row;
}

void RQ_TaskLayer::claim(engine::Widget* button) {
  button->setTouchEnabled(false);
  button->setVisible(false);
  // The reply in flight answers the task that was sent: a tap meanwhile only hides its own button.
  if (claimInFlight_) return;
  // The member is a weak reference because a change of tab during the wait removes the rows;
  // claimAnswered() then gets null and not a dead button.
  claimButton_ = button;
  claimedTask_ = button->getTag();
  claimInFlight_ = true;
  Loading::startLoading1AndBg("", true);
  CCHttpAgent::getInstance()->doTaskGetRewStart(claimedTask_);
  poll(requests::kAchievementReward.code, &RQ_TaskLayer::claimAnswered);
}

void RQ_TaskLayer::claimAnswered(const CCHttpPacket& reply) {
  // Cleared before anything else, so each way out of this method, the timeout included, lets the
  // next claim be sent.
  claimInFlight_ = false;
  if (reply.status != CCHttpPacket::kParsed) {
    AppInfo::showToast(kTimedOut, kPlatformToastSeconds);
    return;
  }
  JsonView answer(reply.respValue);
  const std::string desc = answer["desc"].asString();
  RQ_AchievementModel* tasks = RQ_AchievementModel::getInstance();
  switch (answer["ret"].asInt()) {
    case kClaimed: {
      // The model is updated first, since showTaskPage() below rebuilds the rows from it.
      tasks->finishTask(claimedTask_);
      RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
      // `money` is set as the player's whole gold, while `ext_money` further down is only the
      // amount shown in the reward window.
      model->setCommonMoney(answer["data"]["money"].asInt64());
      model->updateMoneyInRoom();
      showTaskPage(tab_);
      RQ_LoginReward::showOnRunningScene(RQ_LoginReward::kGoldReceived, answer["data"]["ext_money"].asInt64(),
                                         kRewardZ);
      break;
    }
    case kNotReached:
      if (engine::Widget* button = claimButton_.get()) {
        button->setTouchEnabled(true);
        setButtonPicture(button, kRefusedClaimPicture, engine::ImageSource::Frame);
      }
      MyToast::show(desc, static_cast<int>(kRefusalToastSeconds));
      // The server says that the goal is not reached, so the model takes the task back to
      // unfinished, asks for fresh counts and redraws the list from them.
      tasks->unFinishTask(claimedTask_);
      CCHttpAgent::getInstance()->doUpdateTaskBasicInfo();
      askForCounts();
      break;
    case kAlreadyTaken: AppInfo::showToast(desc, kPlatformToastSeconds); break;
    case kSessionExpired:
      if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kMiddle, RQ_CommAlert::kDisclaimer)) {
        alert->setContent(kReloginText, 28);
        alert->setResultCallback({RQ_ZJHModel::getInstance(), &RQ_ZJHModel::signCallback});
      }
      break;
    default: break;
  }
}

// The panel shrinks first and onBack() ends the close, so the button and the back key share one
// way out.
void RQ_TaskLayer::closeTapped() { shrinkThen<RQ_TaskLayer>(panel_, &RQ_TaskLayer::onBack); }

void RQ_TaskLayer::onBack() {
  kit::playClick();
  // The loading screen is started by askForCounts() and claim(); stopping it here keeps it from
  // outliving a window closed during a wait.
  Loading::stopLoading1();
  close();
}

int RQ_TaskLayer::random(int low, int high) { return low + static_cast<int>(lrand48() % (high - low + 1)); }

void RQ_TaskLayer::removeCoin(engine::Node* node) {
  if (node) node->removeFromParent(true);
}

void RQ_TaskLayer::setTabPosition(int index, float& x, float&) { x = index * kTabStep + kFirstTabX; }
