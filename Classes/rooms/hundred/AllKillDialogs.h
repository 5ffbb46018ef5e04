#pragma once

#include "rooms/hundred/HundredRoom.h"

namespace hundred {

/// The bull room's dialogs: its menu and chat panel, its banker queue, trend, jackpot, reward tiers and winners
/// board. The dragon-tiger room opens them too, where it has none of its own.
class AllKillDialogs : public RoomDialogs {
 public:
  /// The chat panel speaks the room's messages.
  explicit AllKillDialogs(const RoomRules& rules) : rules_(rules) {}

  void openMenu(engine::Callback<void(int)> onCode) override;
  void openChatPanel(engine::Node* room) override;
  void openBanker(bool running, engine::Callback<void(int)> onCode) override;
  void refreshBanker(bool running) override;
  void bankerButton(int state) override;
  void closeBanker() override;
  void openTrend(engine::Callback<void(int)> onClose) override;
  void openJackpot(Json::Value& info) override;
  void refreshJackpot(Json::Value& info) override;
  void openBetReward() override;
  void openWinners() override;
  bool trendOpen() const override;

 private:
  const RoomRules& rules_;
};

}  // namespace hundred
