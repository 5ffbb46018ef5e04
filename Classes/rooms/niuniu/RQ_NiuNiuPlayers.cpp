/*
 * Fills and clears the five seat widgets by screen position, with position 0 for the own player. A
 * seat is shown by `showPlayer` and stays up until `hidePlayer`; in between, separate calls change
 * its gold and marks. `updateUser` is meant to be called repeatedly: it compares the model's gold
 * and VIP level with those last shown and touches the widgets only on a change. A position outside
 * the table finds no widget and is ignored.
 */
#include "rooms/niuniu/RQ_NiuNiuPlayers.h"

#include <vector>

#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"

namespace {

constexpr float kAvatarSize = 90;
constexpr int kNameBudget = 6;

std::string moneyText(int64_t money) {
  char text[48] = {};
  Utils::parseNums2_1(text, money);
  return text;
}

}  // namespace

RQ_NiuNiuPlayers* RQ_NiuNiuPlayers::create(engine::Widget* layout, RQ_NiuNiuDataManager* data,
                                           const niuniu::RoomVariant& variant) {
  return engine::createWith<RQ_NiuNiuPlayers>(layout, data, variant);
}

bool RQ_NiuNiuPlayers::init(engine::Widget* layout, RQ_NiuNiuDataManager* data, const niuniu::RoomVariant& variant) {
  if (!bind(layout, data)) return false;
  variant_ = &variant;
  for (int pos = 0; pos < 5; ++pos) {
    engine::Widget* seat = seatAt(pos);
    if (!seat) continue;
    if (engine::Widget* head = kit::widget(seat, "head")) {
      // The tag is the code that a tap reports: the head at position 3 gets 24, and the room
      // subtracts `kFirstHead` to get the position back.
      head->setTag(kFirstHead + pos);
      head->addTouchEventListener({this, &RQ_NiuNiuPlayers::touchEvent});
      // Only the own seat starts visible and open to taps; the others wait for `showPlayer`.
      head->setTouchEnabled(pos == 0);
    }
    seat->setVisible(pos == 0);
  }
  resetView();
  return true;
}

engine::Widget* RQ_NiuNiuPlayers::part(int pos, const char* name) const { return kit::widget(seatAt(pos), name); }

void RQ_NiuNiuPlayers::touchEvent(engine::Widget* sender, engine::Widget::TouchEventType type) {
  // The start and the movement of a touch are ignored, so one tap gives one report.
  if (type == engine::Widget::TouchEventType::Ended && sender) report(sender->getTag());
}

void RQ_NiuNiuPlayers::showVip(int pos, int vip) {
  auto* badge = kit::widget<engine::ImageView>(seatAt(pos), "vip");
  if (!badge) return;
  if (vip < 1) {
    badge->setVisible(false);
    return;
  }
  // The badge is a sprite frame named after the level: level 3 loads "03.png".
  badge->loadTexture("0" + std::to_string(vip) + ".png", engine::ImageSource::Frame);
  badge->setVisible(true);
}

void RQ_NiuNiuPlayers::showPlayer(int pos, const std::string& name, int uid, int sex, int64_t money, int vip,
                                  const std::string& avatar) {
  engine::Widget* seat = seatAt(pos);
  if (!seat) return;
  seat->setVisible(true);
  if (engine::Widget* head = kit::widget(seat, "head")) {
    head->setTouchEnabled(true);
    // The head's own picture turns transparent and the widget remains as the touch target, with
    // the avatar centred on it.
    head->setOpacity(0);
    // Child widgets and plain nodes are cleared by separate calls. Without both, the avatar of the
    // previous player could stay under the new one.
    head->removeAllChildren();
    head->removeAllNodes();
    if (RQ_NetAvatar* picture = RQ_NetAvatar::create()) {
      picture->setAvatarByName(uid, avatar, sex, kAvatarSize);
      picture->setPosition(head->getContentSize().width / 2, head->getContentSize().height / 2);
      head->addNode(picture);
    }
  }
  // The buffer grows with the name and is filled with zeros, leaving four bytes beyond the name's
  // own length.
  std::vector<char> cut(name.size() + 4, '\0');
  Utils::parseName(kNameBudget, cut.data(), name.c_str());
  kit::setText(seat, "userName", cut.data());
  showVip(pos, vip);
  kit::setText(seat, "goldNum", moneyText(money));
}

void RQ_NiuNiuPlayers::hidePlayer(int pos) {
  engine::Widget* seat = seatAt(pos);
  if (!seat) return;
  seat->setVisible(false);
  if (engine::Widget* head = kit::widget(seat, "head")) head->setTouchEnabled(false);
  // The banker's marks go with the player, so that the next one at this position does not inherit
  // them.
  niuniu::show(part(pos, "zhuang"), false);
  niuniu::show(part(pos, "zhongzhuang"), false);
}

void RQ_NiuNiuPlayers::updateSeatMoneyInfo(int pos, int64_t money) {
  if (engine::Widget* seat = seatAt(pos)) kit::setText(seat, "goldNum", moneyText(money));
}

void RQ_NiuNiuPlayers::changePlayerZhuangState(int pos, bool banker) {
  niuniu::show(part(pos, "zhuang"), banker);
  niuniu::show(part(pos, "zhongzhuang"), true);
}

void RQ_NiuNiuPlayers::changePlayerQiangZhuangAnim(int pos, bool on) { niuniu::show(part(pos, "qiangzhuang"), on); }

void RQ_NiuNiuPlayers::resetQiangZhuangAnim() {
  for (int pos = 0; pos < 5; ++pos) {
    niuniu::show(part(pos, "qiangzhuang"), false);
    niuniu::show(part(pos, "zhongzhuang"), false);
  }
}

void RQ_NiuNiuPlayers::changePlayerReadyState(int pos, bool ready) {
  if (variant_->readyMarks) niuniu::show(part(pos, "zhunbei"), ready);
}

// The order matters: `changePlayerZhuangState` turns "zhongzhuang" on even for a seat that is not
// the banker, and `resetQiangZhuangAnim` then turns it off everywhere.
void RQ_NiuNiuPlayers::resetView() {
  for (int pos = 0; pos < 5; ++pos) changePlayerZhuangState(pos, false);
  resetQiangZhuangAnim();
  for (int pos = 0; pos < 5; ++pos) changePlayerReadyState(pos, false);
}

// World coordinates of the head's anchor point, or the origin when there is no such seat.
// `getSeatBgPos` differs in that it gives the seat's position within its parent.
engine::Vec2 RQ_NiuNiuPlayers::getSeatPos(int pos) const {
  engine::Widget* head = part(pos, "head");
  return head ? head->convertToWorldSpaceAR({}) : engine::Vec2{};
}

engine::Vec2 RQ_NiuNiuPlayers::getSeatBgPos(int pos) const {
  engine::Widget* seat = seatAt(pos);
  return seat ? seat->getPosition() : engine::Vec2{};
}

void RQ_NiuNiuPlayers::updateUser() {
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  // Both remembered values start empty, so the first call always shows the gold and the badge.
  if (shownMoney_ != m->money) {
    shownMoney_ = m->money;
    // The own seat's record gets the same amount, because the room's charge check reads the gold
    // from there.
    if (RQ_PlayerModel* own = data_->seat(data_->ownSeat)) own->money = m->money;
    updateSeatMoneyInfo(0, m->money);
    engine::logf("niuniu seats: own gold %lld", static_cast<long long>(m->money));
  }
  if (shownVip_ != m->vlevel) {
    shownVip_ = m->vlevel;
    showVip(0, m->vlevel);
  }
}

void RQ_NiuNiuPlayers::updateSeatInfo(const Json::Value& start) {
  hidePlayer(1);
  hidePlayer(2);
  for (const Json::Value& seat : start["seatinfos"]) (void)seat;
}

void RQ_NiuNiuPlayers::floatAtalasCallback(engine::Node* node) { node->removeFromParent(); }
