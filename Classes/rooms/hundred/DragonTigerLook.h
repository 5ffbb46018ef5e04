#pragma once

#include "engine/base/Ref.h"
#include "rooms/hundred/DragonTigerViews.h"
#include "rooms/hundred/RQ_LhdAction.h"
#include "rooms/hundred/RQ_LhdTip.h"

namespace hundred {

/// The dragon-tiger room's own settlement look: the cards and coins on its table effects, the multiples and the
/// strip on its action bar.
class DragonTigerLook final : public DragonTigerTable {
 public:
  DragonTigerLook(RQ_LhdTip* tip, RQ_LhdAction* bar) : tip_(tip), bar_(bar) {}

  void playCardJieSuanAnim(int winner, int dragonCard, int tigerCard, bool animate) override {
    tip_->playCardJieSuanAnim(winner, dragonCard, tigerCard, animate);
  }
  void moveFailCoinToZhuang(int firstArea, int secondArea) override {
    tip_->moveFailCoinToZhuang(firstArea, secondArea);
  }
  void moveZhuangCoinToWinArea(int area) override { tip_->moveZhuangCoinToWinArea(area); }
  void sendCoinToWinSeat() override { tip_->sendCoinToWinSeat(); }
  void updateXiaZhuAreaBeiShu(int area, int multiple) override { bar_->updateXiaZhuAreaBeiShu(area, multiple); }
  void updateTableTrendInfo(const std::vector<int>& list) override { bar_->updateTableTrendInfo(list); }

 private:
  engine::RefPtr<RQ_LhdTip> tip_;
  engine::RefPtr<RQ_LhdAction> bar_;
};

}  // namespace hundred
