/*
 * Draws the gold board as a small embedded list. When the model's rankListReady is set, init
 * builds the list at once; otherwise it asks for the ranks, shows a waiting animation with a text
 * and lets update poll each frame. On a final reply update clears the waiting nodes, sets the flag
 * and builds the list, so later instances skip the wait. A tapped avatar writes the card source
 * into the model and opens the player card.
 */
#include "services/ranks/RQ_WeekRank.h"

#include <cstdio>

#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyListView.h"
#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/ranks/RQ_PlayerInfoLayer.h"
#include "services/ranks/RankRows.h"

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kArmatureFile = "zjh_comm/loading/zjh_dh_loding.ExportJson";
constexpr const char* kArmature = "zjh_dh_loding";
constexpr const char* kMovement = "loding";
constexpr const char* kSeparator = "game_task/gognyong_fengexian1.png";
constexpr const char* kFrame = "Common/rank_head_kuang.png";
constexpr const char* kGoldIcon = "Common/gold_icon.png";
constexpr const char* kListEdge = "Common/list_tag.png";
constexpr const char* kMask = "day_login/qiandao_tubiao_yilingqu.png";
constexpr const char* kFirstBoard = "r1_list";
constexpr int kListWidth = 350, kListHeight = 330, kCellHeight = 100;
constexpr engine::Vec2 kListAt{215, 120};
constexpr engine::Vec2 kRankAt{46, 46};
constexpr engine::Vec2 kAvatarAt{125, 46};
constexpr float kAvatarSize = 90;
// The same kind that the rank hall's row taps give for board 0, as 0 + 1.
constexpr int kGoldBoardKind = 1;

engine::Label* label(const std::string& text, float size, engine::Color4B colour) {
  engine::Label* made = engine::Label::createWithSystemFont(text, kFont, size);
  made->setTextColor(colour);
  return made;
}

}  // namespace

RQ_WeekRank* RQ_WeekRank::create() { return engine::createWith<RQ_WeekRank>(); }

bool RQ_WeekRank::init() {
  if (!Layer::init()) return false;
  // Together with the zero anchor this makes the layer's position mean its lower left corner.
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0, 0});
  setContentSize(engine::Director::getInstance()->getWinSize());
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // The flag lives in the shared model, not in this layer, so it outlasts the instance that set
  // it.
  if (model->rankListReady) {
    buildList();
    return true;
  }
  ranks::askForRanks();
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
  if (engine::Armature* spinner = engine::Armature::create(kArmature)) {
    spinner->getAnimation()->play(kMovement);
    spinner->setPosition(130, 262);
    spinner->setScale(0.7f);
    addChild(spinner, 0, kLoadingTag);
  }
  engine::Label* waiting = label("正在加载数据~", 25, {255, 231, 187, 255});
  waiting->setPosition(250, 262);
  addChild(waiting, 0, kLoadingTextTag);
  scheduleUpdate();
  return true;
}

void RQ_WeekRank::update(float) {
  if (ranks::checkRankSlot() != ranks::RankSlot::Final) return;
  // Must come before buildList, which adds its nodes to this same layer; the other way round the
  // new list would be removed with the spinner and the waiting text.
  removeAllChildren(true);
  RQ_ZJHModel::getInstance()->rankListReady = true;
  buildList();
  // Without this the next frame would find the slot still final and build the list again.
  unscheduleUpdate();
}

void RQ_WeekRank::buildList() {
  const engine::JsonView entries = ranks::board(kFirstBoard);
  // An empty board gets a text in place of the list, and no list view is made.
  if (entries.size() == 0) {
    engine::Label* none = label("暂无数据~", 25, {255, 255, 255, 255});
    none->setPosition(210, 300);
    addChild(none);
    return;
  }
  MyListView* list = MyListView::create();
  list->initView(kListWidth, kListHeight, kListWidth, kCellHeight, static_cast<int>(entries.size()), 1,
                 MyListView::kVertical, 30, kListEdge);
  list->setAnchorPoint({0.5f, 0});
  list->setPosition(kListAt);
  for (unsigned i = 0; i < entries.size(); ++i) {
    const int rank = static_cast<int>(i) + 1;
    // Cells run in rank order while entries are addressed by their place in the reply, so the two
    // numbers must not be mixed: rank is for display, index for data.
    const int index = ranks::entryIndexForRank(entries, rank);
    const engine::JsonView entry = entries[index];
    engine::Node* cell = list->getItem(static_cast<int>(i));
    if (engine::Sprite* line = engine::Sprite::create(kSeparator)) {
      line->setPosition(kListWidth / 2.0f, 0);
      // Stretches the line to 300 units whatever the picture's width: 600 wide gives 0.5. The
      // check keeps a picture of zero width from dividing by zero.
      if (line->getContentSize().width > 0) line->setScaleX(300 / line->getContentSize().width);
      cell->addChild(line);
    }
    if (rank <= 3) {
      char picture[32];
      // Rank 2 gives "Rank/rank_02.png", 16 characters and the terminator, which fits the buffer.
      std::snprintf(picture, sizeof picture, "Rank/rank_%02d.png", rank);
      if (engine::Sprite* medal = engine::Sprite::create(picture)) {
        medal->setScale(0.8f);
        medal->setPosition(kRankAt);
        cell->addChild(medal);
      }
    } else {
      engine::Label* number = label(std::to_string(rank), 37, {237, 253, 87, 255});
      number->setPosition(kRankAt);
      cell->addChild(number);
    }
    if (RQ_NetAvatar* avatar = RQ_NetAvatar::create()) {
      avatar->setAvatarByName(entry["uid"].asInt(), entry["avatar"].asString(), entry["sex"].asInt(), kAvatarSize);
      avatar->setScale(0.8f);
      avatar->setPosition(kAvatarAt);
      cell->addChild(avatar);
    }
    if (engine::Sprite* frame = engine::Sprite::create(kFrame)) {
      frame->setScale(1.3f);
      frame->setPosition(kAvatarAt);
      cell->addChild(frame);
      const int vip = entry["vlevel"].asInt();
      // Levels below 1 get no badge; level 3 takes NewVip/level/03.png.
      if (vip >= 1) {
        if (engine::Sprite* badge = engine::Sprite::create("NewVip/level/0" + std::to_string(vip) + ".png")) {
          badge->setScale(0.45f);
          // It hangs from the frame's upper left corner, inside the cell, clear of the row above.
          badge->setAnchorPoint({0, 1});
          const engine::Size box = frame->getContentSize();
          // The badge is a child of the cell, not of the scaled frame, so the frame's factor of
          // 1.3 is worked in by hand. For an 80 by 80 frame half the drawn side is 52, which puts
          // the corner at 125 - 52 = 73 and 46 + 52 = 98, just under the cell height of 100.
          badge->setPosition(kAvatarAt.x - box.width * 1.3f / 2, kAvatarAt.y + box.height * 1.3f / 2);
          cell->addChild(badge);
        }
      }
      // The button covers the frame as drawn, so its size takes the same 1.3; change the two
      // together. Without a frame picture the cell has no button and can't be tapped.
      MyButton* tap = MyButton::create({frame->getContentSize().width * 1.3f, frame->getContentSize().height * 1.3f});
      tap->setPosition(kAvatarAt);
      // touchHeadEvent works with an entry index, so the tag holds that and not the rank.
      tap->setTag(index);
      tap->setClickTernent(false);
      tap->setSelector(this, &RQ_WeekRank::touchHeadEvent);
      cell->addChild(tap);
    }
    engine::Label* name = label(entry["name"].asString(), 23, {255, 255, 255, 255});
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(175, 66);
    cell->addChild(name);
    float goldX = 175;
    if (engine::Sprite* coin = engine::Sprite::create(kGoldIcon)) {
      coin->setScale(0.5f);
      coin->setAnchorPoint({0, 0.5f});
      coin->setPosition(goldX, 26);
      cell->addChild(coin);
      // The amount starts 4 units after the half-size coin: a 40 wide coin gives 175 + 20 + 4 =
      // 199. Without the coin picture it starts at 175.
      goldX += coin->getContentSize().width * 0.5f + 4;
    }
    engine::Label* gold = label(ranks::moneyText(entry["amount"].asInt64()), 22, {123, 255, 0, 255});
    gold->setAnchorPoint({0, 0.5f});
    gold->setPosition(goldX, 26);
    cell->addChild(gold);
  }
  addChild(list);
}

void RQ_WeekRank::touchHeadEvent(int entryIndex) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // While the world chat is open a tap changes nothing in the model and opens no card.
  if (model->worldChatOpen) return;
  model->playerCardList = kGoldBoardKind;
  model->playerCardIndex = ranks::playerCardIndex(ranks::board(kFirstBoard), entryIndex, model->uid);
  RQ_PlayerInfoLayer::startSettings();
}

engine::Sprite* RQ_WeekRank::maskedSprite(engine::Sprite* sprite) {
  return RQ_NetAvatar::getCornerTexture(sprite, kMask);
}
