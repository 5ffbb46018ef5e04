#pragma once

#include "rooms/niuniu/NiuNiuPanel.h"

/// The NiuNiu table's button bar on "action_root": menu, card types, tasks, chat, shop, ready, the five multiple
/// buttons that serve first the grab and then the bet, has-bull and no-bull, and five quick faces. Each button
/// reports its tag when a touch on it ends; the room decides what the tag means now.
class RQ_NiuNiuAction : public NiuNiuPanel {
 public:
  enum Code : int {
    kMenu = 1,
    kCardType = 3,
    kTask = 4,
    kChat = 5,
    kShop = 6,
    kReady = 7,
    kHasBull = 8,
    kNoBull = 9,
    kFirstMultiple = 10,
    kFirstQuickFace = 45,
  };

  static RQ_NiuNiuAction* create(engine::Widget* layout, RQ_NiuNiuDataManager* data);
  bool init(engine::Widget* layout, RQ_NiuNiuDataManager* data);

  void showQiangZhuangBtn();
  void showBeiShuBtn();
  void hideAllQiangView();
  void showReadyButton();
  void hideReadyButton();
  void changeHasNiuBtnState(bool visible, bool enabled);
  void changeNoNiuBtnState(bool on);
  void showChatFaceBtn();
  void hideChatFaceBtn();
  void updateBtnState();
  void updateShiShiCaiView() {}
  void resetView();
  /// No button carries the lottery's code: nothing calls this. The lottery's animation on "lottery_btn" with the
  /// jackpot as money text.
  void addShiShiCaiAnim();

 private:
  void touchEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  void bindButton(engine::Widget* w, int tag);
  engine::Widget* multiple(int i) const { return child("qiang_btn", i + 1); }
  /// One multiple button: its picture, and its label in the enabled or grey font, or hidden.
  void dressMultiple(engine::Widget* button, const char* picture, int value, bool enabled, bool labelShown,
                     bool notGrabbing);
};

/// The crazy-NiuNiu table's bar behaves alike; only its room shows the ready button.
using RQ_FKDNAction = RQ_NiuNiuAction;
