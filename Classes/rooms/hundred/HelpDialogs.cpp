/*
 * Builds two help dialogs: a scrolling page of rules and a layout that closes when tapped. The
 * rules page stacks its titles and texts on one sprite, measures them, and hands the total height
 * to a list that scrolls them. Both dialogs can also be closed from outside through a function
 * that looks them up on the scene by tag.
 */
#include "rooms/hundred/HelpDialogs.h"

#include <algorithm>

#include "RQ_MyGUI/MyListView.h"
#include "core/sound/RQ_Sound.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace hundred {
namespace {

using engine::Widget;

constexpr const char* kFont = "Thonburi";
constexpr float kTitleSize = 28;
constexpr float kTextSize = 24;
constexpr float kTextWidth = 820;
constexpr float kTitleX = 20;
constexpr float kTitleToText = 10;
constexpr float kSectionGap = 31;
constexpr int kListWidth = 940;
constexpr int kListHeight = 420;
constexpr int kListLevel = 60;
constexpr int kListZ = 11;
constexpr int kRootTag = 100;
constexpr uint8_t kShade = 191;

struct Section {
  const char* title;
  const char* text;
};

// Shown in this order. The list height is measured from the labels, so a section can be added or
// lengthened without touching the layout code.
constexpr Section kSections[] = {
    {"玩法介绍:",
     "每局开始后有一段下注时间，玩家可在天、地、玄、黄四门中任选一门或多门下注，下注时间结束后，庄家与四门各发三"
     "张牌，逐门与庄家比牌，比庄家大的一门赢得下注金额，比庄家小的一门输掉下注金额。玩家也可申请上庄，由庄家与所"
     "有下注的玩家对赌。"},
    {"牌型介绍:",
     "豹子：三张点数相同的牌；顺金：花色相同的顺子；金花：花色相同、点数不连的三张牌；顺子：花色不同、点数相连的三"
     "张牌；对子：两张点数相同的牌；散牌：不成以上牌型的三张牌。A23为最小的顺子，QKA为最大的顺子。"},
    {"比牌规则:",
     "先比牌型：豹子＞顺金＞金花＞顺子＞对子＞散牌。牌型相同时比点数，从大到小逐张比较，A最大，2最小；对子先比对子"
     "的点数，再比单张。牌型与点数都相同时比最大一张牌的花色：黑桃＞红桃＞梅花＞方块。"},
    {"胜负规则:",
     "某一门的牌大于庄家时，该门的下注玩家赢得下注金额乘以该门牌型的倍数；小于庄家时输掉下注金额乘以庄家牌型的倍"
     "数。赢得的金币按系统规定扣除少量服务费。庄家的输赢为四门输赢之和。"},
    {"彩池说明:",
     "每局从赢家的服务费中抽取一部分注入彩池。某一门开出AAA、豹子或顺金时，按彩池当前金额的相应比例派奖，由该门"
     "本局的下注玩家按各自下注金额的比例分得。"},
};

}  // namespace

bool RulesHelp::init() {
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("zjh_comm/zjh_comm.plist", "zjh_comm/zjh_comm.png");
  frames->addSpriteFramesWithFile("zjh_comm/dialog_bg.plist", "zjh_comm/dialog_bg.png");
  if (!initModal(kLayout, kLevel)) return false;
  setKeypadEnabled(true);
  Widget* panel = widget("bgView");
  // Bound as silent because closeTapped plays the click sound itself.
  onTap(panel, "close", &RulesHelp::closeTapped, kit::Click::Silent);
  engine::Sprite* sections = engine::Sprite::create();
  sections->setAnchorPoint({0.5f, 1});
  // The next label's top edge, counted down from 0. A title 34 high and a text 120 high take it to
  // -44 and then to -195, gaps included.
  float top = 0;
  for (const Section& section : kSections) {
    engine::Label* title = engine::Label::createWithSystemFont(section.title, kFont, kTitleSize);
    title->setTextColor({252, 207, 157, 255});
    title->setAnchorPoint({0, 1});
    title->setPosition(kTitleX, top);
    sections->addChild(title);
    top -= title->getContentSize().height + kTitleToText;
    engine::Label* text = engine::Label::createWithSystemFont(section.text, kFont, kTextSize);
    // A height of 0 lets the label wrap at the fixed width and grow downwards, so its size may
    // only be read once this and the text are set.
    text->setDimensions(kTextWidth, 0);
    text->setTextColor({255, 255, 255, 255});
    text->setAnchorPoint({0, 1});
    text->setPosition(kTitleX, top);
    sections->addChild(text);
    top -= text->getContentSize().height + kSectionGap;
  }
  // The distance covered downwards, including the gap after the last section, which stays as a
  // bottom margin.
  const float height = -top;
  MyListView* list = MyListView::create();
  list->initView(kListWidth, kListHeight, kListWidth, static_cast<int>(height), 1, 1, MyListView::kVertical, 50,
                 "Common/blank.png");
  list->setAnchorPoint({0.5f, 0});
  list->setPosition(0, -250);
  list->setTouchLevel(kListLevel);
  // The sprite hangs from its top edge, so placing it at the full height makes the text fill the
  // item down to 0.
  sections->setPosition(0, height);
  list->getItem(0)->addChild(sections);
  if (panel) {
    panel->addNode(list, kListZ);
  } else {
    // Without the panel in the layout, the list goes on the dialog itself.
    addChild(list, kListZ);
  }
  return true;
}

// Does nothing when no rules dialog is on the scene.
void RulesHelp::stopHelp() {
  if (auto* help = kit::findOnScene<RulesHelp>(kTag)) help->close();
}

// The back key does the same as the close button: click sound, then close.
void RulesHelp::keyBackClicked() {
  engine::logf("AllKillPlayer keyBackClicked");
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  close();
}

void RulesHelp::closeTapped() {
  engine::logf("RuleHelp touch ------------------ ");
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  close();
}

bool TypeHelp::init() {
  if (!initModal(kLayout, kLevel)) return false;
  setKeypadEnabled(true);
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  engine::LayerColor* shade = engine::LayerColor::create({0, 0, 0, kShade});
  shade->setContentSize(win);
  // Placed at -1 to lie behind the layout; 191 of 255 darkens the scene by about three quarters.
  addChild(shade, -1);
  if (Widget* root = this->root()) {
    root->setTag(kRootTag);
    // The root has to accept touches for the tap handler below to close the dialog.
    root->setTouchEnabled(true);
    kit::onTap(root, this, &TypeHelp::touchEvent, kit::Click::Silent);
  }
  return true;
}

// Works on the dialog found by tag, not on the current object, and stops its running actions
// before closing it.
void TypeHelp::stop() {
  auto* help = kit::findOnScene<TypeHelp>(kTag);
  if (!help) return;
  help->stopAllActions();
  help->close();
}

void TypeHelp::touchEvent() { stop(); }

}  // namespace hundred
