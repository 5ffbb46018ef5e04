#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "rooms/hundred/BullSettlement.h"
#include "rooms/hundred/HundredRoom.h"
#include "rooms/hundred/HundredViews.h"

class RQ_AllKillAction;
class RQ_AllKillPlayers;
class RQ_AllKillCard;
class RQ_AllKillTip;
class RQ_AllKillChat;

/// The hundred-player bull room: one banker against four areas, eight rich seats and a crowd, on the shared
/// hundred-player scene. It adds the hands view, the bull's table keys and trend, and plays each round's end on its
/// conditional time line.
class RQ_BRZjhRoom : public hundred::HundredRoom {
 public:
  static constexpr const char* kLayout = "brzjh_room/game_allkill_1.json";
  static constexpr int kBankerDialogTag = hundred::RoomDialogs::kBankerTag;

  static engine::Scene* scene();
  /// What building the room decodes first, for the table loader to decode while it connects.
  static std::vector<std::string> firstPictures();
  static RQ_BRZjhRoom* create();
  RQ_BRZjhRoom();
  ~RQ_BRZjhRoom() override;

  bool init() override;

  RQ_AllKillTip* tips() const { return tip_.get(); }
  RQ_AllKillCard* cards() const { return cards_.get(); }
  RQ_AllKillChat* chatStrip() const { return chat_.get(); }

 private:
  using Views = hundred::ViewsOf<RQ_AllKillPlayers, RQ_AllKillTip, RQ_AllKillAction, RQ_AllKillChat>;

  void onTableInfo(engine::JsonView m, int state, float countdown) override;
  void onPhase(int state) override;
  std::vector<hundred::TimedStep<std::function<void()>>> planSettlement(engine::JsonView cards,
                                                                        engine::JsonView end) override;
  void onTrend(engine::JsonView m) override;
  bool trendHeld() const override;

  // The round's end (BullRoomEnd.cpp).
  void runStep(hundred::bull::EndStep step);
  void showCard();
  void showBaozhuang();
  void showGoldToBanker();
  void showGoldToBet();
  /// The banker's stake after the round, shown and kept.
  void showGoldToSeat();
  void showGoldFromJiangToSeat();
  void game_end();
  engine::Vec2 targetPoint(int target) const;

  engine::RefPtr<RQ_AllKillAction> action_;
  engine::RefPtr<RQ_AllKillPlayers> players_;
  engine::RefPtr<RQ_AllKillCard> cards_;
  engine::RefPtr<RQ_AllKillTip> tip_;
  engine::RefPtr<RQ_AllKillChat> chat_;
  std::unique_ptr<Views> viewSet_;

  hundred::bull::SettlementPlan plan_;
  std::size_t showIndex_ = 0;
};
