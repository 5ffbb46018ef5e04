// The wealth ranking at the hall's left edge: a narrow strip of avatars that opens into a wide list with rank,
// name and gold. Rows come from the rank reply already in its slot: five at once, up to ten three seconds later.

#include <utility>

#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "engine/action/Composite.h"
#include "engine/action/Looks.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallRules.h"
#include "hall/lobby/HallWindows.h"

namespace lobby {
namespace {

constexpr int kFirstBatch = 5;
constexpr int kMostRows = 10;
constexpr int kNarrowButtonTag = 100;
constexpr int kWideButtonTag = 101;
constexpr int kMedalRanks = 3;
// The wide strip and the narrow one, which the layout holds both of.
constexpr const char* kRankStrips[] = {"rankView", "rankView_1"};
constexpr const char* kAccountSwitchChannels[] = {"LETV_CHANNEL", "FENIR_CHANNEL_LETV", "WOTAK_CHANNEL_LETV"};

engine::JsonView rankEntries() {
  return engine::JsonView(hallLink().slotReply(Request::RankList))["data"]["caifu_list"];
}

}  // namespace

// The account switch and the rank strip, read while the hall is held when the rank reply is already in: the strip
// is then only built from it. Waiting for it starts with the show (`finishRankView`).
void HallBase::buildRankAhead() {
  if (!variant_.fullFrame) return;
  if (onChannel(kAccountSwitchChannels) && model_->letvAccountOpen == 1) {
    engine::Widget* account = find(mainPage_, "account_view");
    if (account) account->setVisible(true);
    bind(account, &HallBase::touchChangeAccountEvent);
  }
  if (model_->rankOpen == 0) {
    if (engine::Widget* rank = find(mainPage_, "rankView")) {
      rank->setVisible(false);
      rank->removeFromParent();
    }
    return;
  }
  if (!model_->rankListReady) return;
  rankReplyAhead_ = hallLink().slotReply(Request::RankList);
  initRankList(true);
}

// A strip built ahead is built again should another rank reply have come meanwhile, as the shown hall takes one.
void HallBase::finishRankView() {
  if (model_->rankOpen == 0) return;
  if (!rankListBuilt_) {
    initRankView();
  } else if (hallLink().slotReply(Request::RankList) != rankReplyAhead_) {
    // The rows built ahead are of the reply before, which an empty list would otherwise leave standing.
    for (const char* strip : kRankStrips) {
      if (auto* list = dynamic_cast<engine::ListView*>(find(find(mainPage_, strip), "listview")))
        list->removeAllItems();
    }
    unschedule(&HallBase::delayAddShortRank);
    initRankList();
  }
  rankReplyAhead_ = Json::Value();
}

void HallBase::initRankView() {
  if (!model_->rankListReady) {
    engine::Widget* narrow = find(mainPage_, "rankView_1");
    if (engine::Widget* state = find(narrow, "loading_state")) {
      state->setVisible(true);
      state->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 360)));
    }
    create_loading();
    model_->rankListReady = true;
  }
  initRankList();
}

void HallBase::create_loading() {
  engine::Widget* narrow = find(mainPage_, "rankView_1");
  if (!narrow) return;
  for (const char* name : {"noTip", "loading_icon", "loading_state"}) {
    if (engine::Widget* widget = engine::findWidgetByName(narrow, name)) widget->setVisible(false);
  }
  if (auto* tip = dynamic_cast<engine::Text*>(engine::findWidgetByName(narrow, "loading_tip"))) {
    tip->setVisible(true);
    tip->setTextColor({255, 231, 187, 255});
  }
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("zjh_comm/loading/zjh_dh_loding.ExportJson",
                                                                  {"zjh_comm/loading/zjh_dh_loding_P.plist"});
  rankLoading_ = engine::Node::create();
  engine::Widget* icon = engine::findWidgetByName(narrow, "loading_icon");
  engine::Vec2 at = icon ? icon->getPosition() : engine::Vec2{};
  rankLoading_->setPosition(at.x - 10, at.y - 23);
  rankLoading_->setScale(0.5f);
  if (engine::Armature* spinner = engine::Armature::create("zjh_dh_loding")) {
    spinner->getAnimation()->play("loding");
    rankLoading_->addChild(spinner);
  }
  narrow->addNode(rankLoading_);
}

void HallBase::delete_loading() {
  engine::Widget* narrow = find(mainPage_, "rankView_1");
  for (const char* name : {"noTip", "loading_state", "loading_tip"}) {
    if (engine::Widget* widget = narrow ? engine::findWidgetByName(narrow, name) : nullptr) widget->setVisible(false);
  }
  engine::Widget* wide = find(mainPage_, "rankView");
  if (engine::Widget* icon = wide ? engine::findWidgetByName(wide, "loading_icon") : nullptr) icon->setVisible(false);
  if (!rankLoading_) return;
  rankLoading_->setVisible(false);
  rankLoading_->removeAllChildren();
  if (auto* holder = dynamic_cast<engine::Widget*>(rankLoading_->getParent())) {
    holder->removeNode(rankLoading_);
  } else {
    rankLoading_->removeFromParent();
  }
  rankLoading_ = nullptr;
}

void HallBase::initRankList(bool rowsLater) {
  rankListBuilt_ = true;
  model_->rankListReady = true;
  engine::Widget* wide = find(mainPage_, "rankView");
  engine::Widget* narrow = find(mainPage_, "rankView_1");
  showRankList(false);
  if (engine::Widget* button = bind(find(wide, "right_btn"), &HallBase::touchOpenRankEvent))
    button->setTag(kWideButtonTag);
  if (engine::Widget* button = bind(find(narrow, "right_btn"), &HallBase::touchOpenRankEvent)) {
    button->setTag(kNarrowButtonTag);
  }
  delete_loading();
  for (engine::Widget* strip : {wide, narrow}) {
    if (auto* list = dynamic_cast<engine::ListView*>(find(strip, "listview"))) {
      list->setVisible(true);
      list->setClippingEnabled(true);
    }
  }
  engine::JsonView entries = rankEntries();
  if (entries.size() == 0) {
    for (engine::Widget* strip : {wide, narrow}) {
      if (engine::Widget* tip = find(strip, "noTip")) tip->setVisible(true);
    }
    return;
  }
  for (engine::Widget* strip : {wide, narrow}) {
    if (auto* list = dynamic_cast<engine::ListView*>(find(strip, "listview"))) list->removeAllItems();
  }
  unschedule(&HallBase::addNextRankRow);
  rankRowsShown_ = std::min<int>(static_cast<int>(entries.size()), kFirstBatch);
  if (static_cast<int>(entries.size()) > kFirstBatch) scheduleOnce(&HallBase::delayAddShortRank, 3);
  if (!rowsLater) {
    addRankRows(1, rankRowsShown_);
    return;
  }
  // The first rows come as the later ones do, a strip's row a call (`setUpSomeAhead`).
  rankRowsWanted_ = std::exchange(rankRowsShown_, 0);
  laterRankStrip_ = 0;
}

void HallBase::delayAddShortRank(float) {
  delete_loading();
  for (const char* strip : kRankStrips) {
    if (auto* list = dynamic_cast<engine::ListView*>(find(find(mainPage_, strip), "listview"))) {
      list->setClippingEnabled(true);
    }
  }
  engine::JsonView entries = rankEntries();
  if (entries.size() == 0) {
    if (engine::Widget* tip = find(find(mainPage_, "rankView"), "noTip")) tip->setVisible(true);
    return;
  }
  rankRowsWanted_ = std::min<int>(static_cast<int>(entries.size()), kMostRows);
  laterRankStrip_ = 0;
  // The later rows come one a frame (`addNextRankRow`): each draws its avatar into a texture.
  schedule(&HallBase::addNextRankRow);
}

void HallBase::addNextRankRow(float) {
  if (rankRowsShown_ >= rankRowsWanted_) {
    unschedule(&HallBase::addNextRankRow);
    return;
  }
  // A strip a frame: a row draws its avatar into a texture, and the two strips' rows together were over the frame's
  // share. The rank counts as shown once both strips have it.
  const int rank = rankRowsShown_ + 1;
  addRankRows(rank, rank, laterRankStrip_);
  laterRankStrip_ = 1 - laterRankStrip_;
  if (laterRankStrip_ == 0) rankRowsShown_ = rank;
}

// One row per rank in both lists, cloned from each list's template.
void HallBase::addRankRows(int from, int to, std::optional<int> onlyStrip) {
  engine::JsonView entries = rankEntries();
  engine::Widget* strips[2] = {find(mainPage_, "rankView"), find(mainPage_, "rankView_1")};
  for (int rank = from; rank <= to; ++rank) {
    const int index = rankEntryIndex(entries, rank);
    engine::JsonView entry = entries[index];
    for (int s = 0; s < 2; ++s) {
      if (onlyStrip && *onlyStrip != s) continue;
      auto* list = dynamic_cast<engine::ListView*>(find(strips[s], "listview"));
      // The strip's own template: the rows in the list carry its name too.
      auto* pattern = strips[s] ? dynamic_cast<engine::Widget*>(strips[s]->getChildByName("moban")) : nullptr;
      if (!list || !pattern) continue;
      engine::Widget* row = pattern->clone();
      row->setVisible(true);
      if (s == 0) {
        auto* medal = dynamic_cast<engine::ImageView*>(find(row, "rankIcon"));
        auto* number = dynamic_cast<engine::TextBMFont*>(find(row, "rankNo"));
        if (medal) {
          medal->setVisible(true);
          medal->loadTexture(rank <= kMedalRanks ? "nn_caifubang_rank_" + std::to_string(rank) + ".png"
                                                 : std::string("nn_caifubang_rank_other.png"),
                             engine::ImageSource::Frame);
        }
        if (number) {
          number->setVisible(rank > kMedalRanks);
          number->setString(std::to_string(rank));
          if (rank > kMedalRanks) engine::logf("排名----%s", number->getString().c_str());
        }
        if (auto* name = dynamic_cast<engine::Text*>(find(row, "userName"))) name->setString(entry["name"].asString());
        if (auto* gold = dynamic_cast<engine::TextBMFont*>(find(row, "gold_num"))) {
          gold->setString(moneyText(entry["amount"].asInt64()));
        }
      }
      if (engine::Widget* head = find(row, "head_img")) {
        Json::Value player = entry.value();
        engine::Node* avatar =
            newAvatar(entry["uid"].asInt(), model_->getRightAvatar(player), entry["sex"].asInt(), 80);
        avatar->setPosition(head->getContentSize().width / 2, head->getContentSize().height / 2);
        head->addNode(avatar);
      }
      row->setTag(index);
      bind(row, &HallBase::touchRankHeadBtnEvent);
      if (auto* vip = dynamic_cast<engine::ImageView*>(find(row, "viplevel"))) {
        const int level = entry["vlevel"].asInt();
        vip->setVisible(level >= 1);
        if (level >= 1) vip->loadTexture("0" + std::to_string(level) + ".png", engine::ImageSource::Frame);
        vip->setLocalZOrder(5);
      }
      list->pushBackCustomItem(row);
    }
  }
}

void HallBase::touchOpenRankEvent(engine::Widget* sender, TouchType type) {
  if (type != TouchType::Ended || !sender) return;
  playClick();
  if (sender->getTag() != kNarrowButtonTag) return foldRankList();
  if (rankOpen_) return;
  moveTo(rooms_, 0.25f, 398, 140, engine::Easing::BackInOut);
  rankOpen_ = true;
  scheduleOnce(&HallBase::delayOpenRank, 0.2f);
}

void HallBase::delayOpenRank(float) {
  showRankList(true);
  moveTo(find(mainPage_, "rankView"), 0.25f, 175, 347, engine::Easing::BackOut);
}

// One list shows in front and takes the touches; the other hides behind it.
void HallBase::showRankList(bool wide) {
  placeInFront(find(mainPage_, "rankView"), wide);
  placeInFront(find(mainPage_, "rankView_1"), !wide);
}

void HallBase::foldRankList() {
  if (!rankOpen_) return;
  rankOpen_ = false;
  moveTo(rooms_, 0.25f, 151, 140, engine::Easing::BackOut);
  moveTo(find(mainPage_, "rankView"), 0.25f, -192, 347, engine::Easing::BackOut);
  showRankList(false);
}

void HallBase::touchRankHeadBtnEvent(engine::Widget* sender, TouchType type) {
  if (type != TouchType::Ended || !sender) return;
  playClick();
  model_->playerCardList = 1;
  model_->playerCardIndex = sender->getTag();
  openWindow(HallWindow::PlayerInfo, this, sender->getTag());
}

}  // namespace lobby

namespace lobby {

void HallBase::listenRankServer(float) {
  const int status = hallLink().slotStatus(Request::RankList);
  if (status == kSlotWaiting) return;
  if (status == kSlotTransportFailed || status == kSlotNotJson) {
    hallLink().send(Request::RankList);
    return;
  }
  model_->rankListReady = true;
  initRankList();
  unschedule(&HallBase::listenRankServer);
}

// The rows of the wide list take the touches while it is open, those of the narrow one while it is folded.
void HallBase::disableRankItems() {
  auto rowsOf = [this](const char* strip) {
    auto* list = dynamic_cast<engine::ListView*>(find(find(mainPage_, strip), "listview"));
    return list ? list->getItems() : std::vector<engine::Widget*>{};
  };
  for (engine::Widget* row : rowsOf("rankView")) showWidget(row, rankOpen_);
  for (engine::Widget* row : rowsOf("rankView_1")) showWidget(row, !rankOpen_);
}

void HallBase::delayMoveBigRankList(float) {
  engine::Widget* wide = find(mainPage_, "rankView");
  if (!wide) return;
  wide->setVisible(false);
  wide->setPosition(-192, 347);
}

}  // namespace lobby
