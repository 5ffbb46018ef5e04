#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "rooms/hundred/ChipRow.h"

/// The seats of the hundred-player bull room on the layout's "player": eight rich seats, the crowd button, the
/// banker's panel and the user's own with its chip buttons and the repeat button. It shows who sits where, keeps
/// the chip row, and reports every tap to the room as a code: 11-18 a rich seat, 19 the crowd, 20 the own head,
/// 21-25 a chip (also when one is chosen for the user), 26 repeat, 28 the banker's head.
class RQ_AllKillPlayers : public engine::Node {
 public:
  static constexpr int kRichSeats = 8;
  static constexpr int kFirstSeatCode = 11;
  static constexpr int kCrowdCode = 19;
  static constexpr int kOwnHeadCode = 20;
  static constexpr int kFirstChipCode = 21;
  static constexpr int kRepeatCode = 26;
  static constexpr int kBankerHeadCode = 28;

  static RQ_AllKillPlayers* create(engine::Widget* layout);
  bool init(engine::Widget* layout);
  void setSelector(engine::Callback<void(int)> selector) { selector_ = std::move(selector); }

  void resetTuhaoSeat(int seat);
  void updateClientInfo();
  engine::Vec2 getSeatPos(int seat) const;
  bool seatTaken(int seat) const { return seat >= 0 && seat < kRichSeats && taken_[static_cast<std::size_t>(seat)]; }

  // Chips.
  void updateFlagMoney(const std::vector<int64_t>& chips);
  void setSignMoney(int64_t amount) { firstBet_ = amount; }
  void resetSelectedIndex();
  int getSelectedIndex() const { return row_.selected; }
  int64_t chip(int index) const;
  void setUserInfo();
  void updateUser(float dt);
  void reset();
  void updateSuoXizhu();
  void showReselectBetFlag(bool enabled);
  int64_t getMinmoney() const { return chip(0); }

  // Seats and panels.
  void updateSeatInfo(engine::JsonView seats);
  void updateSeatMoneyInfo(int seat, int64_t amount);
  void updateUserInfo(engine::JsonView own);
  void updateUserMomey();
  void updateBankerInfo(engine::JsonView banker);
  void updateBankerMoney(int64_t amount);
  void updateBankerInfo1(int flag);

  // Animations.
  void showBaozhuang(bool on);
  void jumpWhenSendBet(int seat);
  void showFloatWord(float delay, int seat, int64_t amount);
  void playWinGoldAnim(int seat);

 private:
  engine::Widget* seat(int id) const;
  void tapped(engine::Widget* sender, engine::Widget::TouchEventType type);
  void bind(engine::Widget* w, int tag, bool touch);
  void chipLook(int index, bool enabled);
  void setAvatar(int seat, const std::string& avatar, int uid, int sex, float size);
  void fillPanel(engine::Widget* panel, const std::string& name, int64_t money, int vip);
  void report(int code) const {
    if (selector_) selector_(code);
  }

  engine::Widget* layout_ = nullptr;
  engine::Callback<void(int)> selector_;
  hundred::ChipRow row_;
  bool locked_ = false;
  bool banker_ = false;
  int64_t lastMoney_ = 0;
  int64_t firstBet_ = 1'000'000;
  std::array<bool, kRichSeats> taken_{};
  std::array<engine::Vec2, kRichSeats + 1> places_{};
};
