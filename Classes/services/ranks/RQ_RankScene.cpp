/*
 * Runs the rank window with its gold and profit boards. init builds the window, puts up the
 * loading animation and, after a short delay, delayExecute either uses a parsed reply or asks for
 * one and polls with listenRankServer. Once the reply is final the gold board opens; the tabs then
 * switch boards through initRankTitle for the pictures and initRankCnt for the lists, which fills
 * a list when it is first needed. board_ and current_ hold the board and list in use, and row taps
 * build the player card's source from board_.
 */
#include "services/ranks/RQ_RankScene.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/Screens.h"
#include "core/model/ChargeEvents.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "services/ranks/FastEntry.h"
#include "services/ranks/RQ_PlayerInfoLayer.h"
#include "services/ranks/RankRows.h"
#include "services/social/Backdrop.h"

namespace {

using ranks::kGoldBoard;
using ranks::kProfitBoard;
using ranks::kRechargeBoard;

constexpr const char* kSheets[] = {"zjh_comm/niuniu_common.plist", "zjh_comm/game_vip.plist"};
constexpr float kFirstLook = 0.2f;
constexpr int kChargeDone = 0;
constexpr float kAvatarSize = 76;
constexpr const char* kGoldList = "caifu_list";
// The reply's member is spelled yingli_list but the layout's list widget yinli_list, so the two
// strings can't be merged.
constexpr const char* kProfitList = "yingli_list";

constexpr ranks::PlayerRow kRow{"head_img", "vip", "userName", "gold_num", kAvatarSize, "amount"};

// The tab pictures for one state of the window: the name ending in 1 belongs to the board shown,
// the one ending in 0 to the other.
struct Titles {
  const char* gold;
  const char* profit;
};
constexpr Titles kGoldTitles{"zjh_rank/zjh_phb_wenzi_cfb1.png", "zjh_rank/zjh_phb_wenzi_ylb0.png"};
constexpr Titles kProfitTitles{"zjh_rank/zjh_phb_wenzi_cfb0.png", "zjh_rank/zjh_phb_wenzi_ylb1.png"};

/// Ranks 1 to 3 wear a medal; the others a plate with their number, smaller from 10 on.

}  // namespace

RQ_RankScene* RQ_RankScene::create() { return engine::createWith<RQ_RankScene>(); }

engine::Scene* RQ_RankScene::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (RQ_RankScene* window = create()) scene->addChild(window);
  return scene;
}

bool RQ_RankScene::init() {
  for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  social::dimBackdrop(root(), kit::kBackdropOpacity);
  root()->setTouchEnabled(true);
  panel_ = widget("bgView");
  // Silent because touchCloseEvent plays the click itself.
  onTap(panel_, "close", &RQ_RankScene::touchCloseEvent, kit::Click::Silent);
  onTap(panel_, "jinbi_btn", &RQ_RankScene::touchJinBiBangBtnEvent);
  onTap(panel_, "yingli_btn", &RQ_RankScene::touchYingLiBangBtnEvent);
  popIn(panel_);
  initRankTitle(kGoldBoard);
  Loading::startLoading1AndBg("", false);
  scheduleOnce(&RQ_RankScene::delayExecute, kFirstLook);
  RQ_ZJHModel::getInstance()->setSelector(engine::Callback<void(int)>());
  return true;
}

void RQ_RankScene::onExit() {
  setKeypadEnabled(false);
  services::ServicePopUp::onExit();
}

void RQ_RankScene::initRankTitle(int board) {
  board_ = board;
  const Titles* titles = board == kGoldBoard ? &kGoldTitles : board == kProfitBoard ? &kProfitTitles : nullptr;
  // A board without title pictures still becomes board_, but the tabs keep their look.
  if (!titles) return;
  kit::setPicture(widget(panel_, "jinbi_btn"), titles->gold);
  kit::setPicture(widget(panel_, "yingli_btn"), titles->profit);
}

void RQ_RankScene::delayExecute(float) {
  // No board counts as shown while the reply is awaited, so neither tab handler returns early. A
  // tab tapped during the wait does switch lists, yet the reply's arrival brings the gold board
  // back.
  board_ = -1;
  if (ranks::rankReplyParsed() && ranks::board(kGoldList).size() > 0) {
    initRankTitle(kGoldBoard);
    initRankCnt(kGoldBoard);
    // Called directly to take the loading animation down. It shows the gold board again, which
    // adds no rows because fillBoard leaves a filled list alone.
    listenRankServer(0);
    return;
  }
  ranks::askForRanks();
  schedule(&RQ_RankScene::listenRankServer);
}

void RQ_RankScene::listenRankServer(float) {
  if (ranks::checkRankSlot() != ranks::RankSlot::Final) return;
  Loading::stopLoading1();
  initRankTitle(kGoldBoard);
  initRankCnt(kGoldBoard);
  // Ends the polling; if it went on, the window would jump back to the top of the gold board on
  // every frame.
  unschedule(&RQ_RankScene::listenRankServer);
}

void RQ_RankScene::initRankCnt(int board) {
  board_ = board;
  auto* gold = widget<engine::ListView>(panel_, "caifu_list");
  auto* profit = widget<engine::ListView>(panel_, "yinli_list");
  // The hidden list also loses its touches and drops below the shown one, so the two can share the
  // same place.
  auto show = [](engine::ListView* list, bool shown) {
    if (!list) return;
    list->setLocalZOrder(shown ? 1 : 0);
    list->setTouchEnabled(shown);
    list->setVisible(shown);
  };
  if (board == kGoldBoard) {
    current_ = gold;
    show(gold, true);
    show(profit, false);
  } else if (board == kProfitBoard) {
    current_ = profit;
    show(profit, true);
    show(gold, false);
  }
  // Still null when no known board has been shown yet or the layout lacks the list. A board that
  // is neither gold nor profit keeps the earlier list and only scrolls it to the top.
  if (!current_) return;
  current_->setClippingEnabled(true);
  current_->jumpToTop();
  if (board == kGoldBoard) initJinBiRank();
  if (board == kProfitBoard) initYinLiRank();
}

void RQ_RankScene::initJinBiRank() { fillBoard(kGoldList); }
void RQ_RankScene::initYinLiRank() { fillBoard(kProfitList); }

// Fills current_, not a list of its own choosing, so initRankCnt must have pointed current_ at the
// list that belongs to this member.
void RQ_RankScene::fillBoard(const char* member) {
  if (!ranks::rankReplyParsed() || !current_) return;
  const engine::JsonView entries = ranks::board(member);
  engine::Widget* tip = widget(panel_, "tip");
  // Both boards share this one tip, so it is set before the check for a filled list; otherwise
  // going from an empty board to a filled one would leave it showing.
  if (tip) tip->setVisible(entries.size() == 0);
  if (entries.size() == 0) return;
  // Each list is filled once per window.
  if (!current_->getItems().empty()) return;
  engine::Widget* model = widget(panel_, "moban");
  if (!model) return;
  for (unsigned i = 0; i < entries.size(); ++i) {
    const int rank = static_cast<int>(i) + 1;
    engine::Widget* row = model->clone();
    row->setVisible(true);
    ranks::markRank(row, rank);
    const int index = ranks::entryIndexForRank(entries, rank);
    const engine::JsonView entry = entries[index];
    if (engine::Widget* signature = kit::widget(row, "des")) {
      signature->setVisible(true);
      kit::setText(signature, entry["ps"].asString());
    }
    ranks::fillPlayerRow(row, entry, kRow);
    // The tag is the entry's place in the reply, which touchHeadKuangEvent needs; the rank would
    // not do.
    row->setTag(index);
    kit::onTap(row, this, &RQ_RankScene::touchHeadKuangEvent);
    current_->insertCustomItem(row, i);
  }
}

void RQ_RankScene::touchJinBiBangBtnEvent() {
  // A tap on the board already shown is ignored, so the player keeps the scroll position.
  if (board_ == kGoldBoard) return;
  initRankTitle(kGoldBoard);
  initRankCnt(kGoldBoard);
}

void RQ_RankScene::touchYingLiBangBtnEvent() {
  if (board_ == kProfitBoard) return;
  initRankTitle(kProfitBoard);
  initRankCnt(kProfitBoard);
}

void RQ_RankScene::touchChongZhiBangBtnEvent() {
  if (board_ == kRechargeBoard) return;
  kit::playClick();
  initRankCnt(kRechargeBoard);
}

void RQ_RankScene::touchHeadKuangEvent(engine::Widget* row) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // List kinds are one above board ids. The card reads both fields in its init, so they are
  // written before startSettings.
  model->playerCardList = board_ + 1;
  model->playerCardIndex = ranks::playerCardIndex(ranks::boardOfListKind(board_ + 1), row->getTag(), model->uid);
  RQ_PlayerInfoLayer::startSettings();
}

void RQ_RankScene::touchCloseEvent() {
  kit::playClick();
  // The window goes through the back key's path once the panel has shrunk, so button and key share
  // onBack's clean-up.
  shrinkThen<RQ_RankScene>(panel_, &RQ_RankScene::keyBackClicked);
}

void RQ_RankScene::onBack() {
  ranks::askForRanks();
  // The player may leave before the reply has come; without this the loading animation would
  // outlive the window.
  Loading::stopLoading1();
  close();
}

void RQ_RankScene::touchRQ_FastBuyEvent() {
  kit::playClick();
  core::screens().offerCharge(kChargeRankQuickBuy, {this, &RQ_RankScene::czCallBack});
}

void RQ_RankScene::czCallBack(int result) {
  // Only the result 0 makes the model check for added money; any other result changes nothing
  // here.
  if (result == kChargeDone) RQ_ZJHModel::getInstance()->checkAddMoney();
}

void RQ_RankScene::fastEnterGame(int kind) { ranks::fastEnterGame(kind); }
