/*
 * Shows a player's card over a room and turns a touched expression into a room message. The start
 * functions choose the room's row of message keys and numbers, then create the card, whose init()
 * stores player and rules before fill() reads them. Whether the own seat equals the touched seat
 * decides nearly everything: the id and report button, the icons, the price line and the message's
 * shape. A touch on an icon goes through cardMessage() to the room connection and closes the card.
 */
#include "rooms/common/RQ_RoomUserInfo.h"

#include <cstdio>

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Level.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/LoudspeakerCommands.h"
#include "core/model/RQ_PlayerModel.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/model/RoomIds.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "rooms/common/HeadPicture.h"
#include "rooms/common/RQ_RoomJuBaoLayer.h"
#include "rooms/common/RoomPump.h"
#include "services/common/CachedReplies.h"

namespace rooms {

namespace {

constexpr float kHeadSize = 127;
constexpr int kLeastVipToSeeIds = 10;
constexpr int kToastSeconds = 2;
constexpr int kNiuNiuKind = 5;
constexpr int kCrazyNiuNiuKind = 6;
constexpr const char* kNoSignature = "这家伙很懒，什么都没写!";
constexpr const char* kTooPoor = "您的金币不足~";
// Indexed by the icon's tag, 0 to 4, so the order must match the expression numbers built in
// cardMessage().
constexpr const char* kMagicIcons[RQ_RoomUserInfo::kIcons] = {"majiang_magic_fl.png", "majiang_magic__beer.png",
                                                              "majiang_magic_fq.png", "majiang_magic_st.png",
                                                              "majiang_magic_zd.png"};
constexpr std::pair<const char*, const char*> kSheets[] = {
    {"zjh_comm/game_vip.plist", "zjh_comm/game_vip.png"},
    {"zjh_comm/niuniu_common.plist", "zjh_comm/niuniu_common.png"},
    {"zjh_talk/comm_face.plist", "zjh_talk/comm_face.png"},
    {"zjh_room/biaoqing_pic.plist", "zjh_room/biaoqing_pic.pvr.ccz"},
};

void showFrame(engine::Widget* w, const std::string& frame) {
  if (auto* image = dynamic_cast<engine::ImageView*>(w)) image->loadTexture(frame, engine::ImageSource::Frame);
}

}  // namespace

// Copies the values out of the record, so an open card doesn't follow later changes to it.
CardPlayer cardPlayerOf(const RQ_PlayerModel& record) {
  return {.uid = record.uid,
          .name = record.name,
          .sex = record.sex,
          .avatar = record.avatar,
          .signature = record.ps,
          .money = record.money,
          .games = record.totalBoard,
          .wins = record.totalWin,
          .vip = record.vlevel};
}

std::string RQ_RoomUserInfo::winRate(int wins, int games) {
  // Multiplying before the integer division keeps the percentage: 2 wins in 3 games give 200 / 3 =
  // 66, while 2 / 3 first would give 0. The test on games avoids dividing by zero.
  return std::to_string(games > 0 ? wins * 100 / games : 0) + "％";
}

// Equal seats give the short face message: command, game type, own seat and face number. Otherwise
// the target seat, the magic number and the row's optional fields follow. For icon 2, the ZJH row
// with base 1 sends type 3, while the dragon-tiger row with base 0 sends expressionid 2.
Json::Value cardMessage(const CardRules& rules, const CardPlayer& player, int icon) {
  const CardMessages& row = rules.messages;
  const bool own = rules.ownSeat == rules.touchedSeat;
  Json::Value m(Json::objectValue);
  m["cmd"] = own ? row.faceCommand : row.magicCommand;
  m["gtype"] = row.gameType;
  m["seatid"] = rules.ownSeat;
  if (own) {
    m[row.faceKey] = icon + row.faceBase;
    return m;
  }
  m[row.targetKey] = rules.touchedSeat;
  m[row.magicKey] = icon + row.magicBase;
  if (row.withUid) m["uid"] = RQ_ZJHModel::getInstance()->uid;
  if (row.withTargetUid) m["targetuid"] = player.uid;
  // The price list is indexed by the plain icon number, without the base added to the expression
  // number above.
  if (row.withPrice) m["price"] = Json::Int64(services::cachedData(kGameConfigRequest)["price_face"][icon].asInt64());
  return m;
}

RQ_RoomUserInfo* RQ_RoomUserInfo::startRoomUserInfoByRoomType(const CardPlayer& player, CardRules rules, int kind) {
  // Replaces whatever messages the caller put in the rules. Every kind other than 5 and 6 gets the
  // dragon-tiger row.
  rules.messages = kind == kNiuNiuKind ? kNiuNiuCard : kind == kCrazyNiuNiuKind ? kCrazyNiuNiuCard : kDragonTigerCard;
  return startRoomUserInfo(player, std::move(rules));
}

RQ_RoomUserInfo* RQ_RoomUserInfo::startPPLRoomUserInfo(const CardPlayer& player, CardRules rules) {
  rules.messages = kPplCard;
  return startRoomUserInfo(player, std::move(rules));
}

RQ_RoomUserInfo* RQ_RoomUserInfo::startRoomUserInfo(const CardPlayer& player, CardRules rules) {
  // Read before the lambda, which captures the rules by reference and moves them away when it is
  // called.
  const int z = rules.messages.zOrder;
  return kit::startOnScene<RQ_RoomUserInfo>(kTag, z, [&] { return create(player, std::move(rules)); });
}

RQ_RoomUserInfo* RQ_RoomUserInfo::find() { return kit::findOnScene<RQ_RoomUserInfo>(kTag); }

void RQ_RoomUserInfo::stopRoomUserInfo() {
  if (RQ_RoomUserInfo* open = find()) open->close();
}

RQ_RoomUserInfo* RQ_RoomUserInfo::create(const CardPlayer& player, CardRules rules) {
  return engine::createWith<RQ_RoomUserInfo>(player, std::move(rules));
}

bool RQ_RoomUserInfo::init(const CardPlayer& player, CardRules rules) {
  player_ = player;
  rules_ = std::move(rules);
  auto* frames = engine::SpriteFrameCache::getInstance();
  // The sheets must be loaded before fill(), which looks up the badge and the expression pictures
  // as frames. The room's own sheets are read from rules_, because the parameter has been moved
  // from by then.
  for (const auto& [plist, texture] : kSheets) frames->addSpriteFramesWithFile(plist, texture);
  for (const auto& [plist, texture] : rules_.sheets) frames->addSpriteFramesWithFile(plist, texture);
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  setBackdropOpacity(kit::kBackdropOpacity);
  kit::onTap(root(), this, &RQ_RoomUserInfo::touchClose);
  panel_ = widget("bg");
  if (!panel_) return false;
  // The panel keeps its touches from the root, which would close the card.
  panel_->setTouchEnabled(true);
  onTap(panel_, "close", &RQ_RoomUserInfo::touchClose);
  onTap(panel_, "jubaoBtn", &RQ_RoomUserInfo::touchReport);
  popIn(panel_);
  fill();
  return true;
}

void RQ_RoomUserInfo::fill() {
  const bool own = ownCard();
  const RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  putAvatar(widget(panel_, "user_head"), player_.uid, player_.avatar, player_.sex, kHeadSize);
  if (engine::Widget* vip = widget(panel_, "vip")) {
    // Level 0 has no badge; level 3 shows the frame 03.png.
    vip->setVisible(player_.vip >= 1);
    if (player_.vip >= 1) showFrame(vip, "0" + std::to_string(player_.vip) + ".png");
  }
  setText("nicheng_text", player_.name);
  setText("sex_text", player_.sex == 1 ? "男" : "女");
  setText("win_rate_text", winRate(player_.wins, player_.games));
  setText("total_text", std::to_string(player_.games));
  setText("sign_text", player_.signature.empty() ? kNoSignature : player_.signature);
  setMoney("gold_text", player_.money);
  // On another's card the viewer needs both VIP 10 or more and the friend-room venue: at VIP 12 in
  // another venue the id stays hidden, and so does its label.
  const bool idsShown = own || (m->vlevel >= kLeastVipToSeeIds && m->venueId == kFriendRoomVenue);
  for (const char* name : {"uid_label", "uid_text"}) {
    if (engine::Widget* w = widget(panel_, name)) w->setVisible(idsShown);
  }
  if (idsShown) setText("uid_text", std::to_string(player_.uid));
  if (engine::Widget* report = widget(panel_, "jubaoBtn")) {
    report->setVisible(!own);
    report->setTouchEnabled(!own);
  }
  if (auto* title = widget<engine::ImageView>(panel_, "biaoqing_title")) {
    title->loadTexture(own ? "zjh_room/nn_wanjiaxinxi_cybq.png" : "zjh_room/nn_wanjiaxinxi_mfbq.png");
  }
  engine::Widget* row = widget(panel_, "face_root");
  for (int i = 0; i < kIcons; ++i) {
    // The widgets are named icon1 to icon5 but tagged 0 to 4. The tag is what touchIcon() passes
    // on, so the fourth widget sends icon 3.
    engine::Widget* icon = onTap(row, "icon" + std::to_string(i + 1), &RQ_RoomUserInfo::touchIcon);
    if (!icon) continue;
    icon->setTag(i);
    icon->setScale(1.0f);
    showFrame(widget(icon, "label"), own ? "majaing_face_" + std::to_string(i) + ".png" : kMagicIcons[i]);
  }
  std::string price;
  if (!own) {
    char text[128];
    std::snprintf(text, sizeof text, "魔法表情使用一次需要%s金币！", kit::moneyText(rules_.magicCost).c_str());
    price = text;
  }
  // Set on both kinds of card: on the own card the empty price replaces the tip's text, since
  // faces cost nothing.
  kit::setText(row, "tip", price);
}

void RQ_RoomUserInfo::touchClose() {
  if (isClosing()) return;
  closeAnimated(panel_);
}

// The card stays open beneath the report dialog, whose z order of 11 lies above the 10 or 0 of the
// card rows.
void RQ_RoomUserInfo::touchReport() { RQ_RoomJuBaoLayer::startRoomJuBaoLayer(player_.uid); }

void RQ_RoomUserInfo::touchIcon(engine::Widget* icon) {
  // Keeps a second touch during the closing animation from sending another expression.
  if (isClosing()) return;
  const int i = icon->getTag();
  // Built into a local before any close, so that sending it after close() needs nothing from the
  // card's members.
  const Json::Value message = cardMessage(rules_, player_, i);
  if (!ownCard() && rules_.messages.checksMoney) {
    // Gold equal to the cost is enough: with a cost of 100, 100 passes and 99 gets the toast.
    // Nothing is deducted here.
    if (RQ_ZJHModel::getInstance()->money < rules_.magicCost) {
      MyToast::show(kTooPoor, kToastSeconds);
      return;
    }
    close();
    RoomPump::send(message);
    return;
  }
  // Reached by free faces and by rooms whose row doesn't check money; these close with the
  // animation instead of at once.
  RoomPump::send(message);
  closeAnimated(panel_);
}

}  // namespace rooms
