#pragma once

#include <cstdint>

#include "rooms/niuniu/NiuNiuFlow.h"
#include "rooms/niuniu/NiuNiuPanel.h"

/// The NiuNiu table's information on "info_root": the clock, the room's title, tier and base score, the state text
/// with its countdown, each seat's grab or bet multiple, the waiting hint, and the arrangement calculator that adds
/// up the lifted cards. Reports 28, 29 and 41 when a countdown has run out, and the calculator's verdict 31 or 32.
class RQ_NiuNiuInfo : public NiuNiuPanel {
 public:
  enum Code : int { kGrabTimeUp = 28, kBetTimeUp = 29, kReadyTimeUp = 41 };

  static RQ_NiuNiuInfo* create(engine::Widget* layout, RQ_NiuNiuDataManager* data, const niuniu::RoomVariant& variant);
  bool init(engine::Widget* layout, RQ_NiuNiuDataManager* data, const niuniu::RoomVariant& variant);

  void updateRoomTime();
  void refreshRoomTypeLabel(int venue);
  void updateTableDiFen(int64_t base);
  void updateGameStateInfo(int state, int seconds);
  void hideClockView();
  void changeWaitTipState(bool visible);
  void showQiangZhuangTip(int pos, int multiple);
  void hideQiangZhuangTip(int pos);
  int getQiangZhuangBeiShu(int pos) const;
  void showXiaZhuBeiShuTip(int pos, int multiple);
  void hideXiaZhuBeiShuTip(int pos);
  void showPinPaiQi();
  void hidePinPaiQi();
  void updatePinPaiQi();
  void resetView();

 private:
  const niuniu::RoomVariant* variant_ = nullptr;
  int grabs_[5] = {};
};

/// The crazy-NiuNiu table's information: the same with its own title and tiers.
using RQ_FKDNInfo = RQ_NiuNiuInfo;
