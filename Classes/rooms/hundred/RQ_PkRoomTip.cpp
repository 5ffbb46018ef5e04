/*
 * Plays the coin flights and the result effect of a round, and fills the layout's bet and result
 * labels. Bets go through the base's betCoins; showGoldToWinner then gathers the coins already on
 * the layer, and showGoldToSeat makes new ones that fly to a seat. In the result flags 0 means
 * won. showWinEffect puts its armature on the layout under a tag, by which removeAllAnim takes it
 * off again.
 */
#include "rooms/hundred/RQ_PkRoomTip.h"

#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Motion.h"
#include "engine/armature/ArmatureDataManager.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"

namespace {

using engine::Vec2;

constexpr int kGoldEffect = 49;
constexpr int kWonEffect = 50;
constexpr float kJump = 90;
constexpr float kFlight = 0.5f;
constexpr float kGatherSpread = 0.5f;
constexpr int kPaidCoins = 50;
constexpr float kPaidStep = 0.01f;
constexpr int kPaidSpreadX = 30;
constexpr int kPaidSpreadY = 20;
constexpr Vec2 kWinPlace{640, 360};
constexpr int kWinZ = 3;  // above the coins' "chip_root"

// Scatters a point by up to 30 across and 20 up or down, so coins sent to one place do not lie
// exactly on each other: (640, 360) lands with x in 610-670 and y in 340-380.
Vec2 around(Vec2 point) {
  return point + Vec2{static_cast<float>(RQ_AllKillTip::random(-kPaidSpreadX, kPaidSpreadX)),
                      static_cast<float>(RQ_AllKillTip::random(-kPaidSpreadY, kPaidSpreadY))};
}

}  // namespace

bool RQ_PkRoomTip::init(engine::Widget* layout) {
  // The base takes the layout first; the number places below are this room's addition.
  if (!RQ_AllKillTip::init(layout, hundred::kRedBlack, kWidgets)) return false;
  for (int i = 0; i < kWinNumbers; ++i) {
    engine::Widget* w = kit::widget(layout, "seat_win_num_" + std::to_string(i));
    // Kept in world space. A missing widget leaves a zero point, so the other indexes still match
    // their seats' names.
    winNumbers_[static_cast<std::size_t>(i)] = w ? w->convertToWorldSpaceAR({}) : Vec2{};
  }
  return true;
}

void RQ_PkRoomTip::showSendNewCoinEffect(int seat, int area, int64_t amount, bool fly) {
  betCoins(seat, area, amount, fly, 1, kJump);
}

Vec2 RQ_PkRoomTip::gatherPoint(int black, int red) {
  // Red is asked first and so takes precedence if both flags are 0; with neither 0 the point is
  // the origin.
  if (red == 0) return kRedGather;
  if (black == 0) return kBlackGather;
  return {};
}

void RQ_PkRoomTip::showGoldToWinner(int black, int red, int) {
  if (!coinLayer()) return;
  RQ_Sound::playGameEffect(kGoldEffect, 0);
  // The coins are moved in their layer's space, so the world point is converted once for all of
  // them.
  const Vec2 target = coinLayer()->convertToNodeSpace(gatherPoint(black, red));
  const std::vector<engine::Sprite*> all = coins();
  const float count = static_cast<float>(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    engine::Sprite* coin = all[i];
    // A coin may still be on its bet flight, which would pull against the gathering.
    coin->stopAllActions();
    // The starts spread over half a second whatever the number of coins: of 10, the first waits
    // 0.05 seconds and the last 0.5. With a flight of 0.5 all are in after one second. An empty
    // layer never enters the loop, so count is not divided by at 0.
    coin->runAction(
        engine::Sequence::create(engine::DelayTime::create(static_cast<float>(i + 1) * kGatherSpread / count),
                                 engine::JumpTo::create(kFlight, target, kJump, 1), engine::Hide::create()));
  }
  RQ_Sound::playGameEffect(kGoldEffect, 0);
}

void RQ_PkRoomTip::showGoldToSeat(int seat, float) {
  // The record check comes before seat is used as an index into seatPoints.
  if (!coinLayer() || !hundred::isSeatRecord(hundred::kRedBlack, seat)) return;
  RQ_Sound::playGameEffect(kGoldEffect, 0);
  const RQ_PKRoomDataManager* table = RQ_PKRoomDataManager::getInstance();
  Vec2 start;
  if (table->blackFlag == 0) start = kBlackPays;
  // Tested last, so red overrides black if both flags are 0, the same precedence as in
  // gatherPoint.
  if (table->redFlag == 0) start = kRedPays;
  const Vec2 home = seatPoints[static_cast<std::size_t>(seat)];
  for (int k = 1; k <= kPaidCoins; ++k) {
    // areas is one past the last area number, so a paid coin does not carry the number of a bet
    // area.
    engine::Sprite* coin = newCoin(around(start), hundred::kRedBlack.areas, 1, true);
    if (!coin) continue;
    // Coins leave 0.01 seconds apart, the fiftieth after 0.5, and the last lands after one second.
    // Each gets its own scattered landing point and is hidden there.
    coin->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPaidStep * static_cast<float>(k)),
        engine::JumpTo::create(kFlight, coinLayer()->convertToNodeSpace(around(home)), kJump, 1),
        engine::Hide::create()));
  }
}

// Black won without the lucky strike (0, 1, 1) gives "guangxiao1"; red won with it (1, 0, 0) gives
// "guangxiao4". With neither side at 0 there is no movement, and showWinEffect leaves the armature
// unplayed.
const char* RQ_PkRoomTip::winMovement(int black, int red, int lucky) {
  if (black == 0 && lucky != 0) return "guangxiao1";
  if (red == 0 && lucky != 0) return "guangxiao2";
  if (black == 0 && lucky == 0) return "guangxiao3";
  if (red == 0 && lucky == 0) return "guangxiao4";
  return nullptr;
}

void RQ_PkRoomTip::showWinEffect(int black, int red, int lucky) {
  // The sheets and the armature file are loaded before create asks for the armature by name.
  kit::loadSheets({"honghei_room/zjh_hhc_dh_js0", "honghei_room/zjh_hhc_dh_lizi", "honghei_room/zjh_hhc_dh_p"});
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("honghei_room/zjh_hhc_dh_js.ExportJson");
  // The sound depends on the player's own result, the picture only on the three flags.
  if (RQ_PKRoomDataManager::getInstance()->playerWon) RQ_Sound::playGameEffect(kWonEffect, 0);
  engine::Armature* armature = engine::Armature::create("zjh_hhc_dh_js");
  if (!armature) return;
  armature->setPosition(layout()->convertToNodeSpace(kWinPlace));
  // Over the coins that still lie on the areas, which would hide the result's words.
  layout()->addNode(armature, kWinZ, kWinTag);
  win_ = armature;
  if (const char* movement = winMovement(black, red, lucky)) armature->getAnimation()->play(movement);
}

void RQ_PkRoomTip::removeAllAnim() {
  layout()->removeNodeByTag(kWinTag);
  // The pointer is cleared with the removal, so it does not outlive the node on the layout.
  win_ = nullptr;
}

// What the room does not call.

engine::Widget* RQ_PkRoomTip::areaLabel(int area, int kind) const {
  // Label names count areas from 1: area 0 with kind 1 is "Label_1_1". Kind 0 holds the total, 1
  // the own bet or the prompt to bet, 2 the settlement.
  return kit::widget(layout(), "Label_" + std::to_string(area + 1) + "_" + std::to_string(kind));
}

void RQ_PkRoomTip::showTotalBetInfo(int area, int64_t amount) {
  if (engine::Widget* w = areaLabel(area, 0)) {
    w->setVisible(true);
    kit::setText(w, kit::moneyText(amount));
  }
}

void RQ_PkRoomTip::showSelfBetInfo(int area, int64_t amount) {
  // Zero or less leaves the label as it is, so a prompt from showDownALert stays until there is a
  // real bet.
  if (amount <= 0) return;
  if (engine::Widget* w = areaLabel(area, 1)) {
    w->setVisible(true);
    kit::setText(w, kit::moneyText(amount));
  }
}

void RQ_PkRoomTip::showDownALert() {
  constexpr int kLabels = 4;
  for (int area = 0; area < kLabels; ++area) {
    // An area without such a label is skipped.
    if (engine::Widget* w = areaLabel(area, 1)) {
      w->setVisible(true);
      kit::setText(w, "点击框内下注");
    }
  }
}

void RQ_PkRoomTip::showJieSuan(int area, int multiple, int64_t amount) {
  engine::Widget* w = areaLabel(area, 2);
  if (!w) return;
  if (amount != 0) {
    w->setVisible(true);
    kit::setText(w, "X" + std::to_string(multiple) + " " + kit::moneyText(amount));
  } else if (RQ_ZJHModel::getInstance()->isBanker) {
    w->setVisible(false);
  } else {
    w->setVisible(true);
    kit::setText(w, "没有下注");
  }
}

void RQ_PkRoomTip::showResultNum(float delay, int index, int64_t amount) {
  constexpr int kCrowd = 6, kOwn = 7;
  constexpr float kDrop = 60, kRise = 0.3f;
  if (index == kCrowd || index == kOwn) return;
  engine::Widget* number = kit::widget(layout(), "Image_" + std::to_string(index));
  if (!number) return;
  number->setVisible(false);
  // Starts 60 points below its place, so that the closing move of 60 up ends exactly where it
  // stood before the call.
  number->setPosition(number->getPosition() - Vec2{0, kDrop});
  kit::setText(number, "AtlasLabel_1", std::to_string(amount));
  // The number stays hidden through the delay and then rises into place in 0.3 seconds.
  number->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                             engine::MoveBy::create(kRise, {0, kDrop})));
}

void RQ_PkRoomTip::updateZhuangInfo(int64_t amount) {
  if (engine::Widget* w = kit::widget(layout(), "Label_212")) {
    kit::setText(w, "上庄条件：" + kit::moneyText(amount));
    // The text is refreshed even for a banker, who just does not see it.
    w->setVisible(!RQ_ZJHModel::getInstance()->isBanker);
  }
}

void RQ_PkRoomTip::updateShangZhuangCntVisible(bool shown) {
  if (engine::Widget* w = kit::widget(layout(), "Image_208_0"))
    w->setVisible(shown && !RQ_ZJHModel::getInstance()->isBanker);
}
