#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class ListView;
class Sprite;
class Widget;
class WidgetLayer;
}  // namespace engine

/// The full-screen rank hall: the rank hall's gold board of the rank reply down its right side, each row opening
/// that player's card. Only its `scene` reaches it.
class RQ_RankHall : public engine::Layer {
 public:
  static constexpr const char* kLayout = "Rank/rank_hall/game_rank_hall_1.json";

  static RQ_RankHall* create();
  static engine::Scene* scene();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  void showRank(int board);
  void delayExecute(float dt);
  void listenRankServer(float dt);
  void initRankCnt(int board);
  void addLoading();
  void removeLoading();
  void touchRowEvent(engine::Widget* row);
  /// Shows and enables the hall, or hides and disables it.
  void setEnabled(bool enabled);

  engine::ListView* list() const { return list_; }

 private:
  void fillGoldBoard();

  int board_ = 0;
  engine::Widget* root_ = nullptr;
  engine::Widget* right_ = nullptr;
  engine::ListView* list_ = nullptr;
  engine::Node* busy_ = nullptr;
};
