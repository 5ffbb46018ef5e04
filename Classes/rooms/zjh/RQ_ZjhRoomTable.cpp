/*
 * Writes the table's general state into labels that are looked up by name on the layout at each
 * update; only the clock label is kept. init hides the room number and every ready mark and sets
 * bet, pot and round to zero. After that each method stands alone, and a label shows its last
 * value until the matching method is called again.
 */
#include "rooms/zjh/RQ_ZjhRoomTable.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/base/Clock.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"

namespace {

constexpr std::size_t kLongMoneyText = 6;  // characters: "万" and "亿" count one each
constexpr float kShortFont = 24;
constexpr float kLongFont = 17;

const char* roomKindPicture(int venue) {
  switch (venue) {
    case ZjhVenue::Pinming: return "zjh_room/zjh_room_pinming.png";
    case ZjhVenue::Xiaozi: return "zjh_room/zjh_room_xiaozi.png";
    case ZjhVenue::Laoban: return "zjh_room/zjh_room_laoban.png";
    case ZjhVenue::Tuhao: return "zjh_room/zjh_room_tuhao.png";
    case kFriendRoomVenue: return "zjh_room/zjh_room_siren.png";
    default: return nullptr;
  }
}

}  // namespace

RQ_ZjhRoomTable* RQ_ZjhRoomTable::create(engine::Widget* layout) { return engine::createWith<RQ_ZjhRoomTable>(layout); }

bool RQ_ZjhRoomTable::init(engine::Widget* layout) {
  if (!layout) return false;
  layout_ = layout;
  time_ = kit::widget(layout_, "time");
  if (engine::Widget* id = kit::widget(layout_, "roomId")) id->setVisible(false);
  changeRoomTypeView(RQ_ZJHModel::getInstance()->venueId);
  updateCurTime();
  updateDanZhu(0);
  updateTotalZhu(0);
  updateCurRound(0);
  resetAllReady();
  return true;
}

void RQ_ZjhRoomTable::changeRoomTypeView(int venue) {
  const char* picture = roomKindPicture(venue);
  // A venue without a picture leaves the one already shown.
  if (!picture) return;
  if (auto* kind = kit::widget<engine::ImageView>(layout_, "roomType")) kind->loadTexture(picture);
}

// Shows the device's local time in hours and minutes. It sets no timer, so the caller has to
// repeat it to keep the clock going.
void RQ_ZjhRoomTable::updateCurTime() {
  const std::time_t now = engine::Clock::epochMillis() / 1000;
  std::tm local{};
  localtime_r(&now, &local);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
  kit::setText(time_, text);
}

void RQ_ZjhRoomTable::updateDanZhu(int64_t amount) {
  const std::string money = kit::moneyText(amount);
  if (auto* label = kit::widget<engine::Text>(layout_, "danzhu")) {
    // Only the amount is measured, without the words before it: six characters keep size 24, seven
    // drop to 17.
    label->setFontSize(engine::utf8Length(money) > kLongMoneyText ? kLongFont : kShortFont);
    label->setString("单注 " + money);
  }
}

void RQ_ZjhRoomTable::updateTotalZhu(int64_t amount) {
  kit::setText(layout_, "zongzhu", "总注 " + kit::moneyText(amount));
}

// The maximum is read at each call, so a change to maxRound appears with the next update.
void RQ_ZjhRoomTable::updateCurRound(int round) {
  kit::setText(layout_, "lunshu",
               "轮数 " + std::to_string(round) + "/" + std::to_string(RQ_ZjhRoomDataManager::getInstance()->maxRound));
}

void RQ_ZjhRoomTable::changePlayerReadyState(int pos, bool ready) {
  if (engine::Widget* mark = kit::widget(layout_, "ready" + std::to_string(pos))) mark->setVisible(ready);
}

void RQ_ZjhRoomTable::resetAllReady() {
  for (int pos = 0; pos < 5; ++pos) changePlayerReadyState(pos, false);
}

void RQ_ZjhRoomTable::showRoomId(int id) {
  engine::Widget* label = kit::widget(layout_, "roomId");
  kit::setText(label, "ID：" + std::to_string(id));
  if (label) label->setVisible(true);
}

// Zero or fewer rounds hide the notice; 3 rounds read "必闷3轮" and bring up both logos.
void RQ_ZjhRoomTable::showMenPaiTip(int rounds) {
  engine::Widget* notice = kit::widget(layout_, "bimen");
  if (!notice) return;
  if (rounds <= 0) {
    notice->setVisible(false);
    return;
  }
  kit::setText(notice, "刺激模式 必闷" + std::to_string(rounds) + "轮");
  notice->setVisible(true);
  for (const char* logo : {"bimen_logo_left", "bimen_logo_right"}) {
    if (engine::Widget* w = kit::widget(notice, logo)) w->setVisible(true);
  }
}
