/*
 * Builds the rank hall's scene and fills its list from the rank reply. init loads the layout, puts
 * a hidden spinner in the list and ends with showRank, which shows the spinner and either uses a
 * reply that is already parsed or asks for one and polls until it is final. The poll then hides
 * the spinner and has the rows cloned from a template widget. A tapped row writes the card source
 * into the shared model and opens the player card, which reads it from there.
 */
#include "services/ranks/RQ_RankHall.h"

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetLayer.h"
#include "services/ranks/RQ_PlayerInfoLayer.h"
#include "services/ranks/RankRows.h"

namespace {

constexpr const char* kSheets[] = {"Common/game_bn.plist", "Common/game_vip.plist"};
constexpr const char* kSpinner = "Common/Loading/status1.png";
constexpr const char* kSpinnerIcon = "Common/Loading/icon.png";
constexpr int kWidgetLevel = 50;
constexpr engine::Size kListSize{325, 370};
constexpr engine::Vec2 kListAt{7, 8};
constexpr float kListMargin = 5;
constexpr float kTurnSeconds = 1;
constexpr int kFirstNumberedRank = 4;
constexpr float kAvatarSize = 65;
constexpr const char* kFirstBoard = "r1_list";

constexpr ranks::PlayerRow kRow{"head_img", "vip", "name", "gold_num", kAvatarSize, "amount"};

}  // namespace

RQ_RankHall* RQ_RankHall::create() { return engine::createWith<RQ_RankHall>(); }

engine::Scene* RQ_RankHall::scene() {
  engine::Scene* scene = engine::Scene::create();
  // When the hall can't be built the caller still gets a scene, only an empty one.
  if (RQ_RankHall* hall = create()) scene->addChild(hall);
  return scene;
}

bool RQ_RankHall::init() {
  if (!Layer::init()) return false;
  board_ = 0;
  for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  root_ = engine::LayoutReader::widgetFromFile(kLayout);
  if (!root_) return false;
  right_ = kit::widget(root_, "right_root");
  // This widget is the template that fillGoldBoard clones, so it stays out of sight itself.
  if (engine::Widget* item = kit::widget(right_, "item")) item->setVisible(false);
  engine::WidgetLayer* widgets = engine::WidgetLayer::create(kWidgetLevel, true, false);
  widgets->addWidget(root_);
  addChild(widgets);
  list_ = kit::widget<engine::ListView>(right_, "yinli_list");
  if (list_) {
    list_->setContentSize(kListSize);
    list_->setPosition(kListAt);
    list_->setTouchEnabled(true);
    busy_ = engine::Sprite::create(kSpinner);
    if (busy_) {
      busy_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360)));
      if (engine::Sprite* icon = engine::Sprite::create(kSpinnerIcon)) {
        const engine::Size ring = busy_->getContentSize();
        icon->setPosition(ring.width / 2, ring.height / 2);
        // As a child of the ring the icon turns with it; centred, it spins in place.
        busy_->addChild(icon);
      }
      busy_->setVisible(false);
      busy_->setPosition(kListSize.width / 2, kListSize.height / 2);
      // Keep the spinner out of the list's items: fillGoldBoard takes an existing item as the sign
      // that the board is built.
      list_->addNode(busy_, 10);
    }
    list_->setItemsMargin(kListMargin);
  }
  // Comes last because it needs list_, busy_ and right_; with a reply already parsed, the rows can
  // be filled before init returns.
  showRank(0);
  return true;
}

void RQ_RankHall::onEnter() {
  Layer::onEnter();
  // root_ needs no null check in the methods from here on, since init fails without it.
  root_->setTouchEnabled(true);
}

void RQ_RankHall::onExit() {
  root_->setTouchEnabled(false);
  Layer::onExit();
}

void RQ_RankHall::setEnabled(bool enabled) {
  root_->setEnabled(enabled);
  root_->setVisible(enabled);
  root_->setTouchEnabled(enabled);
}

void RQ_RankHall::showRank(int board) {
  board_ = board;
  addLoading();
  delayExecute(0);
}

void RQ_RankHall::addLoading() {
  if (busy_) busy_->setVisible(true);
}

void RQ_RankHall::removeLoading() {
  if (busy_) busy_->setVisible(false);
}

void RQ_RankHall::delayExecute(float) {
  // A parsed reply whose gold board is empty doesn't count as ready, so it is asked for again.
  if (ranks::rankReplyParsed() && ranks::board(kFirstBoard).size() > 0) {
    listenRankServer(0);
    return;
  }
  ranks::askForRanks();
  // Scheduled with no interval, so the slot is looked at once a frame until listenRankServer
  // unschedules itself.
  schedule(&RQ_RankHall::listenRankServer);
}

void RQ_RankHall::listenRankServer(float) {
  if (ranks::checkRankSlot() != ranks::RankSlot::Final) return;
  unschedule(&RQ_RankHall::listenRankServer);
  removeLoading();
  initRankCnt(board_);
}

void RQ_RankHall::initRankCnt(int board) {
  if (!list_) return;
  list_->setClippingEnabled(true);
  list_->jumpToTop();
  // Only board 0 has rows to build; for another number the tip is hidden and the list keeps what
  // it holds.
  if (board == 0) {
    fillGoldBoard();
  } else if (engine::Widget* tip = kit::widget(right_, "tip")) {
    tip->setVisible(false);
  }
}

void RQ_RankHall::fillGoldBoard() {
  // Showing the board a second time adds no duplicate rows, but it doesn't bring in a newer reply
  // either.
  if (!list_->getItems().empty()) return;
  engine::Widget* model = kit::widget(right_, "item");
  if (!model) return;
  const engine::JsonView entries = ranks::board(kFirstBoard);
  if (engine::Widget* tip = kit::widget(right_, "tip")) tip->setVisible(entries.size() == 0);
  for (unsigned i = 0; i < entries.size(); ++i) {
    const int rank = static_cast<int>(i) + 1;
    engine::Widget* row = model->clone();
    // The clone comes from the hidden template, so it has to be made visible.
    row->setVisible(true);
    engine::Widget* medal = kit::widget(row, "ranknum");
    engine::Widget* number = kit::widget(row, "BitmapLabel_14");
    // Ranks 1 to 3 show the medal and hide the number: rank 2 loads zjh_gongyong_no2.png, while
    // rank 4 shows the text "4".
    const bool medalShown = rank < kFirstNumberedRank;
    if (medal) medal->setVisible(medalShown);
    if (number) number->setVisible(!medalShown);
    if (medalShown) {
      if (auto* picture = dynamic_cast<engine::ImageView*>(medal)) {
        picture->loadTexture("Rank/rank_hall/zjh_gongyong_no" + std::to_string(rank) + ".png");
      }
    } else {
      kit::setText(number, std::to_string(rank));
    }
    // Rows run in rank order, but an entry is found by its place in the reply. The tags below
    // carry that place, not the rank, because touchRowEvent passes it on to pick the entry.
    const int index = ranks::entryIndexForRank(entries, rank);
    engine::Widget* frame = kit::widget(row, "head_kuang");
    if (frame) {
      frame->setTag(index);
      frame->setTouchEnabled(false);
    }
    ranks::fillPlayerRow(row, entries[index], kRow);
    row->setTag(index);
    // Silent because touchRowEvent plays the click itself; otherwise it would sound twice.
    kit::onTap(row, this, &RQ_RankHall::touchRowEvent, kit::Click::Silent);
    list_->pushBackCustomItem(row);
  }
}

void RQ_RankHall::touchRowEvent(engine::Widget* row) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // List kinds are one above board numbers, so board 0 is kind 1. Both model fields must be set
  // before startSettings, as the card reads them while it is being built.
  model->playerCardList = board_ + 1;
  model->playerCardIndex = ranks::playerCardIndex(ranks::board(kFirstBoard), row->getTag(), model->uid);
  kit::playClick();
  RQ_PlayerInfoLayer::startSettings();
}
