/*
 * Writes the table's texts and marks into named widgets of one layout and reports back when a
 * countdown ends. The room calls `updateGameStateInfo` once a second with the state and seconds of
 * the table model, whose flags choose between a prompt to the player and a text about waiting for
 * others. The tier name goes through the model: `refreshRoomTypeLabel` stores it and
 * `updateTableDiFen` puts it before the base score, so the tier has to be set first. Grab and bet
 * multiples share one label per position.
 */
#include "rooms/niuniu/RQ_NiuNiuInfo.h"

#include <ctime>

#include "RQ_MyGUI/base/Bind.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"

namespace {

constexpr const char* kTiers[] = {"平民场", "小资场", "老板场", "土豪场"};

// `text` must hold exactly one `%d`. A result over 127 bytes is cut.
std::string withCount(const char* text, int seconds) {
  char line[128];
  std::snprintf(line, sizeof line, text, seconds);
  return line;
}

}  // namespace

RQ_NiuNiuInfo* RQ_NiuNiuInfo::create(engine::Widget* layout, RQ_NiuNiuDataManager* data,
                                     const niuniu::RoomVariant& variant) {
  return engine::createWith<RQ_NiuNiuInfo>(layout, data, variant);
}

bool RQ_NiuNiuInfo::init(engine::Widget* layout, RQ_NiuNiuDataManager* data, const niuniu::RoomVariant& variant) {
  if (!bind(layout, data)) return false;
  // Only the address is kept, so the variant must outlive this panel.
  variant_ = &variant;
  if (auto* title = kit::widget<engine::ImageView>(layout_, "roomTitle")) title->loadTexture(variant.title);
  niuniu::show(child("time_label"), true);
  for (int pos = 0; pos < 5; ++pos) {
    // The two marks are numbered differently: position 0 has number 1 for "qiangzhu_tip" but
    // number 0 for "buqiang".
    niuniu::show(child("qiangzhu_tip", pos + 1), false);
    niuniu::show(child("buqiang", pos), false);
  }
  return true;
}

void RQ_NiuNiuInfo::updateRoomTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
  kit::setText(layout_, "time_label", text);
}

// A venue found in none of the tiers keeps the first name. The index into `tierVenues` is also the
// index into `kTiers`, so the variant may list at most four venues.
void RQ_NiuNiuInfo::refreshRoomTypeLabel(int venue) {
  data_->tierName = kTiers[0];
  for (std::size_t i = 0; i < variant_->tierVenues.size(); ++i) {
    if (variant_->tierVenues[i] == venue) data_->tierName = kTiers[i];
  }
}

void RQ_NiuNiuInfo::updateTableDiFen(int64_t base) {
  kit::setText(layout_, "difen_label", data_->tierName + " 底分" + std::to_string(base));
}

void RQ_NiuNiuInfo::updateGameStateInfo(int state, int seconds) {
  engine::logf("niuniu info: state %d, %d s", state, seconds);
  engine::Widget* tip = child("state_tip");
  engine::Widget* background = child("state_bg");
  // Time is up: the text goes and states 1, 2, 4 and 5 report it, while the others end silently.
  // This comes before the check for the label, so the report does not depend on the label being
  // there.
  if (seconds <= 0) {
    niuniu::show(tip, false);
    niuniu::show(background, false);
    if (state == 1) report(kGrabTimeUp);
    if (state == 2 || state == 5) report(kBetTimeUp);
    if (state == 4) report(kReadyTimeUp);
    return;
  }
  if (!tip) return;
  // The banker places no bet, so in state 2 the banker gets the waiting text, as does a player who
  // is not in the game or has already bet.
  const bool banker = data_->dealseatid == data_->ownSeat;
  const char* text = nullptr;
  switch (state) {
    case 0: break;
    case 1: text = data_->inGame && !data_->grabDone ? "请抢庄：%d" : "等待玩家抢庄：%d"; break;
    case 2:
      text = !banker && data_->inGame && !data_->betDone ? "请选择下分倍数：%d" : "等待玩家选择下分倍数：%d";
      break;
    case 3: text = "请完成配牌：%d"; break;
    case 4: text = "请点击准备开始游戏：%d"; break;
    case 5: text = "等待其他玩家选择下分倍数：%d"; break;
    case 6: text = "等待其他玩家完成配牌：%d"; break;
    case 7: text = "游戏马上开始：%d"; break;
    // An unknown state leaves the label as it stands, whereas state 0 hides it.
    default: return;
  }
  if (!text) {
    niuniu::show(tip, false);
    niuniu::show(background, false);
    return;
  }
  kit::setText(tip, withCount(text, seconds));
  tip->setVisible(true);
  niuniu::show(background, state != 4);
}

void RQ_NiuNiuInfo::hideClockView() {
  niuniu::show(child("state_bg"), false);
  niuniu::show(child("state_tip"), false);
}

void RQ_NiuNiuInfo::changeWaitTipState(bool visible) { niuniu::show(child("client_tip"), visible); }

void RQ_NiuNiuInfo::showQiangZhuangTip(int pos, int multiple) {
  if (!niuniu::isPosition(pos)) return;
  // Stored before the widget is looked up, so `getQiangZhuangBeiShu` answers even when the mark is
  // missing. A multiple of 3 shows "抢X3"; 0 shows the "buqiang" mark in its place.
  grabs_[pos] = multiple;
  engine::Widget* mark = child("qiangzhu_tip", pos + 1);
  if (!mark) return;
  if (multiple > 0) {
    kit::setText(mark, "抢X" + std::to_string(multiple));
    mark->setVisible(true);
    niuniu::show(child("buqiang", pos), false);
  } else {
    mark->setVisible(false);
    niuniu::show(child("buqiang", pos), true);
  }
}

// Hides the marks only: the stored multiple stays readable until the next `showQiangZhuangTip` for
// that position.
void RQ_NiuNiuInfo::hideQiangZhuangTip(int pos) {
  if (!niuniu::isPosition(pos)) return;
  niuniu::show(child("qiangzhu_tip", pos + 1), false);
  niuniu::show(child("buqiang", pos), false);
}

int RQ_NiuNiuInfo::getQiangZhuangBeiShu(int pos) const { return niuniu::isPosition(pos) ? grabs_[pos] : 0; }

// Writes over the grab text in the same label, so a bet of 5 turns "抢X3" into "5倍".
void RQ_NiuNiuInfo::showXiaZhuBeiShuTip(int pos, int multiple) {
  if (!niuniu::isPosition(pos)) return;
  if (engine::Widget* mark = child("qiangzhu_tip", pos + 1)) {
    kit::setText(mark, std::to_string(multiple) + "倍");
    mark->setVisible(true);
  }
}

void RQ_NiuNiuInfo::hideXiaZhuBeiShuTip(int pos) {
  if (niuniu::isPosition(pos)) niuniu::show(child("qiangzhu_tip", pos + 1), false);
}

void RQ_NiuNiuInfo::showPinPaiQi() {
  engine::Widget* panel = child("pinPai_bg");
  if (!panel) return;
  panel->setVisible(true);
  for (const char* name : {"num1", "num2", "num3", "total"}) kit::setText(panel, name, "");
}

void RQ_NiuNiuInfo::hidePinPaiQi() { niuniu::show(child("pinPai_bg"), false); }

void RQ_NiuNiuInfo::updatePinPaiQi() {
  // Blanks all four fields first, so that a selection without a verdict leaves no numbers of the
  // one before.
  showPinPaiQi();
  const niuniu::Calculation sum = niuniu::calculate(*variant_, data_->hand(0), data_->selection);
  if (!sum.verdict) return;
  engine::Widget* panel = child("pinPai_bg");
  // The panel has three number fields, so further points are not shown.
  for (std::size_t k = 0; k < sum.points.size() && k < 3; ++k) {
    kit::setText(panel, "num" + std::to_string(k + 1), std::to_string(sum.points[k]));
  }
  kit::setText(panel, "total", std::to_string(sum.total));
  report(*sum.verdict);
}

void RQ_NiuNiuInfo::resetView() {
  hideClockView();
  for (int pos = 0; pos < 5; ++pos) hideQiangZhuangTip(pos);
}
