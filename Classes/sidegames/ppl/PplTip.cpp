/*
 * Shows the passing effects and texts of the table: column results and masks, the totals, the win
 * marker, the waiting line, speech bubbles and faces. Everything is placed in the layout given to
 * init, which also loads the sprite frames and caches the win animation that showWin plays.
 * Short-lived nodes remove themselves at the end of an action sequence or are found again by tag.
 * The waiting line works in two stages: showAvait and showNext switch it on, and repeated calls of
 * updatePro and updateNext draw it and move its dots.
 */
#include "sidegames/ppl/PplTip.h"

#include <cstdio>
#include <vector>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/AnimationCache.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/base/Log.h"
#include "engine/render/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "rooms/common/SeatEffects.h"
#include "sidegames/ppl/PplRules.h"

namespace {

constexpr int kScoreSound = 56;
constexpr int kWinFrames = 20;
constexpr float kWinFrameTime = 0.03f;
constexpr unsigned kWinLoops = 2;
constexpr const char* kWinAnimation = "winAnim";
constexpr float kTotalLineWidth = 12;  // a bitmap label keeps its one line whatever the width
constexpr const char* kFont = "game_pinpinle/pinpinlewenzi.fnt";
constexpr const char* kBubble = "game_allkill/youxifangjian_daduihuankuang.png";
constexpr const char* kDots[] = {"", " . ", " . . ", " . . . "};
constexpr int kDotSteps = 4;
/// The waiting texts before their dots: for players to come, and for the next round.
constexpr const char* kWaitingWords[] = {"等待玩家进入游戏", "等待下局开始"};

/// How the totals come up: grown from a fifth, the opponent's then carried onto the own, both gone after 1.2 s.
constexpr float kTotalStartScale = 0.2f, kTotalGrowDelay = 0.05f, kTotalGrowTime = 0.3f;
constexpr float kTotalMoveDelay = 0.6f, kTotalMoveTime = 0.2f, kTotalShown = 1.2f;
constexpr int kTotalZ = 2, kWinZ = 3, kMagicZ = 20;
constexpr float kBubbleStay = 2.0f, kBubbleFade = 0.3f;
constexpr float kBubblePadX = 100, kBubblePadY = 50, kBubbleRise = 80, kTextInset = 50, kTextRise = 87;
constexpr int kBubbleZ = 1000, kBubbleTextZ = 10000;

const char* const kOwnResults[] = {"BitmapLabel_1_2", "BitmapLabel_2_2", "BitmapLabel_3_2"};
const char* const kOpponentResults[] = {"BitmapLabel_1_1", "BitmapLabel_2_1", "BitmapLabel_3_1"};
const char* const kMasks[] = {"Image_gai_1", "Image_gai_2", "Image_gai_3"};

/// The sound of a magic face's landing, by its kind from 1, for a woman and for anyone else.
constexpr const char* kLandingSounds[][2] = {
    {"RQ_Sound/xianhua.mp3", "RQ_Sound/f_xianhua.mp3"}, {"RQ_Sound/pijiu.mp3", "RQ_Sound/f_pijiu.mp3"},
    {"RQ_Sound/f_wen.mp3", "RQ_Sound/f_wen.mp3"},       {"RQ_Sound/jidan.mp3", "RQ_Sound/f_jidan.mp3"},
    {"RQ_Sound/tuoxie.mp3", "RQ_Sound/f_tuoxie.mp3"},   {"RQ_Sound/zhadan.mp3", "RQ_Sound/f_zhadan.mp3"},
};

bool isOwn(int uid) { return uid == RQ_ZJHModel::getInstance()->uid; }

}  // namespace

/// The win marker that shows, one for the process.
engine::WeakRef<engine::Sprite> winPPLSp;

namespace {}  // namespace

bool RQ_PPLTip::init(engine::Widget* layout) {
  layout_ = layout;
  waitingPlayers_ = waitingNext_ = false;
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("game_pinpinle/winanim/winanim.plist", "game_pinpinle/winanim/winanim.png");
  // The quick faces are the rooms' own.
  frames->addSpriteFramesWithFile("zjh_room/biaoqing_pic.plist", "zjh_room/biaoqing_pic.pvr.ccz");
  // Twenty frames of 0.03 s played twice make 1.2 s, less if a frame is not found, since such
  // frames are left out.
  engine::Animation* win = engine::Animation::create(kWinFrameTime, kWinLoops);
  for (int i = 1; i <= kWinFrames; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "lizi00%02d.png", i);
    if (engine::SpriteFrame* frame = frames->findSpriteFrame(name)) win->addFrame(frame);
  }
  engine::AnimationCache::getInstance()->addAnimation(win, kWinAnimation);
  return true;
}

void RQ_PPLTip::updateBaseMoney(uint32_t money) {
  kit::setText(layout_, "Label_93", "底注 : " + std::to_string(money));
}

void RQ_PPLTip::updateDouble(int a, int b, int c, int d, int e, int f, int g) {
  // The seven values go to Label_xiu_1 to Label_xiu_7 in argument order, so the first argument
  // lands in the label numbered 1.
  const int values[] = {a, b, c, d, e, f, g};
  for (int i = 0; i < 7; ++i)
    kit::setText(layout_, "Label_xiu_" + std::to_string(i + 1), "＋" + std::to_string(values[i]));
}

void RQ_PPLTip::showMask(int column) {
  // Columns count from 1 while the name tables count from 0; without this check 0 or 4 would read
  // outside kMasks.
  if (column < 1 || column > ppl::kColumns) return;
  if (engine::Widget* mask = kit::widget(layout_, kMasks[column - 1])) mask->setVisible(true);
}

void RQ_PPLTip::hideMask(int column) {
  if (column < 1 || column > ppl::kColumns) return;
  if (engine::Widget* mask = kit::widget(layout_, kMasks[column - 1])) mask->setVisible(false);
}

std::string RQ_PPLTip::getCardType(int type) { return ppl::columnTypeText(type); }

void RQ_PPLTip::showScore(int uid, int column, int type, int score) {
  // The sound comes before the checks, so it plays even when the column is out of range or the
  // label is absent.
  RQ_Sound::playGameEffect(kScoreSound, 0);
  if (column < 1 || column > ppl::kColumns) return;
  engine::Widget* label = kit::widget(layout_, (isOwn(uid) ? kOwnResults : kOpponentResults)[column - 1]);
  if (!label) return;
  label->setVisible(true);
  label->setScale(1);
  // Type 5 with a score of 12 reads "对子 12".
  kit::setText(label, getCardType(type) + " " + std::to_string(score));
}

void RQ_PPLTip::hideScore(int column) {
  if (column < 1 || column > ppl::kColumns) return;
  for (const char* const* names : {kOwnResults, kOpponentResults}) {
    if (engine::Widget* label = kit::widget(layout_, names[column - 1])) label->setVisible(false);
  }
}

// Three sequences run on the label side by side, each with its own delay from the start. It grows
// from 0.05 to 0.35 s, the opponent's moves from 0.6 to 0.8 s, and it is removed at 1.2 s. The
// text set on landing thus shows for about 0.4 s, and a longer move or delay must still end before
// kTotalShown, or the removal cuts it off.
void RQ_PPLTip::showTotalScore(int uid, int bonus, int total) {
  if (!layout_) return;
  const bool own = isOwn(uid);
  engine::Label* label = engine::Label::createWithBMFont(kFont, ppl::totalScoreText(bonus, total));
  engine::Widget* anchor = kit::widget(layout_, own ? "BitmapLabel_2_2" : "BitmapLabel_2_1");
  if (!label || !anchor) return;
  label->setWidth(kTotalLineWidth);
  label->setPosition(layout_->convertToNodeSpace(anchor->convertToWorldSpaceAR({})));
  label->setScale(kTotalStartScale);
  layout_->addNode(label, kTotalZ, own ? kOwnTotalTag : kOpponentTotalTag);
  label->runAction(
      engine::Sequence::create(engine::DelayTime::create(kTotalGrowDelay), engine::ScaleTo::create(kTotalGrowTime, 1)));
  if (!own) {
    engine::Widget* target = kit::widget(layout_, "BitmapLabel_2_2");
    // MoveTo works in the layout's coordinates, hence the conversion. Without a target the label
    // stays where it is, yet landTotal still runs and changes its text.
    const engine::Vec2 landing =
        target ? layout_->convertToNodeSpace(target->convertToWorldSpaceAR({})) : label->getPosition();
    label->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTotalMoveDelay), engine::MoveTo::create(kTotalMoveTime, landing),
        engine::CallFunc::create(engine::Callback<void(engine::Node*)>(this, &RQ_PPLTip::landTotal))));
  }
  label->runAction(engine::Sequence::create(engine::DelayTime::create(kTotalShown), engine::RemoveSelf::create()));
}

void RQ_PPLTip::landTotal(engine::Node* label) {
  // endScore_ is read on landing, not when the total appears, so it has to hold the final score by
  // then. 30 shows as "+30", while 0 and negative scores get no plus sign.
  if (auto* text = dynamic_cast<engine::Label*>(label)) text->setString(ppl::endScoreText(endScore_));
}

void RQ_PPLTip::showWin(engine::Vec2 point) {
  if (!layout_) return;
  engine::Sprite* marker = engine::Sprite::createWithSpriteFrameName("game_pinpinle/winanim/lizi0001.png");
  if (!marker) return;
  // The point comes in world coordinates, like those getPos of the seats returns.
  marker->setPosition(layout_->convertToNodeSpace(point));
  layout_->addNode(marker, kWinZ, kWinTag);
  engine::Animation* win = engine::AnimationCache::getInstance()->getAnimation(kWinAnimation);
  // The marker plays a clone, so the animation in the cache is not shared with the running action.
  if (win && !win->getFrames().empty()) marker->runAction(engine::Animate::create(win->clone()));
  winPPLSp = marker;
}

void RQ_PPLTip::hideWin() {
  // The marker may already have gone with its layout, so the weak reference is tested first.
  // Clearing it afterwards makes a second call do nothing.
  if (engine::Sprite* marker = winPPLSp.get()) marker->removeFromParent(true);
  winPPLSp.reset();
}

void RQ_PPLTip::reset() {
  // Clears the column masks and results for a new round. Totals and bubbles end by themselves, and
  // the win marker needs hideWin.
  for (int column = 1; column <= ppl::kColumns; ++column) {
    hideMask(column);
    hideScore(column);
  }
}

void RQ_PPLTip::setWaiting(bool players, bool on) {
  // Both waits share this one text, so switching either off hides it, even if the other is still
  // on. The dot count restarts at 0, so a new wait begins with the words alone.
  if (engine::Widget* text = kit::widget(layout_, "Label_93_1")) text->setVisible(on);
  (players ? waitingPlayers_ : waitingNext_) = on;
  (players ? playerDots_ : nextDots_) = 0;
}

void RQ_PPLTip::showNext() { setWaiting(false, true); }
void RQ_PPLTip::hideNext() { setWaiting(false, false); }
void RQ_PPLTip::showAvait() { setWaiting(true, true); }
void RQ_PPLTip::hideAvait() { setWaiting(true, false); }

void RQ_PPLTip::updatePro(float) {
  if (!waitingPlayers_) return;
  // The current step is drawn before the count moves on, so the calls show 0, 1, 2, 3 and then 0
  // dots again.
  showWaitingText(true, playerDots_);
  playerDots_ = (playerDots_ + 1) % kDotSteps;
}

void RQ_PPLTip::updateNext(float) {
  if (!waitingNext_) return;
  showWaitingText(false, nextDots_);
  nextDots_ = (nextDots_ + 1) % kDotSteps;
}

engine::Text* RQ_PPLTip::waitingPiece(engine::Text* box, const char* text) {
  engine::Label* line = box->getLabel();
  engine::Text* piece = engine::Text::create();
  piece->setFontName(box->getFontName());
  piece->setFontSize(box->getFontSize());
  piece->setTextColor(box->getTextColor());
  // The pieces copy the look of the box, outline included, because showWaitingText measures the
  // whole line in that style and places them by the result.
  if (line->getOutlineSize() > 0) piece->enableOutline(line->getOutlineColor(), line->getOutlineSize());
  // As tall as the box, and set in it as the whole line was; as wide as its own text.
  piece->setTextAreaSize({0, line->getContentSize().height});
  piece->setTextVerticalAlignment(box->getTextVerticalAlignment());
  // With the corner as anchor, the positions set in showWaitingText are the left and bottom edges
  // of a piece.
  piece->setAnchorPoint({0, 0});
  piece->setString(text);
  box->addChild(piece);
  return piece;
}

// The line is shown in two pieces, its words and its dots, each drawn once and kept, so that a step of the dots draws
// nothing anew. The words stand where the whole line, centred in its box, began, and the dots end where it ended.
void RQ_PPLTip::showWaitingText(bool players, int dots) {
  auto* box = kit::widget<engine::Text>(layout_, "Label_93_1");
  if (!box) return;
  engine::Label* line = box->getLabel();
  // The box itself must stay visible, as it is the parent of the pieces; its own label is hidden
  // so that the text is not drawn twice.
  line->setVisible(false);
  const int which = players ? 0 : 1;
  engine::Text*& words = waitingLine_.words[which];
  // The array holds plain pointers to children of the box, so they are good only while the box
  // keeps those children.
  if (!words) words = waitingPiece(box, kWaitingWords[which]);
  // The dots pieces are shared by both waits, unlike the words. The entry for 0 dots is never
  // filled, so shown is null at that step.
  engine::Text*& shown = waitingLine_.dots[dots];
  if (dots > 0 && !shown) shown = waitingPiece(box, kDots[dots]);
  // 0 means not yet measured. Each pair of words and dot count is measured once, as a whole line,
  // since widths of separate pieces need not add up to it.
  int& width = waitingLine_.widths[which][dots];
  if (width == 0) {
    engine::TextStyle style;
    style.fontName = line->getSystemFontName();
    style.fontSize = line->getSystemFontSize();
    style.outline = line->getOutlineSize();
    width = static_cast<int>(engine::measureText(std::string(kWaitingWords[which]) + kDots[dots], style).size.width);
  }
  // In whole pixels from the box's corner, as the label centres a line in its box.
  const engine::Size area = line->getContentSize();
  const engine::Vec2 corner = line->getPosition() - line->getAnchorPointInPoints();
  // In an area of 200 a line of 151 gets (200 - 151) / 2 = 24. More dots make the line wider and
  // the inset smaller, so the words shift left a little at each step.
  const int inset = (static_cast<int>(area.width) - width) / 2;  // rounded down, as the label's own
  const float left = corner.x + static_cast<float>(inset);
  words->setPosition(left, corner.y);
  // Setting the dots by their right edge puts any difference between the measured line and its two
  // pieces into the gap between them.
  if (shown) shown->setPosition(left + static_cast<float>(width) - shown->getContentSize().width, corner.y);
  for (engine::Text* piece : waitingLine_.words) {
    if (piece) piece->setVisible(piece == words);
  }
  // At 0 dots shown is null, so this hides every dots piece made so far.
  for (engine::Text* piece : waitingLine_.dots) {
    if (piece) piece->setVisible(piece == shown);
  }
}

void RQ_PPLTip::showTalk(int uid, const std::string& text, engine::Vec2 point) {
  if (!layout_) return;
  // Each side has its own pair of tags, so a new message replaces that side's earlier bubble and
  // leaves the other's in place.
  const int k = isOwn(uid) ? 0 : 1;
  layout_->removeNodeByTag(kBubbleTag + k);
  layout_->removeNodeByTag(kBubbleLabelTag + k);
  engine::NineSlice* bubble = engine::NineSlice::create(kBubble, {{50, 19}, {80, 40}});
  engine::Label* label = engine::Label::createWithSystemFont(text, "Arial", 26);
  if (!bubble || !label) return;
  label->setTextColor({255, 255, 255, 255});
  const engine::Size size = label->getContentSize();
  // A text of 120 by 30 gets a bubble of 220 by 80. The label starts 50 in from the left, so 50 is
  // left on the right as well.
  bubble->setContentSize({size.width + kBubblePadX, size.height + kBubblePadY});
  const engine::Vec2 at = layout_->convertToNodeSpace(point);
  bubble->setAnchorPoint({0, 0.5f});
  label->setAnchorPoint({0, 0.5f});
  bubble->setPosition(at + engine::Vec2{0, kBubbleRise});
  label->setPosition(at + engine::Vec2{kTextInset, kTextRise});
  // Bubble and label are siblings, so the higher z keeps the text in front whatever the order of
  // adding. They also need the same sequence each, to fade and go together after 2.3 s.
  layout_->addNode(label, kBubbleTextZ, kBubbleLabelTag + k);
  layout_->addNode(bubble, kBubbleZ, kBubbleTag + k);
  for (engine::Node* node : {static_cast<engine::Node*>(label), static_cast<engine::Node*>(bubble)}) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleStay),
                                             engine::FadeTo::create(kBubbleFade, 0), engine::RemoveSelf::create()));
  }
}

void RQ_PPLTip::showFace(engine::Vec2 point, int faceid) {
  if (!layout_) return;
  // The old face goes first, so an id below 1 just clears it. Ids count from 1 here and from 0 in
  // showFaceAt: 3 is passed on as 2.
  layout_->removeNodeByTag(kFaceTag);
  if (faceid >= 1) rooms::showFaceAt(layout_, point, faceid - 1, kFaceTag);
}

void RQ_PPLTip::showBigFace(engine::Vec2 from, engine::Vec2 to, int fid, int sex) {
  // This range also guards the index into kLandingSounds, which has six rows; raising
  // kFramedMagicKinds above 6 needs more rows there.
  if (fid < 1 || fid > rooms::SeatEffects::kFramedMagicKinds) {
    engine::logf("ppl effects: no magic face %d", fid);
    return;
  }
  // Kind 4 with sex 2 gives jidan.mp3, with any other sex f_jidan.mp3. The lambda below holds its
  // own copy of the string, as the landing may come after this method has returned.
  const std::string landing = kLandingSounds[fid - 1][sex == 2 ? 0 : 1];
  rooms::throwFramedMagic(
      layout_,
      {.from = from, .to = to, .kind = fid, .sex = sex, .voices = "RQ_Sound/", .z = kMagicZ, .landed = [landing] {
         RQ_Sound::playEffect(landing.c_str());
       }});
}

void RQ_PPLTip::touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType) {
  engine::logf("ppl effects: widget %d", sender ? sender->getTag() : -1);
}
