/*
 * Plays the dragon-tiger round on top of the bull room's tip view: the cards dealt and turned, the
 * winner's effect, and the coins going to the banker, to the winning area and to the winning
 * seats. The coin methods work on the base's coins, told apart by a tag holding their area, and
 * aim at `seatPoints`, which the room must fill first. The cards and the win effect share
 * `result_`, so one replaces the other. A dealt reveal runs on by itself from animation events in
 * `dealt`.
 */
#include "rooms/hundred/RQ_LhdTip.h"

#include <cstdio>
#include <functional>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"

namespace {

using engine::Vec2;

constexpr float kOwnCoinScale = 0.8f;
constexpr float kOwnJump = 50;
constexpr float kJump = 90;
// The coin layer rests at 10 and is raised to 12 when the banker takes or pays, either side of the
// cards' 11. `reset` puts it back.
constexpr int kCoinRootZ = 10;
constexpr int kCoinsMovedZ = 12;
constexpr int kGoldEffect = 49;
constexpr float kLoseFlight = 1.0f;
constexpr float kLoseJump = 50;
constexpr int kBankerSpread = 40;
constexpr int kPaidSpread = 20;
constexpr float kPayStep = 0.01f;
constexpr float kPayFlight = 0.5f;
constexpr float kWinJump = 80;
constexpr float kWinScale = 0.8f;
constexpr float kWinScaleTime = 0.3f;
constexpr int kCardZ = 11;
constexpr float kCardScale = 0.6f;
constexpr int kBankerSeat = hundred::kDragonTiger.bankerSeat;
// This table and the next two are indexed by the result, 0 to 2, so their order must stay the
// same. Callers check the range before indexing.
constexpr const char* kTurns[] = {"fanpai_l", "fanpai_h", "fanpai_he"};
constexpr const char* kStills[] = {"ls_pai", "hs_pai", "hy_pai"};
constexpr const char* kWins[] = {"long", "hu", "he"};

// Scatters a point by up to dx and dy to either side, so that coins sent to one place do not land
// in a single pile.
Vec2 around(Vec2 point, int dx, int dy) {
  return point +
         Vec2{static_cast<float>(RQ_AllKillTip::random(-dx, dx)), static_cast<float>(RQ_AllKillTip::random(-dy, dy))};
}

void showCard(engine::Armature* armature, const char* bone, int card) {
  engine::Bone* b = armature ? armature->getBone(bone) : nullptr;
  if (!b) return;
  char file[48];
  // The card number becomes at least two hex digits of the file name: 5 gives card_05.png and 26
  // gives card_1a.png.
  std::snprintf(file, sizeof file, "zjh_room/poker1/card_%02x.png", card);
  engine::Sprite* face = engine::Sprite::create(file);
  // Without a picture the bone keeps what it shows.
  if (!face) return;
  face->setScale(kCardScale);
  b->setDisplayNode(face);
}

Vec2 screenCentre() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  return {win.width / 2, win.height / 2};
}

}  // namespace

void RQ_LhdTip::reset() {
  RQ_AllKillTip::reset();
  if (result_) result_->removeFromParent();
  result_ = nullptr;
  if (coinLayer()) coinLayer()->setLocalZOrder(kCoinRootZ);
}

// The unnamed int is not used. Own coins are smaller and jump lower than those of the overload
// below.
void RQ_LhdTip::showSendCoinEffect(int seat, int area, int64_t amount, int, bool fly) {
  betCoins(seat, area, amount, fly, kOwnCoinScale, kOwnJump);
}

void RQ_LhdTip::showSendCoinEffect(int seat, int area, int64_t amount, bool fly) {
  betCoins(seat, area, amount, fly, 1, kJump);
}

void RQ_LhdTip::moveFailCoinToZhuang(int areaA, int areaB) {
  if (!coinLayer()) return;
  coinLayer()->setLocalZOrder(kCoinsMovedZ);
  RQ_Sound::playGameEffect(kGoldEffect, 0);
  const Vec2 banker = seatPoints[kBankerSeat];
  // An index that `hasArea` refuses is skipped, so a caller may pass fewer than two real areas.
  for (int a : {areaA, areaB}) {
    if (!hasArea(a)) continue;
    for (engine::Sprite* coin : coins()) {
      if (coin->getTag() != a) continue;
      // A coin may still be flying to its area; left running, that move would fight the jump to
      // the banker.
      coin->stopAllActions();
      // The points are in world space and the coins move in their layer's space, hence the
      // conversion. Coins end hidden and are not removed here.
      coin->runAction(engine::Sequence::create(
          engine::JumpTo::create(
              kLoseFlight, coinLayer()->convertToNodeSpace(around(banker, kBankerSpread, kBankerSpread)), kLoseJump, 1),
          engine::Hide::create()));
    }
  }
}

void RQ_LhdTip::moveZhuangCoinToWinArea(int area) {
  if (!coinLayer() || !hasArea(area)) return;
  coinLayer()->setLocalZOrder(kCoinsMovedZ);
  RQ_Sound::playGameEffect(kGoldEffect, 0);
  const int count = random(40, 70);
  for (int i = 1; i <= count; ++i) {
    engine::Sprite* coin = newCoin(around(seatPoints[kBankerSeat], kPaidSpread, kPaidSpread), area, 1, true);
    if (!coin) continue;
    // Coins start unseen and appear one by one. Coin i waits i hundredths of a second, fades in
    // for 0.01 s and flies for 0.5 s, so the last of 70 lands after about 1.21 s.
    coin->setOpacity(0);
    coin->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPayStep * static_cast<float>(i)), engine::FadeIn::create(kPayStep),
        engine::JumpTo::create(kPayFlight, coinLayer()->convertToNodeSpace(betTarget(area)), kJump, 1)));
  }
}

// Divides the coins evenly and gives the rest to the last winner, so the shares add up to the
// number of coins: 10 coins for 3 winners give 3, 3 and 4, and 2 coins for 3 give 0, 0 and 2. No
// winners returns early, before the division by zero.
std::vector<std::size_t> RQ_LhdTip::shares(std::size_t coins, std::size_t winners) {
  if (winners == 0) return {};
  std::vector<std::size_t> taken(winners, coins / winners);
  taken.back() = coins - (winners - 1) * (coins / winners);
  return taken;
}

void RQ_LhdTip::sendCoinToWinSeat() {
  RQ_Sound::playGameEffect(kGoldEffect, 0);
  const std::vector<int>& winners = RQ_LhdRoomInfo::getInstance()->winningSeats;
  std::vector<int> seats;
  for (int seat : winners) {
    // Seats without a point are dropped here, which keeps the index into `seatPoints` below valid
    // and the shares based on real targets.
    if (hasSeat(seat)) seats.push_back(seat);
  }
  if (seats.empty()) return;
  const std::vector<engine::Sprite*> all = coins();
  const std::vector<std::size_t> taken = shares(all.size(), seats.size());
  // The even share sets the pace, so each winner's coins leave within about half a second: 100
  // coins for 4 seats give 25 each, one every 0.02 s, and the last lands after 1 s.
  const std::size_t share = all.size() / seats.size();
  // With fewer coins than winners the last one takes them all, one after another over the same half second.
  const float step = kPayFlight / static_cast<float>(share > 0 ? share : std::max<std::size_t>(1, all.size()));
  // Runs on across the seats, so no coin is handed out twice. It stays within the list because the
  // shares add up to its size.
  std::size_t next = 0;
  for (std::size_t k = 0; k < seats.size(); ++k) {
    const Vec2 target = coinLayer()->convertToNodeSpace(seatPoints[static_cast<std::size_t>(seats[k])]);
    for (std::size_t j = 1; j <= taken[k]; ++j, ++next) {
      engine::Sprite* coin = all[next];
      coin->stopAllActions();
      coin->runAction(
          engine::Sequence::create(engine::DelayTime::create(step * static_cast<float>(j)),
                                   engine::Spawn::create(engine::JumpTo::create(kPayFlight, target, kWinJump, 1),
                                                         engine::ScaleTo::create(kWinScaleTime, kWinScale)),
                                   engine::Hide::create()));
    }
  }
}

// The cards.

engine::Armature* RQ_LhdTip::cardArmature(int dragonCard, int tigerCard, bool both) {
  engine::Armature* armature = engine::Armature::create("nn_dh_lhd_js");
  if (!armature) return nullptr;
  armature->setPosition(layout()->convertToNodeSpace(screenCentre()));
  layout()->addNode(armature, kCardZ);
  // When dealing, the bones are left as the animation has them, and `dealt` puts in each face as
  // its card arrives.
  if (both) {
    showCard(armature, "NO1", dragonCard);
    showCard(armature, "NO2", tigerCard);
  }
  return armature;
}

void RQ_LhdTip::dropDeal() {
  for (engine::RefPtr<engine::Armature>* deal : {&dragonDeal_, &tigerDeal_}) {
    if (*deal) (*deal)->removeFromParent();
    *deal = nullptr;
  }
}

// Shows the cards in one of two ways. Without `deal` the final picture appears at once. With it,
// two armatures each deal one card and `dealt` carries on from there. Whatever an earlier call
// left on the table is removed first.
void RQ_LhdTip::playCardJieSuanAnim(int result, int dragonCard, int tigerCard, bool deal) {
  if (result_) result_->removeFromParent();
  result_ = nullptr;
  dropDeal();
  // The frames and the armature's data must be loaded before `cardArmature` creates it by name.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("longhuPk/nn_dh_lhd_p.plist",
                                                                   "longhuPk/nn_dh_lhd_p.png");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("longhuPk/nn_dh_lhd_js.ExportJson");
  if (!deal) {
    result_ = cardArmature(dragonCard, tigerCard, true);
    if (result_ && result >= 0 && result <= 2) result_->getAnimation()->play(kStills[result]);
    return;
  }
  // Kept in members because `dealt` runs later and is told only the armature and the movement's
  // name.
  reveal_ = result;
  dragonCard_ = dragonCard;
  tigerCard_ = tigerCard;
  dragonDeal_ = cardArmature(0, 0, false);
  tigerDeal_ = cardArmature(0, 0, false);
  for (engine::Armature* armature : {dragonDeal_.get(), tigerDeal_.get()}) {
    if (armature) armature->getAnimation()->setMovementEventCallFunc({this, &RQ_LhdTip::dealt});
  }
  if (dragonDeal_) dragonDeal_->getAnimation()->play("fapai_z");
  if (tigerDeal_) tigerDeal_->getAnimation()->play("fapai_y");
}

// Steps the deal along as movements end. "fapai_z" shows the dragon's card and "fapai_y" the
// tiger's, each going on to its second movement. The end of "fapai_y2" swaps both for one armature
// that turns the result; the end of "fapai_z2" does nothing, so the tiger's side alone sets the
// time.
void RQ_LhdTip::dealt(engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
  // A start event carries the same movement name, so without this check each step would be skipped
  // as soon as it began.
  if (type == engine::MovementEventType::Start) return;
  if (movement == "fapai_z") {
    showCard(armature, "NO1", dragonCard_);
    armature->getAnimation()->play("fapai_z2");
  } else if (movement == "fapai_y") {
    showCard(armature, "NO2", tigerCard_);
    armature->getAnimation()->play("fapai_y2");
  } else if (movement == "fapai_y2") {
    // The armature that sent this event is one of the two removed here, so the lines below must
    // not use it.
    dropDeal();
    result_ = cardArmature(dragonCard_, tigerCard_, true);
    if (result_ && reveal_ >= 0 && reveal_ <= 2) result_->getAnimation()->play(kTurns[reveal_]);
  }
}

void RQ_LhdTip::showWinEffect(int result) {
  kit::loadSheets({"longhuPk/mj_dh_lhd_win_p", "longhuPk/mj_dh_lhd_lizi_hu", "longhuPk/mj_dh_lhd_lizi_he",
                   "longhuPk/mj_dh_lhd_lizi_long"});
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("longhuPk/mj_dh_lhd_win.ExportJson");
  // Takes the cards off the table, as they hang on the same pointer. If the effect can't be
  // created, `result_` is left null and nothing is shown in their place.
  if (result_) result_->removeFromParent();
  result_ = engine::Armature::create("mj_dh_lhd_win");
  if (!result_) return;
  result_->setPosition(layout()->convertToNodeSpace(screenCentre()));
  result_->setScale(1);
  layout()->addNode(result_.get(), kCardZ);
  // Result 0 plays "long", 1 "hu" and 2 "he"; for other values the effect is placed but no
  // movement is started.
  if (result >= 0 && result <= 2) result_->getAnimation()->play(kWins[result]);
}
