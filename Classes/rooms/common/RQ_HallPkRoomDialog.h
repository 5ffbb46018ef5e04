#pragma once

#include <cstdint>
#include <vector>

#include "RQ_MyGUI/base/ModalLayer.h"

class CCHttpPacket;

/// The hall's friend-room window: a tab listing the open friend rooms, any of which a touch joins, with a search by
/// room number, and a tab that opens a room of the player's own on the settings he picks. Both end in the table
/// loader, with the friend-room values in the model.
class RQ_HallPkRoomDialog : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_pk/zjh_pk_create.json";
  static constexpr int kZOrder = 1111;
  static constexpr int kWidgetLevel = 150;
  enum Tab { kCreateTab = 0, kListTab = 1 };

  static RQ_HallPkRoomDialog* create();
  bool init() override;

  int tab() const { return tab_; }

 private:
  void onBack() override;
  /// The tab's pictures and layout, and the search on the list tab only.
  void showTab(int tab);
  void fillTab();
  void touchTab(engine::Widget* tab);
  void touchSearch();
  void touchClose();
  void requestList();
  void listReply(const CCHttpPacket& reply);
  void buildList(const Json::Value& rooms);
  void touchJoinRoomEvent(engine::Widget* row);
  void fillCreateTab();
  void touchAllIn(engine::Widget* option);
  void touchSee(engine::Widget* option);
  void touchShow();
  void touchStep(engine::Widget* button);
  void clearBet(engine::Widget*, engine::Widget::TouchEventType type);
  void touchCreateRoomEvent();
  void markOptions();

  int tab_ = -1;
  std::vector<int64_t> roomIds_;
  int64_t runningBet_ = 100;
  int allInOption_ = 1;
  int seeOption_ = 0;
  int showFlag_ = 0;
  int requiredVip_ = 0;
  int allInRounds_ = 0;
  int seeRounds_ = 0;
  std::vector<int64_t> steps_;
};
