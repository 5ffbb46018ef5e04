/*
 * Runs the table's moving parts for one round after another: the clock, the bet figures of each
 * area, the marks and armatures, and the coins. Coins are sprites on one layer, and a coin's tag
 * is the area it belongs to. `betCoins` throws them in, the first `showGoldEffect` gathers an
 * area's coins into `paidPool_`, the second sends that pool out to the winning areas, and the
 * third flies the coins on to the given targets. `reset` clears the layer and the pool together.
 * Points passed in are in world space and are converted just before use, and the room must fill
 * the anchor arrays before any effect reads them.
 */
#include "rooms/hundred/RQ_AllKillTip.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

using engine::Vec2;
using engine::Widget;

// Bet coins lie above coins made for a payout; `betCoins` counts up from this, so a bet's later
// coins cover its earlier ones.
constexpr int kBetCoinZ = 100;
constexpr int kPaidCoinZ = 1;
constexpr float kJump = 90;
constexpr float kBetStep = 0.05f;
constexpr float kBetFlight = 0.3f;
constexpr float kPayFlight = 0.5f;
// Seconds over which the departures of a payout are spread; each flight then takes `kPayFlight`
// more.
constexpr float kPaySpread = 0.5f;
constexpr int kCoinsPerTarget = 10;
constexpr int kBetEffect = 52;
constexpr int kGoldEffect = 49;
constexpr int kClockTick = 44;
constexpr int kClockLast = 45;
constexpr int kArmatureZ = 111;
// An area's win mark is found again by this plus the area, so area 2 has tag 2002.
constexpr int kWinTag = 2000;
constexpr int kWinZ = 20;  // over the coins
constexpr int kJackpotSpread = 15;
constexpr const char* kCoinFrame = "comm_gold.png";

void loadArmature(const char* sheet, const char* file) {
  const std::string s(sheet);
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(s + ".plist", s + ".png");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
}

// Moves the point by a whole number of units, up to dx either way across and dy either way up or
// down; neither may be negative.
Vec2 jitter(Vec2 point, int dx, int dy) {
  return point +
         Vec2{static_cast<float>(RQ_AllKillTip::random(-dx, dx)), static_cast<float>(RQ_AllKillTip::random(-dy, dy))};
}

}  // namespace

// Both ends are included: `random(-5, 5)` takes a remainder of 0 to 10 and gives -5 to 5. b must
// not be less than a, since b = a - 1 would divide by zero.
int RQ_AllKillTip::random(int a, int b) { return a + static_cast<int>(lrand48() % (b - a + 1)); }

// The steps are inclusive at the top: 99,999 throws 5 coins, 100,000 throws 8 and 1,000,000 throws
// 10.
int RQ_AllKillTip::coinsFor(int64_t amount) {
  if (amount <= 99'999) return 5;
  if (amount <= 999'999) return 8;
  return 10;
}

RQ_AllKillTip* RQ_AllKillTip::create(Widget* layout) { return engine::createWith<RQ_AllKillTip>(layout); }

// `rules` and `widgets` are kept by address, so both must outlive the node.
bool RQ_AllKillTip::init(Widget* layout, const hundred::RoomRules& rules, const hundred::TipWidgets& widgets) {
  if (!layout) return false;
  rules_ = &rules;
  widgets_ = &widgets;
  layout_ = layout;
  layout_->setTouchEnabled(false);
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("zjh_comm/comm_gold.plist", "zjh_comm/comm_gold.png");
  frames->addSpriteFramesWithFile("zjh_room/biaoqing_pic.plist", "zjh_room/biaoqing_pic.pvr.ccz");
  coinLayer_ = engine::Node::create();
  // An empty name stands for a widget this room's layout lacks, hence the test of its first
  // character. Without a coin root the layer goes straight onto the layout at the same height.
  if (Widget* root = *widgets.coinRoot ? kit::widget(layout_, widgets.coinRoot) : nullptr) {
    root->addNode(coinLayer_);
    root->setLocalZOrder(widgets.coinRootZ);
  } else {
    layout_->addNode(coinLayer_, widgets.coinRootZ);
  }
  if (widgets.bustArmatures) addBustArmatures();
  if (Widget* label = *widgets.hiddenAtStart ? kit::widget(layout_, widgets.hiddenAtStart) : nullptr) {
    label->setVisible(false);
  }
  effects_.emplace(*widgets.seatLook, layout_);
  // Comes last because it walks the areas of `rules_` and looks up the names in `widgets_` on the
  // layout.
  reset();
  return true;
}

void RQ_AllKillTip::addBustArmatures() {
  // Both effects' sheets in one list, so that they decode side by side; the files then find them loaded.
  kit::loadSheets({"brzjh_room/zjh_dh_baozhuang_p", "brzjh_room/zjh_dh_ym_p"});
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("brzjh_room/zjh_dh_baozhuang.ExportJson");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("brzjh_room/zjh_dh_ym.ExportJson");
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  // The centre of the window, not of the layout, in the layout's own coordinates.
  const Vec2 centre = layout_->convertToNodeSpace({win.width / 2, win.height / 2});
  // Each member is paired with its armature's name. One that cannot be created leaves its member
  // null, which `playBaoZhuangAnim` allows for; the others wait hidden until it is called.
  for (auto [slot, name] : {std::pair{&wave_, "zjh_dh_ym"}, std::pair{&burst_, "zjh_dh_baozhuang"}}) {
    if (engine::Armature* armature = engine::Armature::create(name)) {
      armature->setPosition(centre);
      armature->setVisible(false);
      layout_->addNode(armature, kArmatureZ);
      *slot = armature;
    }
  }
}

// Fills the area into the format, so "total_bet%d" with 2 looks up "total_bet2". Null for an empty
// format; a name is cut at 31 characters.
Widget* RQ_AllKillTip::area(const char* format, int a) const {
  if (!*format) return nullptr;
  char name[32];
  std::snprintf(name, sizeof name, format, a);
  return kit::widget(layout_, name);
}

// Hides the figures and marks of all areas first and lets `showDownALert` bring the "not bet"
// marks back last; in the other order the loop would hide them again.
void RQ_AllKillTip::reset() {
  for (const char* format : {widgets_->totalFormat, widgets_->ownFormat, widgets_->unbetFormat}) {
    for (int a = 0; a < rules_->areas; ++a) {
      if (Widget* w = area(format, a)) w->setVisible(false);
    }
  }
  showClock(false);
  if (coinLayer_) coinLayer_->removeAllChildren();
  // The pool holds its own references. Left filled, it would keep the removed coins alive and
  // later hand out sprites that are no longer on the layer.
  paidPool_.clear();
  if (widgets_->resetShowsUnbet) showDownALert();
}

// The clock.

Widget* RQ_AllKillTip::clockPanel() const {
  return *widgets_->clockPanel ? kit::widget(layout_, widgets_->clockPanel) : nullptr;
}

// The label is looked up under the panel or under the whole layout, as `labelInPanel` says.
Widget* RQ_AllKillTip::clockLabel() const {
  if (!*widgets_->clockLabel) return nullptr;
  return kit::widget(widgets_->labelInPanel ? clockPanel() : layout_, widgets_->clockLabel);
}

void RQ_AllKillTip::showClock(bool shown) {
  if (Widget* panel = clockPanel()) panel->setVisible(shown);
  if (Widget* label = clockLabel()) label->setVisible(shown);
}

// State 1 is betting, 2 settling and 3 the rest between rounds. Settling shows a fixed text,
// though its seconds run down all the same.
void RQ_AllKillTip::writeClock() {
  char text[64] = {};
  if (state_ == 1) std::snprintf(text, sizeof text, "正在下注 %d秒", seconds_);
  if (state_ == 2) std::snprintf(text, sizeof text, "正在结算，请稍等...");
  if (state_ == 3) std::snprintf(text, sizeof text, "休息一下 %d秒", seconds_);
  kit::setText(clockLabel(), text);
}

// The fraction is dropped, so 7.9 starts at 7. A state outside 1 to 3 is still stored, and
// `updateClock` then stops counting because of it.
void RQ_AllKillTip::startClock(int state, float seconds) {
  seconds_ = static_cast<int>(seconds);
  state_ = state;
  if (state < 1 || state > 3) return;
  showClock(true);
  writeClock();
  running_ = true;
}

// Each call takes off one second whatever time has passed, so it has to be called once a second.
// Started at 3, the clock shows 3, 2 and 1, and the third call hides it without ever showing 0.
void RQ_AllKillTip::updateClock(float) {
  if (!running_ || state_ < 1 || state_ > 3) return;
  const int old = seconds_--;
  if (old >= 2) {
    writeClock();
    // While betting, the tick sounds as 3 and 2 come up and another sound marks 1. A clock started
    // at 3 gives no tick for the 3, since `startClock` plays nothing.
    if (state_ == 1 && (seconds_ == 3 || seconds_ == 2)) RQ_Sound::playGameEffect(kClockTick, 0);
    if (state_ == 1 && seconds_ == 1) RQ_Sound::playGameEffect(kClockLast, 0);
    return;
  }
  seconds_ = 0;
  showClock(false);
  running_ = false;
}

// The areas.

void RQ_AllKillTip::showTotalBetInfo(int a, int64_t amount) {
  if (Widget* w = hasArea(a) ? area(widgets_->totalFormat, a) : nullptr) {
    w->setVisible(true);
    // The amount goes on the widget itself, or to "num" under it when the widget does not take the
    // text.
    if (!kit::setText(w, kit::moneyText(amount))) kit::setText(w, "num", kit::moneyText(amount));
  }
}

// An amount of zero or less changes nothing. Otherwise the user's figure replaces the area's "not
// bet" mark, the reverse of `showDownALert`.
void RQ_AllKillTip::showSelfBetInfo(int a, int64_t amount) {
  if (amount <= 0 || !hasArea(a)) return;
  if (Widget* w = area(widgets_->ownFormat, a)) {
    w->setVisible(true);
    if (!kit::setText(w, kit::moneyText(amount))) kit::setText(w, "num", kit::moneyText(amount));
  }
  if (Widget* mark = area(widgets_->unbetFormat, a)) mark->setVisible(false);
}

void RQ_AllKillTip::showDownALert() {
  for (int a = 0; a < rules_->areas; ++a) {
    if (Widget* w = area(widgets_->ownFormat, a)) w->setVisible(false);
    if (Widget* mark = area(widgets_->unbetFormat, a)) mark->setVisible(true);
  }
}

Widget* RQ_AllKillTip::bankerTerms() const {
  return *widgets_->bankerTerms ? kit::widget(layout_, widgets_->bankerTerms) : nullptr;
}

void RQ_AllKillTip::updateZhuangInfo(int64_t amount) {
  if (Widget* w = bankerTerms()) {
    w->setVisible(true);
    kit::setText(w, "上庄条件：" + kit::moneyText(amount));
  }
}

void RQ_AllKillTip::updateShangZhuangCntVisible(bool) {
  if (Widget* w = bankerTerms()) w->setVisible(true);
}

// Bubbles, faces and magic, over the seats as the room placed them.

rooms::SeatEffects& RQ_AllKillTip::seatEffects() {
  // Copied at every use because the room sets `seatPoints` only after `init`; a copy taken there
  // would hold zeros.
  effects_->heads.assign(seatPoints.begin(), seatPoints.end());
  return *effects_;
}

void RQ_AllKillTip::showTalk(int seat, const std::string& text) { seatEffects().showTalk(seat, text); }

void RQ_AllKillTip::showFace(int, int seat, int faceIndex) { seatEffects().showFace(seat, faceIndex); }

void RQ_AllKillTip::showBigFace(int, int fromSeat, int toSeat, int magicId, int sex) {
  seatEffects().showMagic(fromSeat, toSeat, magicId, sex);
}

// Kind 0 starts both armatures, while 1 and 2 change only the burst and leave the wave as it is.
// Any other kind hides both; a null movement means hide.
void RQ_AllKillTip::playBaoZhuangAnim(int kind) {
  auto play = [](engine::Armature* armature, const char* movement) {
    if (!armature) return;
    armature->setVisible(movement != nullptr);
    if (movement) armature->getAnimation()->play(movement);
  };
  switch (kind) {
    case 0:
      play(burst_.get(), "zjh_bz");
      play(wave_.get(), "zjh_hy");
      break;
    case 1: play(burst_.get(), "zjh_tp"); break;
    case 2: play(burst_.get(), "zjh_ts"); break;
    default:
      play(burst_.get(), nullptr);
      play(wave_.get(), nullptr);
      break;
  }
}

void RQ_AllKillTip::showWinEffect(int a) {
  if (a < 0 || a >= kAreas) return;
  loadArmature("brzjh_room/nn_dh_brdn_P", "brzjh_room/nn_dh_brdc_sl.ExportJson");
  // The area's old mark goes first, so a repeated call restarts the effect instead of stacking a
  // second one under the same tag.
  layout_->removeNodeByTag(kWinTag + a);
  engine::Armature* armature = engine::Armature::create("nn_dh_brdc_sl");
  if (!armature) return;
  armature->setPosition(layout_->convertToNodeSpace(areaPoints[static_cast<std::size_t>(a)]));
  layout_->addNode(armature, kWinZ, kWinTag + a);
  armature->getAnimation()->play("brdn_win");
}

void RQ_AllKillTip::removeWinEffect() {
  for (int a = 0; a < kAreas; ++a) layout_->removeNodeByTag(kWinTag + a);
}

// Coins.

std::size_t RQ_AllKillTip::coinCount() const { return coinLayer_ ? coinLayer_->getChildren().size() : 0; }

// The list owns nothing: a coin lives through the layer or through `paidPool_`. Hidden coins are
// included.
std::vector<engine::Sprite*> RQ_AllKillTip::coins() const {
  std::vector<engine::Sprite*> list;
  if (!coinLayer_) return list;
  for (engine::Node* child : coinLayer_->getChildren()) {
    if (auto* coin = dynamic_cast<engine::Sprite*>(child)) list.push_back(coin);
  }
  return list;
}

// `at` is a world point. Returns null without a layer or when the coin's frame is not loaded, so
// callers have to check.
engine::Sprite* RQ_AllKillTip::newCoin(Vec2 at, int tag, int z, bool shown) {
  if (!coinLayer_ || !engine::SpriteFrameCache::getInstance()->findSpriteFrame(kCoinFrame)) return nullptr;
  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
  coin->setPosition(coinLayer_->convertToNodeSpace(at));
  coin->setVisible(shown);
  coinLayer_->addChild(coin, z, tag);
  return coin;
}

void RQ_AllKillTip::flyTo(engine::Sprite* coin, float delay, Vec2 target, bool hideOnArrival) {
  const Vec2 local = coinLayer_->convertToNodeSpace(target);
  // A coin may still be in an earlier flight; two jumps at once would both set its position.
  coin->stopAllActions();
  if (hideOnArrival) {
    // A hidden coin stays on the layer, so it still counts in `coinCount` and can be used for the
    // next flight.
    coin->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::JumpTo::create(kPayFlight, local, kJump, 1), engine::Hide::create()));
  } else {
    coin->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::JumpTo::create(kPayFlight, local, kJump, 1)));
  }
}

Vec2 RQ_AllKillTip::betTarget(int a) const {
  const hundred::CoinScatter& box = widgets_->scatter[static_cast<std::size_t>(a)];
  return areaPoints[static_cast<std::size_t>(a)] +
         Vec2{static_cast<float>(random(-box.x, box.x)), static_cast<float>(random(-box.down, box.up))};
}

// Coins leave 0.05 s apart: a bet of 150,000 throws 8, the last leaving after 0.4 s and landing at
// 0.7 s. Without animation they are placed on their targets at once, with the same single sound.
void RQ_AllKillTip::betCoins(int seat, int a, int64_t amount, bool animate, float scale, float jump) {
  if (!hasSeat(seat) || !hasArea(a)) return;
  RQ_Sound::playGameEffect(kBetEffect, 0);
  const int count = coinsFor(amount);
  for (int k = 1; k <= count; ++k) {
    const Vec2 target = betTarget(a);
    const Vec2 from = animate ? seatPoints[static_cast<std::size_t>(seat)] : target;
    engine::Sprite* coin = newCoin(from, a, kBetCoinZ + k - 1, true);
    if (!coin) continue;
    coin->setScale(scale);
    if (!animate) continue;
    coin->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBetStep * static_cast<float>(k)),
        engine::Spawn::create(engine::JumpTo::create(kBetFlight, coinLayer_->convertToNodeSpace(target), jump, 1),
                              engine::FadeTo::create(kBetFlight, 255))));
  }
}

void RQ_AllKillTip::showSendCoinEffect(int seat, int a, int64_t amount, bool animate) {
  betCoins(seat, a, amount, animate, 1, kJump);
}

void RQ_AllKillTip::showGoldEffect(Vec2 point, int a, int dx, int dy, bool keepShown) {
  RQ_Sound::playGameEffect(kGoldEffect, 0);
  const std::vector<engine::Sprite*> all = coins();
  const float n = static_cast<float>(all.size());
  Vec2 target = point;
  for (std::size_t i = 0; i < all.size(); ++i) {
    engine::Sprite* coin = all[i];
    if (coin->getTag() != a) continue;
    target = jitter(target, dx, dy);
    paidPool_.emplace_back(coin);
    // The delay follows the coin's place among all coins, not only this area's, so several areas
    // drawn in together mix within the same half second. With 20 coins the fifth leaves after 5 *
    // 0.5 / 20 = 0.125 s.
    flyTo(coin, static_cast<float>(i + 1) * kPaySpread / n, target, !keepShown);
  }
  RQ_Sound::playGameEffect(kGoldEffect, 0);
}

// With four areas, hands at seats 2, 0, 1 and 4 winning 50, 10, -5 and 30 give 0 and 2: seat 1
// lost and seat 4 is no area.
std::vector<int> RQ_AllKillTip::winningAreas(const std::vector<ShowCardModel>& hands) {
  // By each hand's own area, in area order: a hand left out of the message moves no other one.
  std::vector<int> areas;
  for (const ShowCardModel& hand : hands) {
    if (hand.seat >= 0 && hand.seat < kAreas && hand.winMoney > 0) areas.push_back(hand.seat);
  }
  std::sort(areas.begin(), areas.end());
  return areas;
}

void RQ_AllKillTip::showGoldEffect(const std::vector<ShowCardModel>& hands) {
  RQ_Sound::playGameEffect(kGoldEffect, 0);
  const std::vector<int> winners = winningAreas(hands);
  if (winners.empty()) return;
  const std::size_t w = winners.size();
  // Tops the pool up to ten coins per winner. New ones start hidden and with tag -1, so they
  // belong to no area until they are dealt out.
  while (paidPool_.size() < kCoinsPerTarget * w) {
    engine::Sprite* coin = newCoin(seatPoints[9], -1, kPaidCoinZ, false);
    if (!coin) break;
    paidPool_.emplace_back(coin);
  }
  // Equal shares, rounded down: 25 coins for 2 winners give 12 each, and one stays in the pool.
  const std::size_t share = paidPool_.size() / w;
  const float step = paidPool_.empty() ? 0 : kPaySpread / static_cast<float>(paidPool_.size());
  float delay = 0;
  for (int a : winners) {
    for (std::size_t i = 0; i < share && !paidPool_.empty(); ++i) {
      // Dropping the pool's reference on the next line does not free the coin, as the layer still
      // holds it.
      engine::Sprite* coin = paidPool_.back().get();
      paidPool_.pop_back();
      // The coin now belongs to the winning area.
      coin->setTag(a);
      coin->setVisible(true);
      delay += step;
      flyTo(coin, delay, jitter(areaPoints[static_cast<std::size_t>(a)], 45, 32), false);
    }
  }
}

void RQ_AllKillTip::showGoldEffect(const std::vector<Vec2>& targets, const std::vector<ShowCardModel>& hands) {
  const std::vector<int> winners = winningAreas(hands);
  if (targets.empty() || hands.size() != 5 || winners.empty()) return;
  RQ_Sound::playGameEffect(kGoldEffect, 0);
  if (targets.size() > 1) {
    layout_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPaySpread),
        engine::CallFunc::create(std::function<void()>([] { RQ_Sound::playGameEffect(kGoldEffect, 0); }))));
  }
  // Hidden coins count too, so only the shortfall is made: 3 targets and 24 coins on the layer add
  // 6, each on a winning area picked at random.
  while (coinCount() < kCoinsPerTarget * targets.size()) {
    const int a = winners[static_cast<std::size_t>(random(0, static_cast<int>(winners.size()) - 1))];
    if (!newCoin(jitter(areaPoints[static_cast<std::size_t>(a)], 35, 22), a, kPaidCoinZ, true)) break;
  }
  std::vector<engine::Sprite*> all = coins();
  handOut(all, targets, 0);
  // `handOut` removed the coins it sent off, so these are the remainder of the division: 32 coins
  // for 3 targets leave 2.
  for (engine::Sprite* coin : all) coin->setVisible(false);
}

// `targets` must not be empty, as it divides by their number; both callers return early for that.
// The shares together never exceed the list, so `back` always finds a coin. With fewer coins than
// targets the share is 0 and nothing flies.
void RQ_AllKillTip::handOut(std::vector<engine::Sprite*>& all, const std::vector<Vec2>& targets, int spread) {
  // Each target in turn takes its share from the end, one coin after another over a second.
  const std::size_t share = all.size() / targets.size();
  const float step = all.empty() ? 0 : 1.0f / static_cast<float>(all.size());
  float delay = 0;
  for (const Vec2& target : targets) {
    for (std::size_t i = 0; i < share; ++i) {
      engine::Sprite* coin = all.back();
      all.pop_back();
      coin->setVisible(true);
      delay += step;
      flyTo(coin, delay, jitter(target, spread, spread), true);
    }
  }
}

void RQ_AllKillTip::showGoldFromJiangEffect(const std::vector<Vec2>& targets) {
  if (targets.empty()) return;
  RQ_Sound::playGameEffect(kGoldEffect, 0);
  std::vector<engine::Sprite*> all = coins();
  for (engine::Sprite* coin : all) {
    // `flyTo` stops only the coins it is given; those left over by the equal shares have to be
    // stopped here.
    coin->stopAllActions();
    coin->setPosition(coinLayer_->convertToNodeSpace(jitter(jackpotPoint, 5, 5)));
  }
  handOut(all, targets, kJackpotSpread);
}

void RQ_AllKillTip::touchBtnEvent(Widget* sender, Widget::TouchEventType type) {
  if (type == Widget::TouchEventType::Ended && sender && sender->getTag() == 0) exitCallback(0);
}

void RQ_AllKillTip::actionEnd(engine::Node* node) {
  // Removal comes last, since it may release the node's last reference.
  node->stopAllActions();
  node->removeFromParent();
}
