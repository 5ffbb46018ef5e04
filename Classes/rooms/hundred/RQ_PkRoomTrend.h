#pragma once

#include <string>

#include "RQ_MyGUI/base/ModalLayer.h"

/// The trend of the red-black room: how often red and black won, a road of their runs in 20 columns, the winning
/// hands of the last rounds with the lucky strikes marked, and the times of the last big hands. Drawn from the
/// room data; one at a time under its tag, and found by that tag, so that nothing outlives the scene that showed it.
class RQ_PkRoomTrend : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "honghei_room/honghei_trend.json";
  static constexpr int kTag = 773;
  static constexpr int kLevel = 12;
  static constexpr int kClosed = 2;
  static constexpr int kColumns = 20;

  static RQ_PkRoomTrend* showTrend();
  /// The one open on the running scene.
  static RQ_PkRoomTrend* open();
  static RQ_PkRoomTrend* create();
  bool init() override;
  void onExit() override;

  /// Everything again from the room data.
  void initContent();
  /// The name of a hand's code in the list ("对k"; anything unknown "散牌"), and whether it is a lucky strike.
  static std::string getCardTypeLabel(int code);
  static bool whetherLuckyCardType(int code);
  void closeBtnCallBack();
  void keyBackClicked() override;

 private:
  void touchEvent();
  void drawRoad();
  void drawTypes();
};
