#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "rooms/hundred/ChipRow.h"
#include "rooms/hundred/RoomRules.h"
#include "rooms/hundred/ViewEvent.h"

namespace hundred {

/// The pictures and fonts of the chip buttons and the repeat button.
struct ChipLook {
  const char* normal = "rm_btn_normal.png";
  const char* selected = "rm_btn_selected.png";
  const char* disabled = "rm_btn_unclick.png";
  const char* selectedFont = "nn_room/nn_nn_zt_an_hong.fnt";
  const char* disabledFont = "nn_room/nn_nn_zt_an_hui.fnt";
  const char* repeatOn = "rm_btn_normal.png";
  const char* repeatOff = "rm_btn_unclick.png";
  // The repeat label's pictures, on and off; none where the label is text whose font greys.
  const char* repeatLabelOn = nullptr;
  const char* repeatLabelOff = nullptr;
};

/// How one room's seat widgets are named and drawn; its seat ids and codes come from its rules row.
struct SeatWidgets {
  const char* seatMoney;  // a rich seat's gold
  const char* seatVip;    // a rich seat's VIP badge
  const char* panelName;  // the banker's and the user's panels
  const char* panelMoney;
  const char* chipLabel;    // a chip button's amount
  const char* repeatLabel;  // the repeat button's label
  const char* chipFont;     // an enabled chip that is not selected
  bool repeatFontFollows;   // the repeat label greys with its button, or stays grey
  bool ownMoneyBySeat;      // a seat money update for the user's record writes his panel
  bool floatFadesTwice;     // the win label's second step fades in again
  // Where the rooms' seats differ further: the names of an empty seat's marker, of the avatar's holder, of the frame
  // around it (shown with a taken rich seat, "" for none) and of the user's head that reports its code; the chip
  // buttons' names, counted from `firstChipName`; whether an empty seat's own picture goes transparent and only
  // its marker takes touches; the avatars' sizes; whether the win label rises from its place instead of sliding
  // out; whether a bet's hop glides back; whether the locked chips wait for the next round whatever the gold; the
  // point of a seat that has none; and where the repeat switch is kept.
  const char* emptySeat = "noseat";
  const char* head = "head_img";
  const char* headFrame = "";
  const char* ownTap = "head_img";
  const char* chipFormat = "chouma%d";
  int firstChipName = 0;
  bool emptySeatFades = false;
  float seatAvatar = 80;
  float ownAvatar = 90;
  bool floatRises = false;
  bool hopGlidesBack = false;
  bool lockHoldsChips = true;
  engine::Vec2 elsewhere{54, 50};
  int (*repeatSwitch)() = nullptr;  // none: the model's
  ChipLook look = {};
};

/// The seats of a hundred-player room on the layout's player panel: the rich seats, the crowd button, the banker's
/// panel and the user's own with its chip buttons and the repeat button. It shows who sits where, keeps the chip
/// row, and reports every tap, and every chip it chooses for the user, as the room's code.
class SeatPanel : public engine::Node {
 public:
  bool init(engine::Widget* layout, const RoomRules& rules, const SeatWidgets& widgets);
  /// The Part's codes.
  void setSelector(engine::Callback<void(int)> selector) { selector_ = std::move(selector); }
  /// The same, read by the rules row.
  void setEvents(std::function<void(const ViewEvent&)> events) { events_ = std::move(events); }
  void callback(int code) const { report(code, true); }

  void resetTuhaoSeat(int seat);
  void updateClientInfo();
  engine::Vec2 getSeatPos(int seat) const;
  bool seatTaken(int seat) const;
  const RoomRules& rules() const { return *rules_; }

  // Chips.
  void updateFlagMoney(const std::vector<int64_t>& chips);
  void setSignMoney(int64_t amount) { firstBet_ = amount; }
  void resetSelectedIndex();
  int getSelectedIndex() const { return row_.selected; }
  void setSelectedIndex(int index) { row_.selected = index; }
  int64_t chip(int index) const;
  void setUserInfo();
  void updateUser(float dt);
  void reset();
  void updateSuoXizhu();
  void showReselectBetFlag(bool enabled);
  int64_t getMinmoney() const { return chip(0); }
  void chooseBestChip();
  void dealChangeBet(int index);
  void showBetFlag(int index, bool enabled);
  void suoBetFlag(int index) { chipLook(index, false); }

  // Seats and panels.
  void updateSeatInfo(engine::JsonView seats);
  void updateSeatMoneyInfo(int seat, int64_t amount);
  void updateUserInfo(engine::JsonView own);
  void updateUserMomey();
  void updateBankerInfo(engine::JsonView banker);
  void updateBankerMoney(int64_t amount);
  void updateBankerInfo1(int flag);
  void hideBottomLayerCallBack();

  // Animations.
  void showBaozhuang(bool on);
  void showBaozhuangTexiao() {}
  void jumpWhenSendBet(int seat);
  void showFloatWord(float delay, int seat, int64_t amount);
  void playWinGoldAnim(int seat);

  /// The pictures of a chip value: its button and its halo.
  static std::string getBetStr(int64_t value);
  static std::string getBetKuangStr(int64_t value);

 private:
  engine::Widget* seat(int id) const;
  bool isRich(int id) const { return isRichSeat(*rules_, id); }
  void tapped(engine::Widget* sender, engine::Widget::TouchEventType type);
  void bind(engine::Widget* w, int tag, bool touch);
  void chipLook(int index, bool enabled);
  engine::Widget* chipButton(int index) const;
  bool repeatSwitchOn() const;
  void riseFloatWord(engine::Widget* seat, engine::Widget* pattern, float delay, int s, int64_t amount);
  void setAvatar(int seat, const std::string& avatar, int uid, int sex, float size);
  void fillPanel(engine::Widget* panel, const std::string& name, int64_t money, int vip);
  ChipRule chipRule() const { return {rules_->chipsTimesMultiple, rules_->chipStepsDown}; }
  void report(int code, bool byHand) const;

  const RoomRules* rules_ = &kBull;
  const SeatWidgets* widgets_ = nullptr;
  engine::Widget* layout_ = nullptr;
  engine::Callback<void(int)> selector_;
  std::function<void(const ViewEvent&)> events_;
  ChipRow row_;
  bool locked_ = false;
  bool banker_ = false;
  int64_t lastMoney_ = 0;
  int64_t firstBet_ = 1'000'000;
  std::vector<bool> taken_;
  std::vector<engine::Vec2> places_;
};

}  // namespace hundred
