#pragma once

#include "services/common/ServicePopUp.h"

class CCHttpPacket;

/// The hall's mail box: the player's mails from the server, each opened in the common alert; opening an unread one
/// marks it read, and one with an attachment is claimed whatever the alert's answer. The list reply stays in its
/// result slot and is changed there, so the next opening sees which mails were read until a new list replaces it.
class RQ_GameEmail : public services::ServicePopUp {
 public:
  static constexpr int kTag = 225;
  static constexpr int kZOrder = 11;
  static constexpr int kWidgetLevel = 50;
  static constexpr const char* kLayout = "zjh_email/zjh_email_layer.json";

  /// The box on the running scene, or a new one there.
  static RQ_GameEmail* openEmail();
  static RQ_GameEmail* create();
  bool init() override;

  void doLoadHttpData();
  void listenToServerCallback(const CCHttpPacket& slot);
  void initEmailList();
  void touchAssureEvent(engine::Widget* row);
  void newReadEmailCallBack(int);
  void newOpenEmailCallBack(int);
  /// The claim's reply.
  void listenToClaim(const CCHttpPacket& slot);
  void getRewardSuccess(const CCHttpPacket& slot);
  void showEffect();
  void touchCloseEvent();

  bool isBusy() const { return busy_; }

 protected:
  void onBack() override;

 private:
  void showBusyIfFirst() const;
  /// The mail at `index` of the list reply in its slot, to change in place; null when there is none.
  static Json::Value* cachedMail(int index);
  void markRead(Json::Value* mail) const;
  void showDateInsteadOfButton() const;

  engine::Widget* panel_ = nullptr;
  bool busy_ = false;
  int currentIndex_ = -1;
  engine::WeakRef<engine::Widget> currentButton_;
  engine::WeakRef<engine::Widget> currentRow_;
};
