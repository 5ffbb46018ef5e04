#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

/// The trend of the hundred-player bull room: a win/lose table of the last twelve rounds and a bead plate per area,
/// drawn from the room state's trend. One at a time under its tag; reports 2 when it closes.
class RQ_AllKillTrend : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "brzjh_room/brzjh_trend.json";
  static constexpr int kTag = 773;
  static constexpr int kLevel = 12;
  static constexpr int kClosed = 2;

  static RQ_AllKillTrend* showTrend();
  /// The one open on the running scene, found by its tag.
  static RQ_AllKillTrend* open();
  static RQ_AllKillTrend* create();
  bool init() override;

  /// Both tabs again, 0.2 s later.
  void initContent();
  void refreshContent(float dt = 0);
  void keyBackClicked() override;
  int tab() const { return tab_; }

 private:
  void changeTab(int tab);
  void tableTab() { changeTab(0); }
  void plateTab() { changeTab(1); }
  void closeTapped();
  void initShengFuContent();
  void initZhuPanContent();

  int tab_ = 0;
};
