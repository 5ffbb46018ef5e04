#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

/// The lottery window's pop-ups: the help page, the rules and the reward record. Each lives on the running scene
/// under its tag; the rules and the record share one, so at most one of the two is open.
class RQ_LotteryAlert : public kit::ModalLayer {
 public:
  static constexpr int kTag = 3334;
  static constexpr int kZ = 2222;
  static constexpr int kWidgetLevel = 300;
  static constexpr const char* kLayout = "zjh_comm/alertdialog_1.json";

  /// The help already open, else a new one.
  static RQ_LotteryAlert* start();
  /// Closes the help with its web page and busy indicator.
  static void stop();
  static RQ_LotteryAlert* create() { return engine::createWith<RQ_LotteryAlert>(); }

  bool init() override;
  void onExit() override;
  void touchCancelBtnEvent() { stop(); }
  void removeSelf() { removeFromParent(true); }

 protected:
  void onBack() override { stop(); }
};

/// The two rules texts of the lottery.
class RQ_LotteryRule : public kit::ModalLayer {
 public:
  static constexpr int kTag = 2247;
  static constexpr int kZ = 2000;
  static constexpr int kWidgetLevel = 1112;
  static constexpr const char* kLayout = "lottery/lottery_rule_1.json";

  /// Opens the rules unless the rules or the record are open.
  static RQ_LotteryRule* start();
  static void stop();
  static RQ_LotteryRule* create() { return engine::createWith<RQ_LotteryRule>(); }

  bool init() override;
  void onExit() override;
  void removeSelf();
  void touchBgEvent() { removeSelf(); }
  /// Whether a touch lies in the rules' panel.
  static bool isTouchInside(engine::Vec2 location);

 protected:
  void onBack() override;
};

/// The recent big winners as the server last sent them, built once when the record opens.
class RQ_RewardRecord : public kit::ModalLayer {
 public:
  static constexpr int kTag = RQ_LotteryRule::kTag;
  static constexpr int kZ = 2000;
  static constexpr int kWidgetLevel = 1112;
  static constexpr const char* kLayout = "shishicai_room/lottery_rewrd_record_1.json";

  /// Opens the record unless the rules or the record are open.
  static RQ_RewardRecord* start();
  static void stop();
  static RQ_RewardRecord* create() { return engine::createWith<RQ_RewardRecord>(); }

  bool init() override;
  void onExit() override;
  void initList(float dt);
  void touchCloseEvent() { closeCallback(); }
  void closeCallback();

 protected:
  void onBack() override { closeCallback(); }
};

/// The rules texts, as the rules pop-up shows them.
extern const char* const lotteryHelpText[2];
