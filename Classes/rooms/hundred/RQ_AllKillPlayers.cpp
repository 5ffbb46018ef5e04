/*
 * Drives the seats around the table: it fills the rich seats, the banker's panel and the user's
 * own from JSON and the model, turns taps into codes for report, and plays the seats' effects. The
 * chip row lives in row_, and setUserInfo redraws it as a whole from what refreshChips decides.
 * updateSuoXizhu locks the row against the money polling of updateUser until reset opens it, while
 * banker_ silences chip taps. init has to run first, because it binds the taps and stores the
 * resting places that the later animations start from.
 */
#include "rooms/hundred/RQ_AllKillPlayers.h"

#include <functional>

#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/action/Animate.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec2;
using engine::Widget;

constexpr int kChips = 5;
constexpr int kCrowdSeat = 8;
constexpr int kBankerSeat = 9;
constexpr int kOwnSeat = 10;
constexpr int kNameBudget = 4;
constexpr float kSeatAvatar = 80;
constexpr float kOwnAvatar = 90;
constexpr int kFireTag = 110;
constexpr int kFireZ = 11;
constexpr float kFireFrame = 0.2f;
constexpr float kFireScale = 0.9f;
constexpr float kBounce = 10;
constexpr float kBounceTime = 0.08f;
constexpr int kFloatZ = 22;
constexpr float kFloatShift = 100;
constexpr float kFloatFade = 0.2f;
constexpr float kFloatStay = 1.2f;
constexpr const char* kFontBlue = "nn_room/nn_nn_zt_an_lan.fnt";
constexpr const char* kFontRed = "nn_room/nn_nn_zt_an_hong.fnt";
constexpr const char* kFontGrey = "nn_room/nn_nn_zt_an_hui.fnt";
constexpr const char* kNormal = "rm_btn_normal.png";
constexpr const char* kSelected = "rm_btn_selected.png";
constexpr const char* kUnclick = "rm_btn_unclick.png";
// The place getSeatPos gives for an id without a widget.
constexpr Vec2 kElsewhere{54, 50};

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

std::string cutName(const std::string& name) {
  char out[256] = {};
  Utils::parseName(kNameBudget, out, name.c_str());
  return out;
}

// A button gets the same frame for all three of its states, so pressing it does not change its
// look. A null widget, or one of another kind, fails both casts and is left alone.
void setFrame(Widget* w, const char* frame) {
  if (auto* button = dynamic_cast<engine::Button*>(w)) {
    button->loadTextures(frame, frame, frame, engine::ImageSource::Frame);
  } else if (auto* image = dynamic_cast<engine::ImageView*>(w)) {
    image->loadTexture(frame, engine::ImageSource::Frame);
  }
}

void setFont(Widget* w, const char* font) {
  if (auto* label = dynamic_cast<engine::TextBMFont*>(w)) label->setFntFile(font);
}

// Level 3 loads the frame 03.png. Below 1 the badge is only hidden.
void showVip(Widget* badge, int level) {
  auto* image = dynamic_cast<engine::ImageView*>(badge);
  if (!image) return;
  image->setVisible(level >= 1);
  if (level >= 1) image->loadTexture("0" + std::to_string(level) + ".png", engine::ImageSource::Frame);
}

}  // namespace

RQ_AllKillPlayers* RQ_AllKillPlayers::create(Widget* layout) { return engine::createWith<RQ_AllKillPlayers>(layout); }

bool RQ_AllKillPlayers::init(Widget* layout) {
  if (!layout) return false;
  layout_ = layout;
  RQ_ZJHModel* m = model();
  row_.chips = hundred::startingChips(m->money);
  lastMoney_ = m->money;
  layout_->setTouchEnabled(false);
  for (int s = 0; s < kRichSeats; ++s) {
    // Seat and empty-seat sign carry the same code, so a tap reports alike on either. Only the
    // sign takes touches at first; updateSeatInfo swaps the two when someone sits there.
    bind(seat(s), kFirstSeatCode + s, false);
    bind(kit::widget(seat(s), "noseat"), kFirstSeatCode + s, true);
  }
  bind(seat(kCrowdSeat), kCrowdCode, true);
  if (Widget* banker = seat(kBankerSeat)) {
    banker->setTouchEnabled(false);
    bind(kit::widget(banker, "head_img"), kBankerHeadCode, true);
  }
  if (Widget* own = seat(kOwnSeat)) {
    own->setTouchEnabled(false);
    bind(kit::widget(own, "head_img"), kOwnHeadCode, true);
    for (int i = 0; i < kChips; ++i) bind(kit::widget(own, "chouma" + std::to_string(i)), kFirstChipCode + i, true);
    bind(kit::widget(own, "repeat"), kRepeatCode, true);
  }
  // Chip 0 is the fallback: resetSelectedIndex moves the selection only if a chip equals the first
  // bet. Both need the chip values set above, and setUserInfo draws the outcome.
  row_.selected = 0;
  resetSelectedIndex();
  showReselectBetFlag(m->openAutoBet == 1);
  setUserInfo();
  // Taken once, while the seats are at rest. A position read in the middle of a jump would be off
  // by the bounce.
  for (int s = 0; s <= kCrowdSeat; ++s) places_[static_cast<std::size_t>(s)] = getSeatPos(s);
  return true;
}

Widget* RQ_AllKillPlayers::seat(int id) const { return kit::widget(layout_, "seat_" + std::to_string(id)); }

// All widgets share one listener, so the tag alone tells tapped which one it was. The listener is
// set even where touch is off, so enabling touch later is enough.
void RQ_AllKillPlayers::bind(Widget* w, int tag, bool touch) {
  if (!w) return;
  w->setTag(tag);
  w->addTouchEventListener({this, &RQ_AllKillPlayers::tapped});
  w->setTouchEnabled(touch);
}

void RQ_AllKillPlayers::tapped(Widget* sender, Widget::TouchEventType type) {
  if (type != Widget::TouchEventType::Ended) return;
  const int code = sender->getTag();
  const bool chipTap = code >= kFirstChipCode && code < kFirstChipCode + kChips;
  // While the user is banker a chip tap is dropped before it is reported; the other codes still go
  // out.
  if (chipTap && banker_) return;
  report(code);
  if (!chipTap) return;
  // Code 23 selects index 2. The code has been reported before the selection moves, and
  // setUserInfo then redraws the row with the new choice.
  row_.selected = code - kFirstChipCode;
  row_.userChose = true;
  setUserInfo();
}

// World position of a seat's anchor point. For the banker and the user it is the head picture
// rather than the whole panel.
engine::Vec2 RQ_AllKillPlayers::getSeatPos(int id) const {
  if (id >= 0 && id <= kCrowdSeat) {
    if (Widget* w = seat(id)) return w->convertToWorldSpaceAR({});
  }
  if (id == kBankerSeat || id == kOwnSeat) {
    if (Widget* head = kit::widget(seat(id), "head_img")) return head->convertToWorldSpaceAR({});
  }
  return kElsewhere;
}

void RQ_AllKillPlayers::resetTuhaoSeat(int s) {
  Widget* w = seat(s);
  if (!w) return;
  if (Widget* head = kit::widget(w, "head_img")) {
    head->removeAllNodes();
    head->setVisible(false);
  }
  if (Widget* empty = kit::widget(w, "noseat")) empty->setVisible(true);
  if (Widget* gold = kit::widget(w, "goldNum")) gold->setVisible(false);
  if (Widget* vip = kit::widget(w, "vipIcon")) vip->setVisible(false);
}

void RQ_AllKillPlayers::setAvatar(int s, const std::string& avatar, int uid, int sex, float size) {
  if (s < 0 || s > kOwnSeat || s == kCrowdSeat) return;
  Widget* head = kit::widget(seat(s), "head_img");
  if (!head) return;
  // The old picture goes first, so repeated updates replace it instead of stacking avatars.
  head->removeAllNodes();
  head->setOpacity(0);
  RQ_NetAvatar* picture = RQ_NetAvatar::create();
  if (!picture) return;
  picture->setAvatarByName(uid, avatar, sex, size);
  picture->setPosition(head->getContentSize().width / 2, head->getContentSize().height / 2);
  head->addNode(picture);
}

void RQ_AllKillPlayers::fillPanel(Widget* panel, const std::string& name, int64_t money, int vip) {
  if (!panel) return;
  kit::setText(panel, "userName", cutName(name));
  kit::setMoney(panel, "goldNum", money);
  showVip(kit::widget(panel, "vip"), vip);
}

void RQ_AllKillPlayers::updateClientInfo() {
  RQ_ZJHModel* m = model();
  fillPanel(seat(kOwnSeat), m->name, m->money, m->vlevel);
  setAvatar(kOwnSeat, m->avatar, m->uid, m->sex, kOwnAvatar);
}

// Writes money and avatar back to the model before drawing, while name and VIP level are only
// shown. The chip row is not refreshed here: lastMoney_ still holds the old amount, so the next
// updateUser sees the difference and does it, unless the row is locked.
void RQ_AllKillPlayers::updateUserInfo(engine::JsonView own) {
  RQ_ZJHModel* m = model();
  m->money = own["money"].asInt64();
  m->avatar = m->getRightAvatar(const_cast<Json::Value&>(own.value()));
  fillPanel(seat(kOwnSeat), own["name"].asString(), m->money, own["viplevel"].asInt());
  setAvatar(kOwnSeat, m->avatar, m->uid, m->sex, kOwnAvatar);
}

void RQ_AllKillPlayers::updateUserMomey() { kit::setMoney(seat(kOwnSeat), "goldNum", model()->money); }

void RQ_AllKillPlayers::updateBankerInfo(engine::JsonView banker) {
  Widget* panel = seat(kBankerSeat);
  fillPanel(panel, banker["name"].asString(), banker["bankermoney"].asInt64(), banker["viplevel"].asInt());
  setAvatar(kBankerSeat, model()->getRightAvatar(const_cast<Json::Value&>(banker.value())), banker["uid"].asInt(),
            banker["sex"].asInt(), kSeatAvatar);
}

void RQ_AllKillPlayers::updateBankerMoney(int64_t amount) { kit::setMoney(seat(kBankerSeat), "goldNum", amount); }

// Flag 1 makes the user the banker: the own panel with its chips gives way to the label, and
// tapped ignores chips. Any other value reverses this.
void RQ_AllKillPlayers::updateBankerInfo1(int flag) {
  banker_ = flag == 1;
  if (Widget* own = seat(kOwnSeat)) own->setVisible(!banker_);
  if (Widget* text = kit::widget(layout_, "Label_132")) text->setVisible(banker_);
}

// Chips.

void RQ_AllKillPlayers::updateFlagMoney(const std::vector<int64_t>& chips) {
  // Always five values: {100, 500} becomes 100, 500, 0, 0, 0, and a sixth would be dropped. The
  // buttons are not redrawn here.
  row_.chips.assign(kChips, 0);
  for (std::size_t k = 0; k < row_.chips.size() && k < chips.size(); ++k) row_.chips[k] = chips[k];
}

int64_t RQ_AllKillPlayers::chip(int index) const {
  return index >= 0 && index < static_cast<int>(row_.chips.size()) ? row_.chips[static_cast<std::size_t>(index)] : 0;
}

// Of several equal chips the last one wins; without a match the selection stays as it was.
void RQ_AllKillPlayers::resetSelectedIndex() {
  for (std::size_t i = 0; i < row_.chips.size(); ++i) {
    if (row_.chips[i] == firstBet_) row_.selected = static_cast<int>(i);
  }
}

void RQ_AllKillPlayers::chipLook(int index, bool enabled) {
  Widget* button = kit::widget(seat(kOwnSeat), "chouma" + std::to_string(index));
  if (!button) return;
  Widget* label = kit::widget(button, "num");
  kit::setText(label, kit::moneyText(chip(index)));
  button->setTouchEnabled(enabled);
  // Disabled takes precedence over selected. The selection itself stays in row_, so its look
  // returns once the chip is enabled again.
  if (!enabled) {
    setFrame(button, kUnclick);
    setFont(label, kFontGrey);
    return;
  }
  const bool selected = index == row_.selected;
  setFrame(button, selected ? kSelected : kNormal);
  setFont(label, selected ? kFontRed : kFontBlue);
}

void RQ_AllKillPlayers::setUserInfo() {
  RQ_ZJHModel* m = model();
  const hundred::ChipRefresh refresh =
      hundred::refreshChips(row_, m->money, std::max<int64_t>(1, m->wuhuaniuDouble), m->openAutoBet == 1);
  kit::setMoney(seat(kOwnSeat), "goldNum", m->money);
  // The enabled figure is a count from the left: 3 leaves chips 0, 1 and 2 open and greys 3 and 4.
  for (int i = 0; i < kChips; ++i) chipLook(i, i < refresh.enabled);
  showReselectBetFlag(refresh.repeatEnabled);
  // Sent with the same codes as taps, and only after the row has been redrawn.
  for (int index : refresh.reported) report(kFirstChipCode + index);
}

void RQ_AllKillPlayers::updateUser(float) {
  const int64_t money = model()->money;
  // lastMoney_ is left alone while the row is locked, so a change made in that time is still
  // noticed afterwards.
  if (money == lastMoney_ || locked_) return;
  lastMoney_ = money;
  setUserInfo();
}

void RQ_AllKillPlayers::reset() {
  locked_ = false;
  setUserInfo();
}

// The flag matters as much as the grey look: without it the next change of money would let
// updateUser open the chips again. reset lifts it.
void RQ_AllKillPlayers::updateSuoXizhu() {
  locked_ = true;
  for (int i = 0; i < kChips; ++i) chipLook(i, false);
  showReselectBetFlag(false);
}

void RQ_AllKillPlayers::showReselectBetFlag(bool enabled) {
  Widget* button = kit::widget(seat(kOwnSeat), "repeat");
  if (!button) return;
  button->setTouchEnabled(enabled);
  setFrame(button, enabled ? kNormal : kUnclick);
  setFont(kit::widget(button, "num_0"), enabled ? kFontBlue : kFontGrey);
}

// Seats.

void RQ_AllKillPlayers::updateSeatInfo(engine::JsonView seats) {
  // The list replaces the whole row: every rich seat is emptied first, so a seat missing from the
  // list ends up free. Anything but an array leaves all of them empty.
  for (int s = 0; s < kRichSeats; ++s) {
    resetTuhaoSeat(s);
    if (Widget* w = seat(s)) w->setTouchEnabled(false);
    if (Widget* empty = kit::widget(seat(s), "noseat")) empty->setTouchEnabled(true);
    taken_[static_cast<std::size_t>(s)] = false;
  }
  RQ_ZJHModel* m = model();
  for (unsigned i = 0; seats.isArray() && i < seats.size(); ++i) {
    const engine::JsonView entry = seats[static_cast<int>(i)];
    const int s = entry["seatid"].asInt();
    Widget* w = seat(s);
    // Ids outside the rich seats are skipped, which keeps an entry with id 8 or 9 from overwriting
    // the crowd button or the banker and from indexing past taken_.
    if (s < 0 || s >= kRichSeats || !w) continue;
    if (entry["uid"].asInt() == m->uid) m->ownRichSeat = s;
    if (Widget* head = kit::widget(w, "head_img")) head->setVisible(true);
    setAvatar(s, m->getRightAvatar(const_cast<Json::Value&>(entry.value())), entry["uid"].asInt(), entry["sex"].asInt(),
              kSeatAvatar);
    if (Widget* gold = kit::widget(w, "goldNum")) gold->setVisible(true);
    kit::setMoney(w, "goldNum", entry["money"].asInt64());
    showVip(kit::widget(w, "vipIcon"), entry["viplevel"].asInt());
    if (Widget* empty = kit::widget(w, "noseat")) {
      empty->setVisible(false);
      empty->setTouchEnabled(false);
    }
    w->setOpacity(255);
    w->setTouchEnabled(true);
    taken_[static_cast<std::size_t>(s)] = true;
  }
}

void RQ_AllKillPlayers::updateSeatMoneyInfo(int s, int64_t amount) {
  if (s >= 0 && s < kRichSeats) kit::setMoney(seat(s), "goldNum", amount);
}

// Animations.

void RQ_AllKillPlayers::showBaozhuang(bool on) {
  Widget* head = kit::widget(seat(kBankerSeat), "head_img");
  if (!head) return;
  // Removed even when turning on, so a second call restarts the fire instead of laying another
  // over it.
  head->removeNodeByTag(kFireTag);
  if (!on) return;
  auto* frames = engine::SpriteFrameCache::getInstance();
  std::vector<engine::SpriteFrame*> list;
  for (int i = 1; i <= 4; ++i) {
    if (engine::SpriteFrame* f = frames->findSpriteFrame("fire_" + std::to_string(i) + ".png")) list.push_back(f);
  }
  if (list.empty()) return;
  engine::Sprite* fire = engine::Sprite::createWithSpriteFrame(list.front());
  engine::Animation* animation = engine::Animation::create(list, kFireFrame);
  fire->setScale(kFireScale);
  fire->setPosition(head->getContentSize().width / 2, head->getContentSize().height / 2);
  // Plays forward, then backward, without end. With all four frames that is 0.8 s each way.
  fire->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::Animate::create(animation), engine::Animate::create(animation->reversed()))));
  head->addNode(fire, kFireZ, kFireTag);
}

void RQ_AllKillPlayers::jumpWhenSendBet(int s) {
  Widget* w = seat(s);
  if (s < 0 || s > kCrowdSeat || !w) return;
  const Vec2 home = places_[static_cast<std::size_t>(s)];
  // places_ holds world coordinates, while setPosition and MoveTo work in the parent's space.
  const Vec2 local = w->getParent() ? w->getParent()->convertToNodeSpace(home) : home;
  const Vec2 start = local;
  // A bet arriving in mid-jump stops the running jump and starts again from the stored place, so
  // quick bets cannot make the seat drift. The seat rises 10, holds for 0.08 s and is set straight
  // back.
  w->stopAllActions();
  w->setPosition(start);
  w->runAction(engine::Sequence::create(engine::MoveTo::create(kBounceTime, start + Vec2{0, kBounce}),
                                        engine::DelayTime::create(kBounceTime), engine::Place::create(start)));
}

// Floats a win over a rich seat; zero and losses show nothing. The work is done on a clone, so the
// pattern stays in place for the next win and several can overlap. With delay 1 the clone appears
// at 1 s, 100 to the left, reaches the pattern's place at 1.2 s, leaves at 2.6 s and removes
// itself at 2.8 s.
void RQ_AllKillPlayers::showFloatWord(float delay, int s, int64_t amount) {
  if (s < 0 || s >= kRichSeats || amount <= 0) return;
  Widget* w = seat(s);
  Widget* pattern = kit::widget(w, "floatbg");
  if (!pattern) return;
  Widget* clone = pattern->clone();
  clone->setVisible(false);
  clone->setPosition(pattern->getPosition() - Vec2{kFloatShift, 0});
  clone->setOpacity(0);
  w->addChild(clone, kFloatZ, s);
  Widget* word = kit::widget(clone, "floatword");
  kit::setText(word, "+" + kit::moneyText(amount));
  if (word) {
    word->setOpacity(0);
    // The word runs its own fade, timed to the same delay as the clone's slide.
    word->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(kFloatFade),
                                             engine::DelayTime::create(kFloatStay),
                                             engine::FadeIn::create(kFloatFade)));
  }
  clone->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::Show::create(),
      engine::CallFunc::create(std::function<void()>([this, s] { playWinGoldAnim(s); })),
      engine::Spawn::create(engine::EaseSineIn::create(engine::MoveBy::create(kFloatFade, {kFloatShift, 0})),
                            engine::FadeIn::create(kFloatFade)),
      engine::DelayTime::create(kFloatStay),
      engine::EaseSineIn::create(engine::MoveBy::create(kFloatFade, {kFloatShift, 0})), engine::RemoveSelf::create()));
}

void RQ_AllKillPlayers::playWinGoldAnim(int s) {
  if (s < 0 || s >= kRichSeats) return;
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("zjh_room/zjh_dh_bzf_js0.plist", "zjh_room/zjh_dh_bzf_js0.png");
  frames->addSpriteFramesWithFile("zjh_room/zjh_dh_bzf_js1.plist", "zjh_room/zjh_dh_bzf_js1.png");
  // The armature is created by name, so its frames and data have to be loaded before create.
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("zjh_room/zjh_dh_bzf_js.ExportJson");
  engine::Armature* armature = engine::Armature::create("zjh_dh_bzf_js");
  if (!armature) return;
  // Added to the layout rather than the seat, so the stored world place is converted to the
  // layout's space.
  armature->setPosition(layout_->convertToNodeSpace(places_[static_cast<std::size_t>(s)]));
  layout_->addNode(armature, kFloatZ);
  // Set before play, so no event is missed. The first event other than Start removes the armature,
  // which keeps finished effects from piling up.
  armature->getAnimation()->setMovementEventCallFunc(
      {this, [](RQ_AllKillPlayers*, engine::Armature* a, engine::MovementEventType type, const std::string&) {
         if (type != engine::MovementEventType::Start) a->removeFromParent();
       }});
  armature->getAnimation()->play("JS2");
}
