#pragma once

#include <vector>

#include "RQ_MyGUI/base/ModalLayer.h"

/// The trend of the dragon-tiger room: the bead road of the last runs (13 columns) and the last ten results, drawn
/// from the room state's trend list. One at a time under its tag; reports 2 when it closes.
class RQ_LhdTrend : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "longhuPk/nn_longhudou_trend.json";
  static constexpr int kTag = 773;
  static constexpr int kLevel = 12;
  static constexpr int kClosed = 2;
  static constexpr int kColumns = 13;
  static constexpr int kLastResults = 10;

  static RQ_LhdTrend* showTrend();
  /// The one open on the running scene, found by its tag.
  static RQ_LhdTrend* open();
  static RQ_LhdTrend* create();
  bool init() override;

  void changeTab(int tab);
  void resetAllView();
  void initZhuPanContent();
  void initShengFuContent();
  void initTabContent(int tab);
  void initContent();
  void refreshContent();
  void refreshTabContent();
  void closeBtnCallBack();
  void keyBackClicked() override;
  int tab() const { return tab_; }

 private:
  void roadTapped();
  void lastTapped();
  void closeTapped();
  std::vector<engine::Widget*> cells(int column) const;

  int tab_ = 1;
};
