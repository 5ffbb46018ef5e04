// The moving parts of the seats view: chips, the turn clock, the compare and the win.

#include <cstdlib>
#include <random>
#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "rooms/zjh/RQ_ZjhRoomPlayerAndCard.h"
#include "rooms/zjh/ZjhChips.h"
#include "rooms/zjh/ZjhProtocol.h"

namespace {

using engine::Vec2;
using engine::Widget;

// Chips are tagged in the order they land on the table: the first gets 10, the third 12.
// sendWinBet finds them again by these tags, so tag and chipCount_ must move together.
constexpr int kFirstChipTag = 10;
constexpr float kChipScale = 0.55f;
constexpr Vec2 kChipLabel{51, 56};
constexpr float kChipFlight = 0.2f;
constexpr uint8_t kChipStartOpacity = 20;
constexpr int kChipLeft = 420, kChipRight = 850, kChipLow = 380, kChipHigh = 500;
constexpr float kSweepSpread = 0.5f;
constexpr float kSweepFlight = 0.5f;
constexpr float kFloatRise = 40;
constexpr float kFloatTime = 1;
// stopPlayerTimer clears nodes under all three tags, while startPlayerTimer puts its clock under
// 1002 alone.
constexpr int kTimerTags[] = {1000, 1001, 1002};
constexpr int kTimerTag = 1002;
constexpr const char* kChipFont = "zjh_room/gongyong_ziti_chouma.fnt";
constexpr const char* kGainFont = "zjh_room/paodekuai_shuzi_huode.fnt";
constexpr const char* kLossFont = "zjh_room/paodekuai_shuzi_shiqu.fnt";
constexpr Vec2 kComparePlace{640, 360};
constexpr float kPulse = 0.7f;

struct TimerLook {
  Vec2 place;
  const char* picture;
};
constexpr TimerLook kTimers[RQ_ZjhRoomPlayerAndCard::kPositions] = {
    {{640, 67}, "zjh_room/zjh_timeprogress_heng.png"},  {{1155, 327}, "zjh_room/zjh_timeprogress_shu.png"},
    {{1155, 517}, "zjh_room/zjh_timeprogress_shu.png"}, {{126, 517}, "zjh_room/zjh_timeprogress_shu.png"},
    {{126, 327}, "zjh_room/zjh_timeprogress_shu.png"},
};
constexpr Vec2 kTypeAnimPlaces[RQ_ZjhRoomPlayerAndCard::kPositions] = {
    {640, 140}, {1005, 317}, {1005, 507}, {275, 507}, {275, 317}};

constexpr const char* kTypeArmatureFile = "zjh_room/nn_dh_szc_hs.ExportJson";
constexpr const char* kCompareArmatureFile = "zjh_room/nn_dh_jhc_bp.ExportJson";
constexpr const char* kWinArmatureFile = "zjh_room/nn_dh_jhc_sl.ExportJson";

// Card types run from 1 to 6, so type 1 reads index 0. A type outside the range gives null, and
// showCardTypeAnim then leaves the armature's word as it is.
const char* typePicture(int cardType, bool win) {
  static constexpr const char* kWin[] = {"nn_dh_wz_bz.png", "nn_dh_wz_sj.png", "nn_dh_wz_jh.png",
                                         "nn_dh_wz_sz.png", "nn_dh_wz_dz.png", "nn_dh_wz_sp.png"};
  static constexpr const char* kLose[] = {"nn_dh_wz_bz2.png", "nn_dh_wz_sj2.png", "nn_dh_wz_jh2.png",
                                          "nn_dh_wz_sz2.png", "nn_dh_wz_dz2.png", "nn_dh_wz_sp2.png"};
  if (cardType < 1 || cardType > 6) return nullptr;
  return win ? kWin[cardType - 1] : kLose[cardType - 1];
}

/// The compare's middle movement, by the two positions whichever challenged.
const char* pairMovement(int a, int b) {
  // Sorting the pair lets one entry serve both directions: challenger 3 against target 0 looks up
  // {0, 3} and gets "2". The table holds all ten pairs of five positions, so null comes back only
  // for equal or out-of-range positions.
  const int low = std::min(a, b), high = std::max(a, b);
  struct Pair {
    int low, high;
    const char* movement;
  };
  static constexpr Pair kPairs[] = {{3, 4, "1"}, {0, 3, "2"}, {1, 3, "3"}, {2, 3, "4"}, {0, 4, "5"},
                                    {1, 4, "6"}, {2, 4, "7"}, {0, 1, "8"}, {0, 2, "9"}, {1, 2, "10"}};
  for (const Pair& pair : kPairs) {
    if (pair.low == low && pair.high == high) return pair.movement;
  }
  return nullptr;
}

void setZOrderOf(engine::Node* node, int z) {
  if (node) node->setLocalZOrder(z);
}

void setVisibleOf(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

// One generator, seeded at first use and then shared, so that calls close together continue one
// sequence instead of reseeding.
std::mt19937& engineRandom() {
  static std::mt19937 random(std::random_device{}());
  return random;
}

}  // namespace

// Both ends can come up, and the bounds may be given in either order, since the distribution needs
// the smaller one first.
int RQ_ZjhRoomPlayerAndCard::random(int a, int b) {
  return std::uniform_int_distribution<int>(std::min(a, b), std::max(a, b))(engineRandom());
}

void RQ_ZjhRoomPlayerAndCard::sendBet(int pos, int64_t amount, float delay) {
  if (!chipRoot_) return;
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  const int picture = zjh::chipPicture(amount, m->raiseLevels);
  engine::Sprite* chip =
      engine::Sprite::create("zjh_room/zjh_gongyong_icon_chouma_" + std::to_string(picture) + ".png");
  // Leaving before the count goes up keeps the tags without gaps: chipCount_ grows only for a chip
  // that was really added.
  if (!chip) return;
  if (engine::Label* label = engine::Label::createWithBMFont(kChipFont, kit::moneyText(amount))) {
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(kChipLabel);
    label->setScale(RQ_ZjhRoomDataManager::getBetScaleFloat(amount));
    chip->addChild(label);
  }
  chip->setScale(kChipScale);
  // The target is in chipRoot_'s own coordinates, which is why the head place below, given in
  // world coordinates, is converted before use.
  const Vec2 target{static_cast<float>(random(kChipLeft, kChipRight)), static_cast<float>(random(kChipLow, kChipHigh))};
  chipRoot_->addNode(chip, 0, kFirstChipTag + chipCount_);
  if (pos < 0) {
    chip->setPosition(target);
  } else {
    chip->setPosition(chipRoot_->convertToNodeSpace(getPlayerHeadViewPos(pos)));
    chip->setOpacity(kChipStartOpacity);
    chip->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Spawn::create(engine::FadeTo::create(kChipFlight, 255), engine::MoveTo::create(kChipFlight, target))));
  }
  ++chipCount_;
}

// The count restarts with the empty table, so the next chip takes tag 10 again. The sweep in
// sendWinBet takes the chips away without touching the count, so a new round's numbering depends
// on this call.
void RQ_ZjhRoomPlayerAndCard::removeAllChip() {
  if (chipRoot_) chipRoot_->removeAllNodes();
  chipCount_ = 0;
}

// Sends every tagged chip to the winner. It follows showWinEffect, which creates the armature
// played here and sets the layers the chips pass through. With a winner outside the seats the
// chips stay where they are.
void RQ_ZjhRoomPlayerAndCard::sendWinBet(int winner) {
  if (winArmature_) winArmature_->getAnimation()->play(winner == 0 ? "jhcsl0" : "jhcsl1");
  if (!chipRoot_ || winner < 0 || winner >= kPositions) return;
  // With winZ_ at 0 the chips go to 3: above the mask at 1 and the winner's cards at 2, below the
  // winner's seat at 4, as showWinEffect arranged them.
  chipRoot_->setLocalZOrder(winZ_ + 3);
  const int count = chipCount_;
  const Vec2 place = chipRoot_->convertToNodeSpace(seatWidget(winner) ? seatWidget(winner)->convertToWorldSpaceAR({})
                                                                      : seatPlaces_[winner]);
  // The newest chip leaves first, and the starts are spread over half a second however many there
  // are. With 10 chips they leave 0.05 seconds apart, the last at 0.5, and all have arrived after
  // one second. With no chips the loop is skipped, so the division by count never meets zero.
  for (int j = 1; j <= count; ++j) {
    engine::Node* chip = chipRoot_->getNodeByTag(kFirstChipTag + count - j);
    if (!chip) continue;
    // A chip may still be on its way in from sendBet; without this its old move would pull against
    // the new one.
    chip->stopAllActions();
    chip->runAction(engine::Sequence::create(engine::DelayTime::create(j * kSweepSpread / count),
                                             engine::MoveTo::create(kSweepFlight, place),
                                             engine::RemoveSelf::create()));
  }
  RQ_Sound::playEffect("Sound/sound_jinbi.mp3");
}

// Each amount rises on its own clone of the "floatword" pattern, so words can overlap in time and
// the pattern keeps its place for the next one. The clone removes itself after the rise.
void RQ_ZjhRoomPlayerAndCard::showFloatWord(int pos, int64_t amount) {
  Widget* seat = seatWidget(pos);
  if (!seat) return;
  auto* pattern = kit::widget<engine::TextBMFont>(seat, "floatword");
  if (!pattern) return;
  auto* word = static_cast<engine::TextBMFont*>(pattern->clone());
  // The whole 64-bit amount, so that a loss of billions is written in full.
  const uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  word->setFntFile(amount >= 0 ? kGainFont : kLossFont);
  // The sign is written by hand because the magnitude is unsigned. Negating in unsigned arithmetic
  // keeps even the lowest int64_t from overflowing. Zero counts as a gain and reads "+0".
  word->setString((amount >= 0 ? "+" : "-") + std::to_string(magnitude));
  word->setPosition(pattern->getPosition());
  word->setVisible(true);
  seat->addChild(word, 2);
  word->runAction(
      engine::Sequence::create(engine::MoveBy::create(kFloatTime, {0, kFloatRise}), engine::RemoveSelf::create()));
}

void RQ_ZjhRoomPlayerAndCard::changeChipOverCardZOrder(bool over) {
  // The chips are given their layer first, so at 0 they are drawn under the seats and cards that
  // receive 0 after them; at 2 they are above everything set here.
  setZOrderOf(chipRoot_, over ? 2 : 0);
  // Siblings of one z are drawn in the order they were given it: the words go after the cards they lie on.
  for (int pos = 0; pos < kPositions; ++pos) {
    setZOrderOf(seatWidget(pos), 0);
    for (int i = 0; i < kCards; ++i) setZOrderOf(card(pos, i), 0);
    setZOrderOf(typeLabel(pos), 0);
  }
  // Position 0's backing, seat and words finish at 1, over the other seats and all cards, and are
  // set in the order they must be drawn.
  setZOrderOf(cardMeng_, 1);
  setZOrderOf(seatWidget(0), 1);
  setZOrderOf(typeLabel(0), 1);
}

// Shows a ring that empties over the given seconds. The old clock goes first, so there is never
// more than one, and a position outside the seats simply stops the clock.
void RQ_ZjhRoomPlayerAndCard::startPlayerTimer(int pos, int seconds) {
  stopPlayerTimer();
  if (pos < 0 || pos >= kPositions) return;
  engine::Sprite* ring = engine::Sprite::create(kTimers[pos].picture);
  if (!ring) return;
  engine::ProgressTimer* timer = engine::ProgressTimer::create(ring);
  timer->setType(engine::ProgressTimer::Type::Radial);
  timer->setReverseDirection(true);
  timer->setPercentage(100);
  timer->setPosition(kTimers[pos].place);
  layout_->addNode(timer, 2, kTimerTag);
  // The clock is taken down before the timeout is reported; the other way round, a new clock
  // started in answer to the report would be removed at once.
  timer->runAction(engine::Sequence::create(
      engine::ProgressFromTo::create(static_cast<float>(seconds), 100, 0),
      engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_ZjhRoomPlayerAndCard* view) {
        view->stopPlayerTimer();
        view->report(zjh::kTurnTimedOut);
      }))));
}

// Stopping the actions also drops the pending callback, so a clock stopped early reports no
// timeout.
void RQ_ZjhRoomPlayerAndCard::stopPlayerTimer() {
  for (int tag : kTimerTags) {
    // getNodeByTag gives one node at a time, so the loop runs until none with this tag is left.
    while (engine::Node* node = layout_->getNodeByTag(tag)) {
      node->stopAllActions();
      layout_->removeNode(node);
    }
  }
}

// Lets the player pick whom to compare with: the mask at 2 covers the table and the candidates
// stand above it at 3. A touch on the mask cancels the choice. With no candidates nothing changes,
// not even choosingTarget.
void RQ_ZjhRoomPlayerAndCard::dealChooseCompareCardPlayerZOrder(const std::vector<int>& positions) {
  if (positions.empty()) return;
  RQ_ZjhRoomDataManager::getInstance()->choosingTarget = true;
  resetPlayerAndCardZOrder();
  if (mengBan_) {
    mengBan_->setLocalZOrder(2);
    mengBan_->setVisible(true);
    mengBan_->setTouchEnabled(true);
    mengBan_->addTouchEventListener({this, &RQ_ZjhRoomPlayerAndCard::chooseCancelled});
  }
  for (int pos : positions) {
    Widget* seat = seatWidget(pos);
    if (!seat) continue;
    seat->setLocalZOrder(3);
    // Position 0 is raised if listed but gets no marker to pick it by.
    if (pos < 1) continue;
    if (Widget* marker = engine::findWidgetByName(seat, "choose_bipai")) {
      marker->setVisible(true);
      marker->setScale(1.0f);
      // The marker may still be pulsing from an earlier choice, and a second endless pulse would
      // fight the first over the scale.
      marker->stopAllActions();
      marker->runAction(engine::RepeatForever::create(
          engine::Sequence::create(engine::ScaleTo::create(kPulse, 1.1f), engine::ScaleTo::create(kPulse, 0.9f))));
    }
  }
}

void RQ_ZjhRoomPlayerAndCard::chooseCancelled(Widget*, Widget::TouchEventType type) {
  // Began, moved and cancelled touches also arrive here; only a finished tap on the mask gives up
  // the choice.
  if (type != Widget::TouchEventType::Ended) return;
  RQ_ZjhRoomDataManager::getInstance()->choosingTarget = false;
  resetPlayerAndCardZOrder();
}

// Puts the mask at 2 and the two players' seats and cards at 3, so that only they stand out. The
// reset comes first because it would undo the layers set after it.
void RQ_ZjhRoomPlayerAndCard::dealCompareCardPlayerZOrder(int a, int b) {
  resetPlayerAndCardZOrder();
  if (mengBan_) {
    mengBan_->setLocalZOrder(2);
    mengBan_->setVisible(true);
  }
  for (int pos : {a, b}) {
    setZOrderOf(seatWidget(pos), 3);
    for (int i = 0; i < kCards; ++i) setZOrderOf(card(pos, i), 3);
  }
  // When position 0 takes part with its cards seen, the backing and the type words go to 4 to stay
  // above its cards at 3. The backing's picture is swapped here and put back by endCompare.
  if ((a == 0 || b == 0) && ownSeen()) {
    setZOrderOf(cardMeng_, 4);
    setZOrderOf(typeLabel(0), 4);
    if (auto* backing = dynamic_cast<engine::ImageView*>(cardMeng_))
      backing->loadTexture("zjh_room/zjh_client_carddi_un.png");
    setZOrderOf(seatWidget(0), 4);
  }
}

// Runs a compare from start to finish: "vs", then the movement for the two positions, and after
// the delay the "shibai" mark on the loser. The end of that mark leads through listenAnimMovement
// to endCompare, which clears compareUnderWay.
void RQ_ZjhRoomPlayerAndCard::showBiPaiAnim(int challenger, int target, int loser, float delay) {
  RQ_ZjhRoomDataManager::getInstance()->compareUnderWay = true;
  dealCompareCardPlayerZOrder(challenger, target);
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("zjh_room/nn_dh_jhc_bp_p.plist", "zjh_room/nn_dh_jhc_bp_p.png");
  frames->addSpriteFramesWithFile("zjh_room/nn_dh_jhc_bp0.plist", "zjh_room/nn_dh_jhc_bp0.png");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kCompareArmatureFile);
  // Kept in fields because the movement listener and the delayed callback read them after this
  // call has returned.
  challenger_ = challenger;
  target_ = target;
  loser_ = loser;
  // An armature left from an earlier compare would otherwise stay on the layout with nothing
  // pointing to it.
  if (compareArmature_) compareArmature_->removeFromParent();
  compareArmature_ = engine::Armature::create("nn_dh_jhc_bp");
  if (!compareArmature_) {
    // Without the animation the compare still ends, on time.
    layout_->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay + 1),
        engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_ZjhRoomPlayerAndCard* v) { v->endCompare(); }))));
    return;
  }
  compareArmature_->setPosition(kComparePlace);
  layout_->addNode(compareArmature_.get(), 5);
  compareArmature_->getAnimation()->setMovementEventCallFunc({this, &RQ_ZjhRoomPlayerAndCard::listenAnimMovement});
  compareArmature_->getAnimation()->play("vs");
  RQ_Sound::playGameEffect(GameEffect::CompareAnimation, 0);
  layout_->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay),
      engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_ZjhRoomPlayerAndCard* view) {
        Widget* middle = view->card(view->loser_, 1);
        engine::Armature* mark = engine::Armature::create("nn_dh_jhc_bp");
        // Without the mark there is no "shibai" movement to wait for, so the compare is ended
        // here; otherwise compareUnderWay would stay set.
        if (!mark) {
          view->endCompare();
          return;
        }
        mark->setPosition(middle ? middle->getPosition() : Vec2{640, 360});
        view->layout_->addNode(mark, 3);
        mark->getAnimation()->setMovementEventCallFunc({view, &RQ_ZjhRoomPlayerAndCard::listenAnimMovement});
        mark->getAnimation()->play("shibai");
      }))));
}

// One listener serves the compare armature, the loser's mark and position 0's win, telling them
// apart by movement name. Names without a branch, such as the pair movements "1" to "10", end the
// chain.
void RQ_ZjhRoomPlayerAndCard::listenAnimMovement(engine::Armature* armature, engine::MovementEventType type,
                                                 const std::string& name) {
  if (type == engine::MovementEventType::Start) return;
  if (name == "shibai") {
    armature->removeFromParent();
    if (compareArmature_) {
      compareArmature_->removeFromParent();
      compareArmature_ = nullptr;
    }
    endCompare();
  } else if (name == "vs") {
    RQ_Sound::playEffect("Sound/g_cmp_fire.mp3");
    // For challenger 3 and target 0 this plays "2". When no movement fits, the armature rests
    // after "vs" and the compare still ends through the loser's mark.
    if (const char* movement = pairMovement(challenger_, target_)) armature->getAnimation()->play(movement);
  } else if (name == "jhcsl2") {
    armature->getAnimation()->play("jhcsl3");
  } else if (name == "fw" || name == "fsz" || name == "tsz" || name == "tsy") {
    armature->getAnimation()->play("zc");
  }
}

// Reached when the "shibai" mark finishes, or directly when an armature could not be created.
void RQ_ZjhRoomPlayerAndCard::endCompare() {
  RQ_ZjhRoomDataManager* data = RQ_ZjhRoomDataManager::getInstance();
  const RQ_PlayerModel* lost = data->seat(data->getSeatidByPos(loser_));
  // The lost cards are shown as seen or unseen by the loser's own see flag; a seat with no player
  // model counts as unseen.
  if (loser_ >= 0) changePlayerCardState(true, loser_, lost && lost->see == 1 ? zjh::kLostSeen : zjh::kLostUnseen);
  if (auto* backing = dynamic_cast<engine::ImageView*>(cardMeng_))
    backing->loadTexture("zjh_room/zjh_client_carddi.png");
  data->compareUnderWay = false;
  resetPlayerAndCardZOrder();
}

// Each position holds at most one type armature, and a new one replaces the old. The plain type
// label is hidden first, as the animation carries the same message.
void RQ_ZjhRoomPlayerAndCard::showCardTypeAnim(int pos, int cardType, bool win) {
  if (pos < 0 || pos >= kPositions) return;
  setVisibleOf(typeLabel(pos), false);
  if (typeArmatures_[pos]) typeArmatures_[pos]->removeFromParent();
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kTypeArmatureFile);
  typeArmatures_[pos] = engine::Armature::create("nn_dh_szc_hs");
  engine::Armature* armature = typeArmatures_[pos].get();
  if (!armature) return;
  armature->setPosition(kTypeAnimPlaces[pos]);
  layout_->addNode(armature, 3);
  // The picture on the "wz" bone is swapped for the word of this type. Movement names start with
  // "m" for position 0 and with "o" for the others.
  if (const char* picture = typePicture(cardType, win)) {
    if (engine::Bone* word = armature->getBone("wz")) word->changeDisplay(picture);
  }
  armature->getAnimation()->play(pos == 0 ? (win ? "mwin" : "mlose") : (win ? "owin" : "olose"));
}

// Takes the armatures off the layout and also lets go of the references, so that the slots are
// empty for the next showdown.
void RQ_ZjhRoomPlayerAndCard::removeAllTypeAnim() {
  for (auto& armature : typeArmatures_) {
    if (armature) armature->removeFromParent();
    armature = nullptr;
  }
}

void RQ_ZjhRoomPlayerAndCard::showWinEffect(int winner) {
  RQ_ZjhRoomDataManager* data = RQ_ZjhRoomDataManager::getInstance();
  data->winnerPosition = winner;
  // The two lists belong together by index; stopping at the shorter one guards against a position
  // without a type. Position 0 is passed over here.
  for (std::size_t i = 0; i < data->shownPositions.size() && i < data->shownTypes.size(); ++i) {
    const int pos = data->shownPositions[i];
    if (pos == 0) continue;
    if (Widget* label = typeLabel(pos)) {
      label->setOpacity(0);
      label->setVisible(true);
    }
    showCardTypeAnim(pos, data->shownTypes[i], pos == winner);
  }
  // Without a valid winner the type animations above still play, but nothing is highlighted.
  if (winner < 0 || winner >= kPositions) return;
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("zjh_room/nn_dh_jhc_sl_p.plist", "zjh_room/nn_dh_jhc_sl_p.png");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kWinArmatureFile);
  // The layers from below are: mask 1, the winner's cards 2, position 0's backing and words 3, the
  // winner's seat 4. With another winZ_ the layers are left alone.
  if (winZ_ == 0) {
    setZOrderOf(seatWidget(winner), 4);
    if (mengBan_) {
      mengBan_->setLocalZOrder(1);
      mengBan_->setVisible(true);
    }
    for (int i = 0; i < kCards; ++i) setZOrderOf(card(winner, i), 2);
    if (winner == 0 && ownSeen()) {
      setZOrderOf(cardMeng_, 3);
      setZOrderOf(typeLabel(0), 3);
      if (auto* backing = dynamic_cast<engine::ImageView*>(cardMeng_))
        backing->loadTexture("zjh_room/zjh_client_carddi_un.png");
    }
  }
  // An effect still running is removed before its pointer is overwritten, so two never play
  // together.
  stopWinEffect();
  Widget* seat = seatWidget(winner);
  winArmature_ = engine::Armature::create("nn_dh_jhc_sl");
  if (!winArmature_ || !seat) return;
  winArmature_->setPosition({seat->getContentSize().width / 2, seat->getContentSize().height / 2});
  seat->addNode(winArmature_.get(), 2);
  // Only position 0 needs the listener, which follows "jhcsl2" with "jhcsl3". The other seats play
  // "jhcsl4" until sendWinBet changes the movement.
  if (winner == 0) {
    winArmature_->getAnimation()->setMovementEventCallFunc({this, &RQ_ZjhRoomPlayerAndCard::listenAnimMovement});
    winArmature_->getAnimation()->play("jhcsl2");
  } else {
    winArmature_->getAnimation()->play("jhcsl4");
  }
}

// Clearing the pointer matters as much as removing the node: sendWinBet plays on winArmature_
// whenever it is set.
void RQ_ZjhRoomPlayerAndCard::stopWinEffect() {
  if (winArmature_) winArmature_->removeFromParent();
  winArmature_ = nullptr;
}
