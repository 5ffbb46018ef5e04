/*
 * Draws the seats and their cards through widgets that it looks up by name in one layout. init
 * must run first: it stores where the layout puts the cards, and later methods move them between
 * those deal places and the fixed places of a looked-at hand. A hand goes from faPaiCard through
 * showClientCard or showOtherPlayerKanPai to showWinCard, and resetAllCard clears the table again.
 * Whether the own cards have been seen is kept in the shared data manager, because both the words
 * and the drawing order depend on it. Taps and the end of the deal leave through report.
 */
#include "rooms/zjh/RQ_ZjhRoomPlayerAndCard.h"

#include <cstdio>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/ui/ImageView.h"
#include "rooms/common/HeadPicture.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "rooms/zjh/ZjhProtocol.h"
#include "rooms/zjh/ZjhSeatLook.h"

namespace {

using engine::Vec2;
using engine::Widget;

// Positions 0 to 4 get the tags 13 to 17. seatTapped passes the tag on unchanged, so the room
// depends on this number.
constexpr int kFirstSeatTag = 13;
constexpr Vec2 kDealFrom{990, 694};
constexpr float kDealStartScale = 0.26f;
constexpr float kOwnCardScale = 0.34f;
constexpr float kOtherCardScale = 0.26f;
constexpr float kDealStartRotation = -49;
constexpr float kDealFlight = 0.2f;
constexpr float kDealJump = 100;
constexpr Vec2 kPilePlace{641, 549};
constexpr int kDealWaitTag = 27;
constexpr float kLookFlight = 0.1f;
constexpr Vec2 kOwnTypePlace{640, 140};
constexpr Vec2 kOwnStatePlace{640, 200};
// The back exists as a frame name and as a file path. Each needs its own image source, which
// showBack pairs up.
constexpr const char* kBackFrame = "card_back.png";
constexpr const char* kBackFile = "zjh_room/poker1/card_back.png";
constexpr const char* kFrontFile = "zjh_room/poker1/card_front.png";
constexpr const char* kOwnBacking = "zjh_room/zjh_client_carddi.png";
constexpr const char* kOwnBackingRaised = "zjh_room/zjh_client_carddi_un.png";
constexpr const char* kFoldedPicture = "zjh_room/zjh_qipai_card.png";
constexpr const char* kLostPicture = "zjh_room/zjh_bipai_shu.png";
constexpr float kHeadSize = 90;

struct LookedPlace {
  float x, y, angle;
};
// One row per position, one entry per card. The own hand is fanned with the angles -14, 0 and 15,
// and the other hands stay upright. init flattens the table, so position 2, card 1 goes to index 2
// * 3 + 1 = 7.
constexpr LookedPlace kLooked[RQ_ZjhRoomPlayerAndCard::kPositions][RQ_ZjhRoomPlayerAndCard::kCards] = {
    {{603, 199, -14}, {644, 205, 0}, {679, 193, 15}}, {{976, 345, 0}, {1005, 345, 0}, {1035, 345, 0}},
    {{976, 536, 0}, {1005, 536, 0}, {1035, 536, 0}},  {{247, 536, 0}, {276, 536, 0}, {306, 536, 0}},
    {{247, 346, 0}, {276, 346, 0}, {306, 346, 0}},
};

// The values are indexes into the words of stateWord, so the two orders must stay the same.
enum StateWord : int { kSeenWord = 0, kFoldedWord = 1, kLostWord = 2 };

// The cast gives null for a null widget as well as for one that is not an image, so callers can
// pass the result of a lookup unchecked.
void load(Widget* w, const char* picture, engine::ImageSource source = engine::ImageSource::File) {
  if (auto* image = dynamic_cast<engine::ImageView*>(w)) image->loadTexture(picture, source);
}

void showIf(Widget* w, bool visible) {
  if (w) w->setVisible(visible);
}

/// The darkening overlay that only the own cards have.
Widget* overlay(Widget* card) { return card ? engine::findWidgetByName(card, "black") : nullptr; }

// The show-down of a winner: the veil over the table, then his cards, his backing and his seat above it.
enum ShowDownZ : int { kVeilZ = 2, kWinnerCardZ = 3, kWinnerBackingZ = 4, kWinnerSeatZ = 5 };

void setZ(engine::Node* node, int z) {
  if (node) node->setLocalZOrder(z);
}

}  // namespace

RQ_ZjhRoomPlayerAndCard* RQ_ZjhRoomPlayerAndCard::create(Widget* layout) {
  return engine::createWith<RQ_ZjhRoomPlayerAndCard>(layout);
}

// Must run before anything moves a card, because the positions read here are the only record of
// the layout's deal places. A card that the layout lacks gets a zero place, which keeps the
// indexes regular.
bool RQ_ZjhRoomPlayerAndCard::init(Widget* layout) {
  if (!layout) return false;
  layout_ = layout;
  for (int pos = 0; pos < kPositions; ++pos) {
    for (int i = 0; i < kCards; ++i) {
      Widget* c = card(pos, i);
      dealPlaces_[pos * kCards + i] = c ? c->getPosition() : Vec2{};
      showIf(c, false);
      lookedPlaces_[pos * kCards + i] = {kLooked[pos][i].x, kLooked[pos][i].y};
      lookedAngles_[pos * kCards + i] = kLooked[pos][i].angle;
    }
    if (Widget* seat = seatWidget(pos)) {
      seatPlaces_[pos] = seat->getPosition();
      seat->setTag(kFirstSeatTag + pos);
      seat->addTouchEventListener({this, &RQ_ZjhRoomPlayerAndCard::seatTapped});
      // At first only the own seat can be tapped. showPlayer opens another seat when someone sits
      // there and hidePlayer closes it again.
      seat->setTouchEnabled(pos == 0);
    }
  }
  chipCount_ = 0;
  chipRoot_ = kit::widget(layout_, "chip_root");
  cardMeng_ = kit::widget(layout_, "card_meng");
  mengBan_ = kit::widget(layout_, "mengban");
  showIf(kit::widget(layout_, "card_dui"), false);
  resetFamaToReadyModel();
  return true;
}

Widget* RQ_ZjhRoomPlayerAndCard::seatWidget(int pos) const {
  if (pos < 0 || pos >= kPositions) return nullptr;
  return kit::widget(layout_, "player" + std::to_string(pos));
}

Widget* RQ_ZjhRoomPlayerAndCard::card(int pos, int index) const {
  if (pos < 0 || pos >= kPositions) return nullptr;
  return kit::widget(layout_, "card" + std::to_string(pos) + "_" + std::to_string(index));
}

// Starts at position 1: for the own seat it returns null, and showIf, setZ and load then do
// nothing. The own state is shown by the dark overlays and the type label instead.
Widget* RQ_ZjhRoomPlayerAndCard::stateWidget(int pos) const {
  if (pos < 1 || pos >= kPositions) return nullptr;
  return kit::widget(layout_, "card" + std::to_string(pos) + "_state");
}

Widget* RQ_ZjhRoomPlayerAndCard::typeLabel(int pos) const {
  if (pos < 0 || pos >= kPositions) return nullptr;
  return kit::widget(layout_, "card_type" + std::to_string(pos));
}

// Card types count from 1, so type 3 reads kWords[2]. Any other value, such as the -1 that callers
// pass for "no type", gives null, and setTypeText then keeps the present text.
const char* RQ_ZjhRoomPlayerAndCard::typeWord(int cardType) {
  static constexpr const char* kWords[] = {"豹子", "顺金", "金花", "顺子", "对子", "散牌"};
  return cardType >= 1 && cardType <= 6 ? kWords[cardType - 1] : nullptr;
}

const char* RQ_ZjhRoomPlayerAndCard::stateWord(int state) {
  static constexpr const char* kWords[] = {"已看牌", "弃牌", "比牌输"};
  return state >= 0 && state <= 2 ? kWords[state] : nullptr;
}

// False when the own seat has no record. showClientCard and showWinCard set the flag, so it tells
// whether the own faces have been turned up.
bool RQ_ZjhRoomPlayerAndCard::ownSeen() const {
  RQ_ZjhRoomDataManager* data = RQ_ZjhRoomDataManager::getInstance();
  const RQ_PlayerModel* own = data->seat(data->ownSeat);
  return own && own->see == 1;
}

// Reacts only to the Ended event, so that one tap gives one report instead of one for each phase
// of the touch.
void RQ_ZjhRoomPlayerAndCard::seatTapped(Widget* sender, Widget::TouchEventType type) {
  if (type == Widget::TouchEventType::Ended && sender) report(sender->getTag());
}

void RQ_ZjhRoomPlayerAndCard::showPlayer(int pos, const std::string& name, int uid, const std::string& avatar,
                                         int vipLevel, int64_t money, int sex) {
  Widget* seat = seatWidget(pos);
  if (!seat) return;
  seat->setVisible(true);
  seat->setTouchEnabled(true);
  if (Widget* head = kit::widget(seat, "head_img")) rooms::putAvatar(head, uid, avatar, sex, kHeadSize);
  if (Widget* vip = kit::widget(seat, "vip")) {
    vip->setVisible(vipLevel >= 1);
    // The badge is a frame named after the level, so level 3 loads "03.png". Level 0 has no
    // picture and only hides the badge.
    if (vipLevel >= 1) load(vip, ("0" + std::to_string(vipLevel) + ".png").c_str(), engine::ImageSource::Frame);
  }
  kit::setText(seat, "userName", zjh::seatName(name, pos == 0));
  kit::setMoney(seat, "goldNum", money);
  // Remembers what the own seat now displays, so that updateClientPlayerInfo can skip values that
  // have not changed.
  if (pos == 0) {
    shownMoney_ = money;
    shownVip_ = vipLevel;
  }
}

void RQ_ZjhRoomPlayerAndCard::hidePlayer(int pos) {
  Widget* seat = seatWidget(pos);
  if (!seat) return;
  seat->setVisible(false);
  seat->setTouchEnabled(false);
  hideCard(pos);
  showIf(typeLabel(pos), false);
  updateTouZhuInfo(false, pos, 0);
}

void RQ_ZjhRoomPlayerAndCard::updatePlayerMoney(int pos, int64_t money) {
  if (Widget* seat = seatWidget(pos)) kit::setMoney(seat, "goldNum", money);
  if (pos == 0) shownMoney_ = money;
}

// Compares the model with the values last drawn and redraws only the differences. Both remembered
// values start at -1, so an ordinary balance or level is drawn on the first call.
void RQ_ZjhRoomPlayerAndCard::updateClientPlayerInfo() {
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  Widget* seat = seatWidget(0);
  if (!seat) return;
  if (m->money != shownMoney_) {
    kit::setMoney(seat, "goldNum", m->money);
    shownMoney_ = m->money;
  }
  if (m->vlevel != shownVip_) {
    Widget* vip = kit::widget(seat, "vip");
    showIf(vip, m->vlevel >= 1);
    if (m->vlevel >= 1) load(vip, ("0" + std::to_string(m->vlevel) + ".png").c_str(), engine::ImageSource::Frame);
    shownVip_ = m->vlevel;
  }
}

void RQ_ZjhRoomPlayerAndCard::updateTouZhuInfo(bool show, int pos, int64_t amount) {
  if (pos < 0 || pos >= kPositions) return;
  Widget* bet = kit::widget(layout_, "fama" + std::to_string(pos));
  if (!bet) return;
  bet->setVisible(show);
  // When the bet is hidden its amount is ignored and the old text stays, so a later show must
  // bring the right amount with it.
  if (show) kit::setMoney(bet, "label", amount);
}

void RQ_ZjhRoomPlayerAndCard::resetFamaToGameModel() {
  for (int pos = 0; pos < kPositions; ++pos) updateTouZhuInfo(true, pos, 0);
}

void RQ_ZjhRoomPlayerAndCard::resetFamaToReadyModel() {
  for (int pos = 0; pos < kPositions; ++pos) updateTouZhuInfo(false, pos, 0);
}

// Falls back to the seat when it has no head picture, and to the zero point when there is no such
// seat. The result is in world space, so a caller must convert it before placing a child of
// another node.
Vec2 RQ_ZjhRoomPlayerAndCard::getPlayerHeadViewPos(int pos) const {
  Widget* seat = seatWidget(pos);
  if (!seat) return {};
  Widget* head = kit::widget(seat, "head_img");
  engine::Node* place = head ? static_cast<engine::Node*>(head) : seat;
  return place->convertToWorldSpaceAR({0, 0});
}

void RQ_ZjhRoomPlayerAndCard::setCardFace(Widget* c, int value) {
  load(c, kFrontFile);
  if (Widget* face = kit::widget(c, "type")) {
    char picture[40];
    // The low byte becomes two hex digits, so 61 (0x3d) loads "card_3d.png". The mask also bounds
    // the length: without it a negative value would print eight digits. The path takes 27
    // characters and fits the buffer.
    std::snprintf(picture, sizeof picture, "zjh_room/poker1/card_%02x.png", value & 0xff);
    load(face, picture);
    face->setVisible(true);
  }
}

// The face is a child picture on top of the card, so changing the card's own picture is not
// enough: the face has to be hidden too.
void RQ_ZjhRoomPlayerAndCard::showBack(Widget* c, bool frame) {
  if (frame) {
    load(c, kBackFrame, engine::ImageSource::Frame);
  } else {
    load(c, kBackFile);
  }
  showIf(kit::widget(c, "type"), false);
}

// Puts the card face down at the dealing point at once, then lets it fly after the delay. Jump,
// scaling and turning run together for 0.2 seconds, so a card with a delay of 0.3 lands at 0.5.
// Old actions are stopped first, since they would pull the card away from its new path.
void RQ_ZjhRoomPlayerAndCard::faPaiCard(int pos, int index, float delay) {
  Widget* c = card(pos, index);
  if (!c) return;
  c->stopAllActions();
  c->setVisible(true);
  c->setLocalZOrder(1);
  showBack(c, true);
  if (pos == 0) showIf(overlay(c), false);
  c->setPosition(kDealFrom);
  c->setScale(kDealStartScale);
  c->setRotation(kDealStartRotation);
  const Vec2 place = dealPlaces_[pos * kCards + index];
  c->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay),
      engine::CallFunc::create(std::function<void()>([] { RQ_Sound::playGameEffect(GameEffect::Deal, 0); })),
      engine::Spawn::create(engine::JumpTo::create(kDealFlight, place, kDealJump, 1),
                            engine::ScaleTo::create(kDealFlight, pos == 0 ? kOwnCardScale : kOtherCardScale),
                            engine::RotateTo::create(kDealFlight, 0))));
}

// The wait is not worked out from the cards in flight. The caller has to make it cover the longest
// delay given to faPaiCard plus the 0.2 seconds of flight, or the report comes while cards are
// still moving.
void RQ_ZjhRoomPlayerAndCard::showCardDui(float wait) {
  if (Widget* pile = kit::widget(layout_, "card_dui")) {
    pile->setVisible(false);
    pile->setOpacity(0);
    pile->setPosition(kPilePlace);
  }
  // The deal's end is the room's cue for the first turn: it comes with or without the pile.
  layout_->stopActionByTag(kDealWaitTag);
  // The tag lets a second call replace a wait that is still running, so the room gets one report
  // and not two.
  engine::Action* deal = engine::Sequence::create(
      engine::DelayTime::create(wait), engine::CallFunc::create(engine::Callback<void()>(
                                           this, [](RQ_ZjhRoomPlayerAndCard* view) { view->report(zjh::kDealt); })));
  deal->setTag(kDealWaitTag);
  layout_->runAction(deal);
}

void RQ_ZjhRoomPlayerAndCard::hideCard(int pos) {
  for (int i = 0; i < kCards; ++i) showIf(card(pos, i), false);
}

// Jumps straight to a state without animation. Hiding ignores the state value, and an unknown
// state changes nothing. The own cards stay on the table and are darkened when folded or lost,
// while another seat's cards give way to a single picture.
void RQ_ZjhRoomPlayerAndCard::changePlayerCardState(bool show, int pos, int state) {
  if (pos < 0 || pos >= kPositions) return;
  if (!show) {
    for (int i = 0; i < kCards; ++i) {
      Widget* c = card(pos, i);
      showIf(c, false);
      if (pos == 0) showIf(overlay(c), false);
    }
    showIf(stateWidget(pos), false);
    return;
  }
  auto darken = [&] {
    for (int i = 0; i < kCards; ++i) showIf(overlay(card(pos, i)), true);
  };
  auto statePicture = [&](const char* picture) {
    hideCard(pos);
    Widget* mark = stateWidget(pos);
    load(mark, picture);
    showIf(mark, true);
  };
  switch (state) {
    case zjh::kLostUnseen:
    case zjh::kLostSeen:
      if (pos == 0) {
        darken();
        // A hand that was seen keeps its card-type word. Only an unseen one has no type to show
        // and gets the state word, which the type -1 selects.
        if (state == zjh::kLostUnseen) changeCardTypeNewState(true, 0, -1, kLostWord);
      } else {
        statePicture(kLostPicture);
        changeCardTypeNewState(true, pos, -1, kLostWord);
      }
      break;
    case zjh::kFoldedCards:
      if (pos == 0) {
        darken();
        // There is a single folded state, so unlike the two lost states it needs the seen flag to
        // decide whether the type word stays.
        if (!ownSeen()) changeCardTypeNewState(true, 0, -1, kFoldedWord);
      } else {
        statePicture(kFoldedPicture);
        changeCardTypeNewState(true, pos, -1, kFoldedWord);
      }
      break;
    // Gives the same picture as a finished faPaiCard, and also takes away the marks and words of
    // an earlier state.
    case zjh::kDealtCards:
      for (int i = 0; i < kCards; ++i) {
        Widget* c = card(pos, i);
        if (!c) continue;
        c->stopAllActions();
        c->setVisible(true);
        showBack(c, true);
        c->setPosition(dealPlaces_[pos * kCards + i]);
        c->setRotation(0);
        c->setScale(pos == 0 ? kOwnCardScale : kOtherCardScale);
        if (pos == 0) showIf(overlay(c), false);
      }
      showIf(stateWidget(pos), false);
      showIf(typeLabel(pos), false);
      break;
    case zjh::kLookedCards:
      // The own looked-at cards need their faces, which are not known here. showClientCard draws
      // them.
      if (pos == 0) break;
      for (int i = 0; i < kCards; ++i) {
        Widget* c = card(pos, i);
        if (!c) continue;
        c->setVisible(true);
        showBack(c, true);
        c->setPosition(lookedPlaces_[pos * kCards + i]);
        c->setRotation(lookedAngles_[pos * kCards + i]);
      }
      changeCardTypeNewState(true, pos, -1, kSeenWord);
      break;
    default: break;
  }
}

void RQ_ZjhRoomPlayerAndCard::changeCardStateVisible(bool visible, int pos) { showIf(stateWidget(pos), visible); }

// Ignoring null lets callers pass the result of typeWord or stateWord directly and keep the old
// text when there is no word.
void RQ_ZjhRoomPlayerAndCard::setTypeText(int pos, const char* text) {
  if (text) kit::setText(typeLabel(pos), "type", text);
}

void RQ_ZjhRoomPlayerAndCard::changeCardTypeNewState(bool show, int pos, int cardType, int state) {
  Widget* label = typeLabel(pos);
  if (!label) return;
  if (!show) {
    label->setVisible(false);
    // The text is set even while hiding, so the label already holds the type word if it is shown
    // later.
    setTypeText(pos, typeWord(cardType));
    return;
  }
  label->setOpacity(255);
  label->setVisible(true);
  setTypeText(pos, typeWord(cardType));
  // For the other seats the state word is written last and wins: type 3 with state 0 ends as
  // "已看牌". The type word remains only when the state is outside 0 to 2.
  if (pos >= 1) {
    setTypeText(pos, stateWord(state));
    return;
  }
  // The own label has two places. Type 2 shows "顺金" at height 140, while type -1 with state 1
  // shows "弃牌" at height 200.
  if (cardType == -1) {
    label->setPosition(kOwnStatePlace);
    setTypeText(pos, stateWord(state));
  } else {
    label->setPosition(kOwnTypePlace);
  }
  // Follows the backing's present order, so the backing must be raised before this method is
  // called, or it may cover the word.
  if (cardMeng_) label->setLocalZOrder(cardMeng_->getLocalZOrder() + 1);
}

// The animated form of the looked state for other seats. The cards are set back to their deal
// places first, so the short move looks the same wherever they were. The state word is not touched
// here.
void RQ_ZjhRoomPlayerAndCard::showOtherPlayerKanPai(int pos) {
  if (pos < 1 || pos >= kPositions) return;
  for (int i = 0; i < kCards; ++i) {
    Widget* c = card(pos, i);
    if (!c) continue;
    c->stopAllActions();
    c->setVisible(true);
    showBack(c, false);
    c->setPosition(dealPlaces_[pos * kCards + i]);
    c->setRotation(0);
    c->runAction(engine::Spawn::create(engine::MoveTo::create(kLookFlight, lookedPlaces_[pos * kCards + i]),
                                       engine::RotateTo::create(kLookFlight, lookedAngles_[pos * kCards + i])));
  }
}

void RQ_ZjhRoomPlayerAndCard::showClientCard(int c0, int c1, int c2, int cardType) {
  const int values[kCards] = {c0, c1, c2};
  for (int i = 0; i < kCards; ++i) {
    Widget* c = card(0, i);
    if (!c) continue;
    c->stopAllActions();
    c->setVisible(true);
    c->setScale(kOwnCardScale);
    setCardFace(c, values[i]);
    showIf(overlay(c), false);
    // The plain index works because position 0 fills the first three entries of the table.
    c->setPosition(lookedPlaces_[i]);
    c->setRotation(lookedAngles_[i]);
  }
  RQ_ZjhRoomDataManager* data = RQ_ZjhRoomDataManager::getInstance();
  // Must be recorded here, since folding and the reset of the drawing order later ask ownSeen.
  if (RQ_PlayerModel* own = data->seat(data->ownSeat)) own->see = 1;
  // Raises the backing and the own seat just above the cards. With the third card at 1, as
  // faPaiCard leaves it, both get 2, and the label call below then gives the word 3.
  if (Widget* third = card(0, 2)) changeClientCardMengBanVisible(true, third->getLocalZOrder() + 1);
  changeCardTypeNewState(true, 0, cardType, kSeenWord);
}

// Turns up a winner's hand above the veil. The cards' running actions are stopped, because a move
// still under way would override the places set here.
void RQ_ZjhRoomPlayerAndCard::showWinCard(int pos, int c0, int c1, int c2, int cardType, bool) {
  if (pos < 0 || pos >= kPositions) return;
  showIf(stateWidget(pos), false);
  setZ(seatWidget(pos), kWinnerSeatZ);
  if (mengBan_) {
    mengBan_->setLocalZOrder(kVeilZ);
    mengBan_->setVisible(true);
  }
  winZ_ = kVeilZ;
  const int values[kCards] = {c0, c1, c2};
  for (int i = 0; i < kCards; ++i) {
    Widget* c = card(pos, i);
    if (!c) continue;
    c->stopAllActions();
    c->setVisible(true);
    c->setScale(pos == 0 ? kOwnCardScale : kOtherCardScale);
    setCardFace(c, values[i]);
    c->setLocalZOrder(kWinnerCardZ);
    c->setPosition(lookedPlaces_[pos * kCards + i]);
    c->setRotation(lookedAngles_[pos * kCards + i]);
    if (pos == 0) showIf(overlay(c), false);
  }
  if (Widget* label = typeLabel(pos)) {
    // A label that is already visible keeps its word. Only a hidden one is given the type, and it
    // is not made visible here.
    if (!label->isVisible()) setTypeText(pos, typeWord(cardType));
  }
  if (pos != 0) return;
  RQ_ZjhRoomDataManager* data = RQ_ZjhRoomDataManager::getInstance();
  if (RQ_PlayerModel* own = data->seat(data->ownSeat)) own->see = 1;
  // The backing is set to 4 before the label call below, which then puts the own word at 5, level
  // with the seat.
  if (cardMeng_) {
    cardMeng_->setVisible(true);
    cardMeng_->setLocalZOrder(kWinnerBackingZ);
    load(cardMeng_, kOwnBackingRaised);
  }
  changeCardTypeNewState(true, 0, cardType, kSeenWord);
}

// Moves the own seat together with the backing, so that the seat is not left behind it. Without a
// backing the seat keeps its order as well.
void RQ_ZjhRoomPlayerAndCard::changeClientCardMengBanVisible(bool visible, int z) {
  if (!cardMeng_) return;
  cardMeng_->setVisible(visible);
  cardMeng_->setLocalZOrder(z);
  setZ(seatWidget(0), z);
}

// Undoes the raised orders of the compare and the show-down, and leaves the visibility of the
// cards alone. The marker's actions are stopped before it is hidden, so that none goes on running
// unseen.
void RQ_ZjhRoomPlayerAndCard::resetPlayerAndCardZOrder() {
  for (int pos = 0; pos < kPositions; ++pos) {
    if (Widget* seat = seatWidget(pos)) {
      seat->setLocalZOrder(0);
      showIf(kit::widget(seat, "goldNum"), true);
      showIf(kit::widget(seat, "userName"), true);
      if (Widget* marker = engine::findWidgetByName(seat, "choose_bipai")) {
        marker->stopAllActions();
        marker->setVisible(false);
      }
    }
    for (int i = 0; i < kCards; ++i) setZ(card(pos, i), 0);
    setZ(typeLabel(pos), 1);
    setZ(stateWidget(pos), 0);
  }
  // A seen hand still needs its backing at 1 above the cards at 0, with the own seat at 2 above
  // both. This has to follow the loop, which sets the seat to 0.
  if (ownSeen()) {
    setZ(cardMeng_, 1);
    setZ(seatWidget(0), 2);
    setZ(typeLabel(0), 1);
  }
  setZ(chipRoot_, 2);
  setZ(kit::widget(layout_, "card_dui"), 0);
  // The veil is hidden and its touch turned off, so that it does not keep taps from the seats.
  if (mengBan_) {
    mengBan_->setLocalZOrder(0);
    mengBan_->setVisible(false);
    mengBan_->setTouchEnabled(false);
    mengBan_->addTouchEventListener({this, &RQ_ZjhRoomPlayerAndCard::touchMengBanEvent});
  }
  load(cardMeng_, kOwnBacking);
}

// Hides the cards, marks and words of all positions. The wait started by showCardDui runs on the
// layout, so it is not stopped here and still reports.
void RQ_ZjhRoomPlayerAndCard::resetAllCard() {
  // Reads the own seen flag, which this method does not clear. A caller that wants the order for
  // an unseen hand must reset the seat record first.
  resetPlayerAndCardZOrder();
  for (int pos = 0; pos < kPositions; ++pos) {
    for (int i = 0; i < kCards; ++i) {
      Widget* c = card(pos, i);
      if (!c) continue;
      c->stopAllActions();
      c->setVisible(false);
      showIf(overlay(c), false);
    }
    showIf(stateWidget(pos), false);
    showIf(typeLabel(pos), false);
  }
  winZ_ = 0;
  stopWinEffect();
  load(cardMeng_, kOwnBacking);
}
