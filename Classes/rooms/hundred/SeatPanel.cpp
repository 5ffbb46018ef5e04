/*
 * Draws the seats, the user's own panel and the chip row of a hundred-player room, and turns taps
 * into the room's codes. Binding stores a code as the widget's tag; a tap reads it back and passes
 * it to the selector and the event handler. Gold is taken from the shared model, and a central
 * refresh works out from it which chips and whether the repeat button are lit. The initialisation
 * must succeed before anything else is called, because it stores the rules, the widget names and
 * the home positions that the animations start from.
 */
#include "rooms/hundred/SeatPanel.h"

#include <cstdio>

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
#include "services/ranks/RankRows.h"

namespace hundred {
namespace {

using engine::Vec2;
using engine::Widget;

constexpr int kNameBudget = 4;
constexpr int kFireTag = 110;
constexpr int kFireZ = 11;
constexpr float kFireFrame = 0.2f;
constexpr float kFireScale = 0.9f;
constexpr float kBounce = 10;
constexpr float kBounceTime = 0.08f;
constexpr int kFloatZ = 22;
constexpr float kFloatRise = 70;
constexpr float kFloatRiseTime = 1.5f;
constexpr float kFloatShift = 100;
constexpr float kFloatFade = 0.2f;
constexpr float kFloatStay = 1.2f;
constexpr const char* kFontBlue = "nn_room/nn_nn_zt_an_lan.fnt";

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

// The buffer starts zeroed, so a name for which parseName writes nothing comes back as an empty
// string.
std::string cutName(const std::string& name) {
  char out[256] = {};
  Utils::parseName(kNameBudget, out, name.c_str());
  return out;
}

// A button gets one picture for its three states, so pressing it changes nothing. Null or a widget
// of another type fails both casts and is left alone.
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

struct ChipPictures {
  int64_t value;
  const char* button;
  const char* halo;
};
constexpr ChipPictures kChipPictures[] = {
    {100, "bairenchang_anniu_fama_100.png", "bairenchang_anniu_fama_100_guanghuan.png"},
    {1'000, "bairenchang_anniu_fama_1000.png", "bairenchang_anniu_fama_1000_guanghuan.png"},
    {10'000, "bairenchang_anniu_fama_1wan.png", "bairenchang_anniu_fama_1wan_guanghuan.png"},
    {100'000, "bairenchang_anniu_fama_10wan.png", "bairenchang_anniu_fama_10wan_guanghuan.png"},
    {1'000'000, "bairenchang_anniu_fama_100wan.png", "bairenchang_anniu_fama_100wan_guanghuan.png"},
};

}  // namespace

// Matches the exact value, not a range: 10'000 finds its own picture, while 5'000 matches no row
// and gets the picture after the loop.
std::string SeatPanel::getBetStr(int64_t value) {
  for (const ChipPictures& c : kChipPictures) {
    if (c.value == value) return c.button;
  }
  return "bairenchang_anniu_fama_1000wan.png";
}

std::string SeatPanel::getBetKuangStr(int64_t value) {
  for (const ChipPictures& c : kChipPictures) {
    if (c.value == value) return c.halo;
  }
  return kChipPictures[0].halo;
}

// Keeps pointers to the rules and the widget names, not copies, so both must outlive the panel. A
// null layout fails before anything is stored.
bool SeatPanel::init(Widget* layout, const RoomRules& rules, const SeatWidgets& widgets) {
  if (!layout) return false;
  rules_ = &rules;
  widgets_ = &widgets;
  layout_ = layout;
  taken_.assign(static_cast<std::size_t>(rules.richSeats), false);
  RQ_ZJHModel* m = model();
  row_.chips = startingChips(m->money);
  // One value per button: missing values become 0 and surplus ones are cut, so later loops over
  // the buttons stay in range.
  row_.chips.resize(static_cast<std::size_t>(rules.chips), 0);
  lastMoney_ = m->money;
  layout_->setTouchEnabled(false);
  for (int s = 0; s < rules.richSeats; ++s) {
    // The seat and its empty picture share a code, for example 11 + 3 = 14 for seat 3 of the bull
    // room. At first the empty picture alone takes touches; updateSeatInfo hands them to the seat
    // when someone sits down.
    bind(seat(s), rules.firstSeatCode + s, false);
    bind(kit::widget(seat(s), widgets.emptySeat), rules.firstSeatCode + s, true);
  }
  bind(seat(rules.crowdSeat), rules.crowdCode, true);
  if (Widget* banker = rules.bankerSeat >= 0 ? seat(rules.bankerSeat) : nullptr) {
    banker->setTouchEnabled(false);
    bind(kit::widget(banker, widgets.head), rules.bankerHeadCode, true);
  }
  if (Widget* own = seat(rules.ownSeat)) {
    own->setTouchEnabled(false);
    bind(kit::widget(own, widgets.ownTap), rules.ownHeadCode, true);
    for (int i = 0; i < rules.chips; ++i) bind(chipButton(i), rules.firstChipCode + i, true);
    bind(kit::widget(own, "repeat"), rules.repeatCode, true);
  }
  // Set first because resetSelectedIndex leaves the selection as it is when no chip equals
  // `firstBet_`.
  row_.selected = 0;
  resetSelectedIndex();
  showReselectBetFlag(repeatSwitchOn());
  setUserInfo();
  // World positions of the rich seats and the crowd, indexed by seat number. They are taken before
  // any hop has moved a seat, so jumpWhenSendBet can always return to the true place.
  for (int s = 0; s <= rules.crowdSeat; ++s) places_.push_back(getSeatPos(s));
  return true;
}

Widget* SeatPanel::seat(int id) const { return kit::widget(layout_, "seat_" + std::to_string(id)); }

// The layout may number its chips from another start: index 2 with a `firstChipName` of 1 looks
// for number 3. The format must take exactly one int.
Widget* SeatPanel::chipButton(int index) const {
  char name[32];
  std::snprintf(name, sizeof name, widgets_->chipFormat, index + widgets_->firstChipName);
  return kit::widget(seat(rules_->ownSeat), name);
}

// A room's own switch function, where it has one, replaces the model's flag. Just the value 1
// counts as on.
bool SeatPanel::repeatSwitchOn() const {
  return (widgets_->repeatSwitch ? widgets_->repeatSwitch() : model()->openAutoBet) == 1;
}

// The range test must come first, since it keeps the index inside `taken_`.
bool SeatPanel::seatTaken(int s) const { return isRich(s) && taken_[static_cast<std::size_t>(s)]; }

// A null widget is skipped, so a layout may lack a piece. The tag set here is what tapped later
// reads as the code, so nothing else may change it.
void SeatPanel::bind(Widget* w, int tag, bool touch) {
  if (!w) return;
  w->setTag(tag);
  w->addTouchEventListener({this, &SeatPanel::tapped});
  w->setTouchEnabled(touch);
}

// `byHand` is true for a finger's tap and false when the panel itself moves the selection, so the
// listener can tell the two apart. Either handler may be unset.
void SeatPanel::report(int code, bool byHand) const {
  if (selector_) selector_(code);
  if (events_) events_(seatEvent(*rules_, code, byHand));
}

void SeatPanel::tapped(Widget* sender, Widget::TouchEventType type) {
  if (type != Widget::TouchEventType::Ended) return;
  const int code = sender->getTag();
  const ViewEvent event = seatEvent(*rules_, code);
  const bool chipTap = event.kind == ViewEvent::Kind::Chip;
  // While the user is the banker, a chip tap ends here and is not even reported.
  if (chipTap && banker_) return;
  // The report goes out before the selection changes, so a listener that reads the panel now still
  // sees the former chip.
  report(code, true);
  if (!chipTap) return;
  row_.selected = event.index;
  row_.userChose = true;
  setUserInfo();
}

// Reads where the widget is now, so a seat in mid-hop gives its moved position; `places_` holds
// the resting ones. The banker and the user are located by their head or tap widget, and a seat
// that is not found gives the room's `elsewhere` point.
engine::Vec2 SeatPanel::getSeatPos(int id) const {
  if (id >= 0 && id <= rules_->crowdSeat) {
    if (Widget* w = seat(id)) return w->convertToWorldSpaceAR({});
  }
  if (id == rules_->bankerSeat || id == rules_->ownSeat) {
    const char* head = id == rules_->ownSeat ? widgets_->ownTap : widgets_->head;
    if (Widget* w = kit::widget(seat(id), head)) return w->convertToWorldSpaceAR({});
  }
  return widgets_->elsewhere;
}

// Changes the look and leaves `taken_` alone; updateSeatInfo clears that record itself.
void SeatPanel::resetTuhaoSeat(int s) {
  Widget* w = isRich(s) ? seat(s) : nullptr;
  if (!w) return;
  if (Widget* head = kit::widget(w, widgets_->head)) {
    head->removeAllNodes();
    head->setVisible(false);
  }
  // Tests the name's first character, so an empty name means the room has no head frame. The
  // pointer itself must not be null.
  if (Widget* frame = *widgets_->headFrame ? kit::widget(w, widgets_->headFrame) : nullptr) frame->setVisible(false);
  Widget* empty = kit::widget(w, widgets_->emptySeat);
  if (empty) empty->setVisible(true);
  if (Widget* gold = kit::widget(w, widgets_->seatMoney)) gold->setVisible(false);
  if (Widget* vip = kit::widget(w, widgets_->seatVip)) vip->setVisible(false);
  // Other rooms stop here with the seat's opacity and touch unchanged, which is why updateSeatInfo
  // sets the touches again for every rich seat.
  if (!widgets_->emptySeatFades) return;
  if (empty) empty->setTouchEnabled(true);
  w->setOpacity(0);
  w->setTouchEnabled(false);
}

// The crowd has a seat widget but no portrait, so its number is turned away here.
void SeatPanel::setAvatar(int s, const std::string& avatar, int uid, int sex, float size) {
  if (!isRich(s) && s != rules_->bankerSeat && s != rules_->ownSeat) return;
  putNetAvatarInMiddle(kit::widget(seat(s), widgets_->head), uid, avatar, sex, size, 0);
}

void SeatPanel::fillPanel(Widget* panel, const std::string& name, int64_t money, int vip) {
  if (!panel) return;
  kit::setText(panel, widgets_->panelName, cutName(name));
  kit::setMoney(panel, widgets_->panelMoney, money);
  ranks::showVipBadge(kit::widget(panel, "vip"), vip);
}

void SeatPanel::updateClientInfo() {
  RQ_ZJHModel* m = model();
  fillPanel(seat(rules_->ownSeat), m->name, m->money, m->vlevel);
  setAvatar(rules_->ownSeat, m->avatar, m->uid, m->sex, widgets_->ownAvatar);
}

// Gold and avatar go into the model, while name and VIP level are drawn from the message and not
// stored. The chips are not redrawn here; updateUser notices the changed gold on its next call.
void SeatPanel::updateUserInfo(engine::JsonView own) {
  RQ_ZJHModel* m = model();
  m->money = own["money"].asInt64();
  m->avatar = m->getRightAvatar(const_cast<Json::Value&>(own.value()));
  fillPanel(seat(rules_->ownSeat), own["name"].asString(), m->money, own["viplevel"].asInt());
  setAvatar(rules_->ownSeat, m->avatar, m->uid, m->sex, widgets_->ownAvatar);
}

void SeatPanel::updateUserMomey() { kit::setMoney(seat(rules_->ownSeat), widgets_->panelMoney, model()->money); }

void SeatPanel::updateBankerInfo(engine::JsonView banker) {
  if (rules_->bankerSeat < 0) return;
  fillPanel(seat(rules_->bankerSeat), banker["name"].asString(), banker["bankermoney"].asInt64(),
            banker["viplevel"].asInt());
  setAvatar(rules_->bankerSeat, model()->getRightAvatar(const_cast<Json::Value&>(banker.value())),
            banker["uid"].asInt(), banker["sex"].asInt(), widgets_->seatAvatar);
}

void SeatPanel::updateBankerMoney(int64_t amount) {
  if (rules_->bankerSeat >= 0) kit::setMoney(seat(rules_->bankerSeat), widgets_->panelMoney, amount);
}

// Flag 1 makes the user the banker: his own seat disappears with the chip row inside it, and the
// text takes its place. Any other flag undoes this.
void SeatPanel::updateBankerInfo1(int flag) {
  if (rules_->bankerSeat < 0) return;
  banker_ = flag == 1;
  if (Widget* own = seat(rules_->ownSeat)) own->setVisible(!banker_);
  if (Widget* text = kit::widget(layout_, "Label_132")) text->setVisible(banker_);
}

void SeatPanel::hideBottomLayerCallBack() {
  if (rules_->bankerSeat < 0) return;
  if (Widget* text = kit::widget(layout_, "Label_132")) text->setVisible(true);
}

// Chips.

void SeatPanel::updateFlagMoney(const std::vector<int64_t>& chips) {
  // Starts from zeros, so a short list leaves 0 in the last buttons and a long one is cut: of six
  // values for five buttons, the sixth is dropped. Nothing is redrawn until the next refresh.
  row_.chips.assign(static_cast<std::size_t>(rules_->chips), 0);
  for (std::size_t k = 0; k < row_.chips.size() && k < chips.size(); ++k) row_.chips[k] = chips[k];
}

int64_t SeatPanel::chip(int index) const {
  return index >= 0 && index < static_cast<int>(row_.chips.size()) ? row_.chips[static_cast<std::size_t>(index)] : 0;
}

void SeatPanel::resetSelectedIndex() {
  for (std::size_t i = 0; i < row_.chips.size(); ++i) {
    if (row_.chips[i] == firstBet_) {
      row_.selected = static_cast<int>(i);
      return;
    }
  }
}

// The value is written even on a disabled chip. The disabled look wins over the selected one, so a
// selected chip can be drawn grey while `row_.selected` still points at it.
void SeatPanel::chipLook(int index, bool enabled) {
  Widget* button = chipButton(index);
  if (!button) return;
  const ChipLook& look = widgets_->look;
  Widget* label = kit::widget(button, widgets_->chipLabel);
  kit::setText(label, kit::moneyText(chip(index)));
  button->setTouchEnabled(enabled);
  if (!enabled) {
    setFrame(button, look.disabled);
    setFont(label, look.disabledFont);
    return;
  }
  const bool selected = index == row_.selected;
  setFrame(button, selected ? look.selected : look.normal);
  setFont(label, selected ? look.selectedFont : widgets_->chipFont);
}

void SeatPanel::showBetFlag(int index, bool enabled) {
  chipLook(index, enabled);
  // Stepping down is for the selected chip when it has just been disabled, in rooms that allow it,
  // and while the gold still covers the first chip. Otherwise the selection stays.
  if (enabled || index != row_.selected || !rules_->chipStepsDown || model()->money < chip(0)) return;
  row_.userChose = false;
  dealChangeBet(index);
}

void SeatPanel::chooseBestChip() {
  RQ_ZJHModel* m = model();
  // The table's multiple is raised to at least 1, so a value of 0 counts as a plain table.
  row_.selected = bestChip(row_, m->money, std::max<int64_t>(1, m->wuhuaniuDouble), chipRule());
  report(rules_->firstChipCode + row_.selected, false);
}

void SeatPanel::dealChangeBet(int index) {
  RQ_ZJHModel* m = model();
  const int lower = lowerChip(row_, index, m->money, std::max<int64_t>(1, m->wuhuaniuDouble), chipRule());
  // A negative index means no lower chip fits; the selection and the reported stake then stay as
  // they were.
  if (lower < 0) return;
  row_.selected = lower;
  chipLook(lower, true);
  // The lower chip is reported as a chip code, so the stake follows the lit chip.
  report(rules_->firstChipCode + lower, false);
}

void SeatPanel::setUserInfo() {
  RQ_ZJHModel* m = model();
  const ChipRefresh refresh =
      refreshChips(row_, m->money, std::max<int64_t>(1, m->wuhuaniuDouble), repeatSwitchOn(), chipRule());
  kit::setMoney(seat(rules_->ownSeat), widgets_->panelMoney, m->money);
  // `enabled` is a count from the first button: with 3, buttons 0 to 2 are lit and 3 and 4 are
  // grey.
  for (int i = 0; i < rules_->chips; ++i) chipLook(i, i < refresh.enabled);
  showReselectBetFlag(refresh.repeatEnabled);
  // Reported last, when the buttons already show the new state.
  for (int index : refresh.reported) report(rules_->firstChipCode + index, false);
}

void SeatPanel::updateUser(float) {
  const int64_t money = model()->money;
  // A locked row returns before `lastMoney_` is updated, so gold that changed during the lock is
  // still seen as new and refreshed once the lock is gone.
  if (money == lastMoney_ || (locked_ && widgets_->lockHoldsChips)) return;
  lastMoney_ = money;
  setUserInfo();
}

void SeatPanel::reset() {
  locked_ = false;
  setUserInfo();
}

// Greys the chips and the repeat button until reset. In rooms with `lockHoldsChips` updateUser
// also holds back; a direct call of setUserInfo does not ask about the lock.
void SeatPanel::updateSuoXizhu() {
  locked_ = true;
  for (int i = 0; i < rules_->chips; ++i) suoBetFlag(i);
  showReselectBetFlag(false);
}

void SeatPanel::showReselectBetFlag(bool enabled) {
  Widget* button = kit::widget(seat(rules_->ownSeat), "repeat");
  if (!button) return;
  const ChipLook& look = widgets_->look;
  button->setTouchEnabled(enabled);
  setFrame(button, enabled ? look.repeatOn : look.repeatOff);
  Widget* label = kit::widget(button, widgets_->repeatLabel);
  // A room with pictures for the repeat label swaps them and is done; the fonts below serve rooms
  // whose label is text.
  if (look.repeatLabelOn) {
    setFrame(label, enabled ? look.repeatLabelOn : look.repeatLabelOff);
    return;
  }
  const bool blue = enabled && widgets_->repeatFontFollows;
  setFont(label, blue ? kFontBlue : look.disabledFont);
}

// Seats.

void SeatPanel::updateSeatInfo(engine::JsonView seats) {
  // First every rich seat is emptied, then the listed ones are filled, so a player missing from
  // the message disappears. A message that is not an array leaves all rich seats empty.
  for (int s = 0; s < rules_->richSeats; ++s) {
    resetTuhaoSeat(s);
    if (Widget* w = seat(s)) w->setTouchEnabled(false);
    if (Widget* empty = kit::widget(seat(s), widgets_->emptySeat)) empty->setTouchEnabled(true);
    taken_[static_cast<std::size_t>(s)] = false;
  }
  RQ_ZJHModel* m = model();
  for (unsigned i = 0; seats.isArray() && i < seats.size(); ++i) {
    const engine::JsonView entry = seats[static_cast<int>(i)];
    const int s = entry["seatid"].asInt();
    // The user's own place is recorded though it draws nothing.
    if (entry["uid"].asInt() == m->uid && (isRich(s) || s == rules_->ownSeat)) m->ownRichSeat = s;
    Widget* w = isRich(s) ? seat(s) : nullptr;
    if (!w) continue;
    if (Widget* head = kit::widget(w, widgets_->head)) head->setVisible(true);
    if (Widget* frame = *widgets_->headFrame ? kit::widget(w, widgets_->headFrame) : nullptr) frame->setVisible(true);
    setAvatar(s, m->getRightAvatar(const_cast<Json::Value&>(entry.value())), entry["uid"].asInt(), entry["sex"].asInt(),
              widgets_->seatAvatar);
    if (Widget* gold = kit::widget(w, widgets_->seatMoney)) gold->setVisible(true);
    kit::setMoney(w, widgets_->seatMoney, entry["money"].asInt64());
    ranks::showVipBadge(kit::widget(w, widgets_->seatVip), entry["viplevel"].asInt());
    if (Widget* empty = kit::widget(w, widgets_->emptySeat)) {
      empty->setVisible(false);
      empty->setTouchEnabled(false);
    }
    // Undoes the zero opacity that resetTuhaoSeat leaves in rooms where empty seats fade.
    w->setOpacity(255);
    w->setTouchEnabled(true);
    taken_[static_cast<std::size_t>(s)] = true;
  }
}

void SeatPanel::updateSeatMoneyInfo(int s, int64_t amount) {
  if (isRich(s)) kit::setMoney(seat(s), widgets_->seatMoney, amount);
  // Draws the amount without storing it: the model's gold, and with it the lit chips, stays as it
  // was.
  if (s == rules_->ownSeat && widgets_->ownMoneyBySeat) kit::setMoney(seat(s), widgets_->panelMoney, amount);
}

// Animations.

void SeatPanel::showBaozhuang(bool on) {
  Widget* head = rules_->bankerSeat >= 0 ? kit::widget(seat(rules_->bankerSeat), widgets_->head) : nullptr;
  if (!head) return;
  // The old fire goes first, so repeated calls do not stack flames; switching off ends right after
  // it.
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
  // Plays forward and then backward so the loop has no jump: with four frames of 0.2 s, each way
  // takes 0.8 s and the cycle 1.6 s.
  fire->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::Animate::create(animation), engine::Animate::create(animation->reversed()))));
  head->addNode(fire, kFireZ, kFireTag);
}

void SeatPanel::jumpWhenSendBet(int s) {
  Widget* w = s >= 0 && s <= rules_->crowdSeat ? seat(s) : nullptr;
  if (!w || static_cast<std::size_t>(s) >= places_.size()) return;
  const Vec2 home = places_[static_cast<std::size_t>(s)];
  // Homes are kept in world coordinates, but a widget's position is relative to its parent.
  const Vec2 local = w->getParent() ? w->getParent()->convertToNodeSpace(home) : home;
  // Stops a hop still under way and puts the seat back home, so quick bets in a row cannot push it
  // ever higher.
  w->stopAllActions();
  w->setPosition(local);
  engine::FiniteTimeAction* back =
      widgets_->hopGlidesBack
          ? static_cast<engine::FiniteTimeAction*>(engine::MoveTo::create(kBounceTime, local))
          : engine::Sequence::create(engine::DelayTime::create(kBounceTime), engine::Place::create(local));
  // Up 10 points in 0.08 s, then down in another 0.08 s, either gliding or waiting and snapping
  // back.
  w->runAction(engine::Sequence::create(engine::MoveTo::create(kBounceTime, local + Vec2{0, kBounce}), back));
}

void SeatPanel::showFloatWord(float delay, int s, int64_t amount) {
  if (!isRich(s) || amount <= 0) return;
  Widget* w = seat(s);
  Widget* pattern = kit::widget(w, "floatbg");
  if (!pattern) return;
  if (widgets_->floatRises) return riseFloatWord(w, pattern, delay, s, amount);
  Widget* clone = pattern->clone();
  clone->setVisible(false);
  // Starts 100 points to the left, slides to the pattern's place in 0.2 s, stays 1.2 s and slides
  // 100 further right: 1.6 s in all after the delay.
  clone->setPosition(pattern->getPosition() - Vec2{kFloatShift, 0});
  clone->setOpacity(0);
  w->addChild(clone, kFloatZ, s);
  Widget* word = kit::widget(clone, "floatword");
  kit::setText(word, "+" + kit::moneyText(amount));
  if (word) {
    // The word is faded by its own action, which waits for the same delay as the clone's, so the
    // two appear together.
    word->setOpacity(0);
    word->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(kFloatFade),
                                             engine::DelayTime::create(kFloatStay),
                                             engine::FadeIn::create(kFloatFade)));
  }
  engine::FiniteTimeAction* onward = engine::EaseSineIn::create(engine::MoveBy::create(kFloatFade, {kFloatShift, 0}));
  if (widgets_->floatFadesTwice) {
    // Fading to 0 in no time hides the clone at once; it then fades in again while sliding away.
    onward = engine::Sequence::create(engine::FadeTo::create(0, 0),
                                      engine::Spawn::create(onward, engine::FadeIn::create(kFloatFade)));
  }
  clone->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::Show::create(),
      engine::CallFunc::create(std::function<void()>([this, s] { playWinGoldAnim(s); })),
      engine::Spawn::create(engine::EaseSineIn::create(engine::MoveBy::create(kFloatFade, {kFloatShift, 0})),
                            engine::FadeIn::create(kFloatFade)),
      engine::DelayTime::create(kFloatStay), onward, engine::RemoveSelf::create()));
}

// Here the word is visible at once, waits out the delay in place and then rises 70 points in 1.5 s
// before removing itself. The gold animation starts immediately, without the delay.
void SeatPanel::riseFloatWord(Widget* w, Widget* pattern, float delay, int s, int64_t amount) {
  Widget* clone = pattern->clone();
  clone->setPosition(pattern->getPosition());
  w->addChild(clone, kFloatZ, s);
  kit::setText(clone, "floatword", "+" + kit::moneyText(amount));
  clone->setVisible(true);
  clone->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                            engine::MoveBy::create(kFloatRiseTime, {0, kFloatRise}),
                                            engine::RemoveSelf::create()));
  playWinGoldAnim(s);
}

void SeatPanel::playWinGoldAnim(int s) {
  if (!isRich(s) || static_cast<std::size_t>(s) >= places_.size()) return;
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("zjh_room/zjh_dh_bzf_js0.plist", "zjh_room/zjh_dh_bzf_js0.png");
  frames->addSpriteFramesWithFile("zjh_room/zjh_dh_bzf_js1.plist", "zjh_room/zjh_dh_bzf_js1.png");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("zjh_room/zjh_dh_bzf_js.ExportJson");
  engine::Armature* armature = engine::Armature::create("zjh_dh_bzf_js");
  if (!armature) return;
  armature->setPosition(layout_->convertToNodeSpace(places_[static_cast<std::size_t>(s)]));
  // Added to the layout rather than the seat, at the seat's resting place, so a hop does not carry
  // the gold along.
  layout_->addNode(armature, kFloatZ);
  armature->getAnimation()->setMovementEventCallFunc(
      {this, [](SeatPanel*, engine::Armature* a, engine::MovementEventType type, const std::string&) {
         // The first event after the start removes the armature, so it plays once even if its
         // movement would loop.
         if (type != engine::MovementEventType::Start) a->removeFromParent();
       }});
  armature->getAnimation()->play("JS2");
}

}  // namespace hundred
