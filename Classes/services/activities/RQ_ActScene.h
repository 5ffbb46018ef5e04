#pragma once

#include "services/common/ServicePopUp.h"

/// The activity centre: a tab per running activity down its left side, and the chosen activity's page, which the
/// host's web view shows in a fixed rectangle beside the tabs. One page shows at a time: every change of tab and
/// the close remove the page before. The caller adds it to the running scene.
class RQ_ActScene : public services::ServicePopUp {
 public:
  static constexpr int kZOrder = 10;
  static constexpr int kWidgetLevel = 50;
  static constexpr const char* kLayout = "zjh_act/zjh_act_scene.json";

  static RQ_ActScene* create();
  bool init() override;

  void initView();
  void enterTabByActId(int actId);
  void enterTab(int index);
  void touchTabEvent(engine::Widget* tab);
  void touchCloseEvent();

  int currentTab() const { return current_; }

 protected:
  void onBack() override;

 private:
  void showLook(engine::Widget* tab, bool current) const;

  engine::Widget* panel_ = nullptr;
  int current_ = 0;
};
