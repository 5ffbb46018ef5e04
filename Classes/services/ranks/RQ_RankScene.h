#pragma once

#include "services/common/ServicePopUp.h"

namespace engine {
class ListView;
class Scene;
}  // namespace engine

/// The hall's rank window: the gold board and the profit board of the rank reply, each filled once per window; a
/// row opens that player's card. It waits for the rank reply (asking again after every failure, as often as it
/// takes) and asks for a fresh one when it closes, so the hall and the next window find it new.
class RQ_RankScene : public services::ServicePopUp {
 public:
  static constexpr int kZOrder = 10;
  static constexpr int kWidgetLevel = 50;
  static constexpr const char* kLayout = "zjh_rank/zjh_rank_layer.json";

  static RQ_RankScene* create();
  static engine::Scene* scene();
  bool init() override;
  void onExit() override;

  void initRankTitle(int board);
  void initRankCnt(int board);
  void initJinBiRank();
  void initYinLiRank();
  void delayExecute(float dt);
  void listenRankServer(float dt);

  void touchJinBiBangBtnEvent();
  void touchYingLiBangBtnEvent();
  void touchHeadKuangEvent(engine::Widget* row);
  void touchCloseEvent();
  void touchChongZhiBangBtnEvent();
  void touchRQ_FastBuyEvent();
  void czCallBack(int result);
  void closeCallBack() { keyBackClicked(); }
  void fastEnterGame(int kind);

  engine::ListView* currentList() const { return current_; }

 protected:
  void onBack() override;

 private:
  void fillBoard(const char* member);

  int board_ = -1;
  engine::Widget* panel_ = nullptr;
  engine::ListView* current_ = nullptr;
};
