/*
 * Builds the help, the rules and the reward record over the running scene, each from its own
 * layout, and takes them down again. The rules and the record go through one opener that refuses
 * while either of them is up, and each raises a flag in the data manager as it is built and drops
 * it on closing or leaving the scene; the lottery window reads those flags to decide whether a tap
 * opens or closes. The record copies its rows from the manager's list, so the list has to be
 * filled before it opens. The help brings in a web page and a busy indicator, which go down
 * together with it in stop().
 */
#include "sidegames/lottery/LotteryPopUps.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ListView.h"
#include "services/ranks/RankRows.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

// The 55 and 5 seconds and the 20 percent are plain text: nothing ties them to the countdown or
// the jackpot that the server sends. The first text carries its own line breaks, so a changed
// wording needs them placed anew.
const char* const lotteryHelpText[2] = {
    "每轮有55秒开奖时间和5秒结算时间，玩家在开奖\n倒计时过程中可以进行牌型押注也可按照上一轮\n"
    "下注进行自动跟注。玩家输则输光投注余额，若玩\n家赢，则获得奖项上标注的倍数X下注量",
    "玩家的部分下注会归入奖池金，压中豹子的玩家将按照下注金额平分彩池百分之20的金币",
};

namespace {

constexpr engine::Color3B kHeadingTint{166, 168, 237};
constexpr float kFirstTextScale = 1.01f;
constexpr float kAvatarSize = 68;
// Origin and size, not two corners: the panel spans x 231 to 893 and y 117 to 587.
constexpr engine::Rect kRulesPanel{{231, 117}, {662, 470}};

RQ_LotteryDataManager* manager() { return RQ_LotteryDataManager::getInstance(); }

/// The rules and the record share a tag and shut each other out; a node of any other class there does not.
bool rulesOrRecordOpen() {
  return kit::findOnScene<RQ_LotteryRule>(RQ_LotteryRule::kTag) ||
         kit::findOnScene<RQ_RewardRecord>(RQ_RewardRecord::kTag);
}

// Gives null in three cases: the rules or the record are already up, no scene is running, or the
// pop-up could not be created. A caller has to expect null as a normal answer.
template <class T>
T* startUnlessOther(int tag, int z) {
  if (rulesOrRecordOpen()) return nullptr;
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  T* made = T::create();
  // Another kind of node may hold the tag; the pop-up goes above it and is found by its class.
  if (made) scene->addChild(made, z, tag);
  return made;
}

}  // namespace

// The help.

RQ_LotteryAlert* RQ_LotteryAlert::start() {
  return kit::startOnScene<RQ_LotteryAlert>(kTag, kZ, [] { return create(); });
}

// Without an open help it returns before touching anything, so a stray call does not end a busy
// indicator or web page that belongs to somebody else.
void RQ_LotteryAlert::stop() {
  if (!kit::findOnScene<RQ_LotteryAlert>(kTag)) return;
  Loading::stopLoading1();
  RQ_ZJHModel::getInstance()->removeWebPage();
  kit::stopOnScene<RQ_LotteryAlert>(kTag);
}

bool RQ_LotteryAlert::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist");
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  // The layout holds three backgrounds; the help hides two, keeps middleBg and empties that of its
  // text and its confirm button, which leaves the frame and the close button.
  for (const char* hidden : {"bigBg", "smallBg"}) {
    if (engine::Widget* panel = widget(hidden)) panel->setVisible(false);
  }
  engine::Widget* middle = widget("middleBg");
  if (middle) middle->setVisible(true);
  if (engine::Widget* content = widget(middle, "content")) content->setVisible(false);
  if (engine::Widget* assure = widget(middle, "assure")) {
    assure->setVisible(false);
    assure->setTouchEnabled(false);
  }
  onTap(middle, "close", &RQ_LotteryAlert::touchCancelBtnEvent);
  // The indicator goes up before the page is asked for; stop() ends both.
  Loading::startLoading1AndBg("", false);
  RQ_ZJHModel::getInstance()->showLotteryHelpInHtml();
  return true;
}

void RQ_LotteryAlert::onExit() {
  ModalLayer::onExit();
  setKeypadEnabled(false);
}

// The rules.

RQ_LotteryRule* RQ_LotteryRule::start() { return startUnlessOther<RQ_LotteryRule>(kTag, kZ); }

void RQ_LotteryRule::stop() {
  if (RQ_LotteryRule* open = kit::findOnScene<RQ_LotteryRule>(kTag)) open->removeSelf();
}

bool RQ_LotteryRule::init() {
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  // Raised only after the layout has loaded, so an init that fails leaves the flag as it was.
  manager()->rulesOpen = true;
  kit::onTap(root(), this, &RQ_LotteryRule::touchBgEvent, kit::Click::Silent);
  for (const char* heading : {"Label_1", "Label_1_0"}) {
    if (engine::Widget* label = widget(heading)) label->setColor(kHeadingTint);
  }
  if (engine::Widget* first = widget("Label_2")) {
    kit::setText(first, lotteryHelpText[0]);
    first->setScale(kFirstTextScale);
  }
  setText("Label_2_0", lotteryHelpText[1]);
  return true;
}

void RQ_LotteryRule::onExit() {
  ModalLayer::onExit();
  setKeypadEnabled(false);
  // However the rules go, also with their scene, the window may open them again.
  manager()->rulesOpen = false;
}

// The flag drops before close(), so the window may open the rules again whatever close() still has
// to do; onExit drops it a second time, which changes nothing.
void RQ_LotteryRule::removeSelf() {
  manager()->rulesOpen = false;
  close();
}

// The tap on the background is registered as silent, while the back key plays the click itself
// before it goes the same way.
void RQ_LotteryRule::onBack() {
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  removeSelf();
}

// The edges count as inside: (893, 587) is in the panel, (894, 300) is not.
bool RQ_LotteryRule::isTouchInside(engine::Vec2 location) {
  return location.x >= kRulesPanel.origin.x && location.x <= kRulesPanel.origin.x + kRulesPanel.size.width &&
         location.y >= kRulesPanel.origin.y && location.y <= kRulesPanel.origin.y + kRulesPanel.size.height;
}

// The reward record.

RQ_RewardRecord* RQ_RewardRecord::start() { return startUnlessOther<RQ_RewardRecord>(kTag, kZ); }

void RQ_RewardRecord::stop() {
  if (RQ_RewardRecord* open = kit::findOnScene<RQ_RewardRecord>(kTag)) open->closeCallback();
}

bool RQ_RewardRecord::init() {
  // The sheets are loaded before the layout, so that their frames are cached by the time the
  // layout and the rows are built.
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* sheet : {"zjh_comm/zjh_comm.plist", "zjh_comm/game_vip.plist", "zjh_comm/dialog_bg.plist"})
    frames->addSpriteFramesWithFile(sheet);
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  root()->setTouchEnabled(true);
  onTap(widget("bg"), "close", &RQ_RewardRecord::touchCloseEvent);
  initList(0);
  return true;
}

// Clones the "mode" widget once for each record and fills the clone. The flag is raised before the
// widgets are looked up, so it stands even if the list or the pattern is not found and no row
// appears. The float is there for the signature and is not read.
void RQ_RewardRecord::initList(float) {
  RQ_LotteryDataManager* lottery = manager();
  lottery->recordOpen = true;
  engine::Widget* panel = widget("bg");
  auto* list = widget<engine::ListView>(panel, "ListView_11");
  engine::Widget* pattern = widget(panel, "mode");
  if (!list || !pattern) return;
  list->setClippingEnabled(true);
  // Emptied first, so that a second call rebuilds the list instead of appending to it.
  list->removeAllItems();
  for (std::size_t i = 0; i < lottery->rewardRecords.size(); ++i) {
    const LotteryPlayerInfo& record = lottery->rewardRecords[i];
    engine::Widget* row = pattern->clone();
    // Set on the clone explicitly, so the pattern itself may stay hidden in the layout.
    row->setVisible(true);
    kit::setText(row, "time", record.time);
    putNetAvatar(widget(row, "avator"), record.uid, record.avatar, record.sex, kAvatarSize, {0, 0});
    ranks::showVipBadge(widget(widget(row, "kuang"), "vip"), record.vipLevel);
    kit::setText(row, "name", record.name);
    kit::setMoney(row, "amount", record.money);
    // The index equals the number of rows already in the list, so the row lands at the end and the
    // order of the records is kept.
    list->insertCustomItem(row, i);
  }
}

// Covers the way out that closeCallback does not see: a record that goes down with its scene.
void RQ_RewardRecord::onExit() {
  ModalLayer::onExit();
  setKeypadEnabled(false);
  manager()->recordOpen = false;
}

void RQ_RewardRecord::closeCallback() {
  manager()->recordOpen = false;
  close();
}
