#pragma once

#include <cstdint>

#include "RQ_MyGUI/base/ModalLayer.h"
#include "engine/ui/TextField.h"

/// The friend room's free raise: the player types an amount in units of 10,000 or adds quick amounts, and confirms.
/// The chosen amount goes to `ZjhRoomManager`, the result (1) to the room.
class RQ_FreeJiaZhuLayer : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_pk/free_jiazhu_layer_1.json";
  static constexpr int kWidgetLevel = 150;

  static RQ_FreeJiaZhuLayer* create();
  bool init() override;
  /// Who raises once an amount is confirmed: it hears 1.
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    room_ = {target, method};
  }
  void onExit() override;

  void textFieldEvent(engine::Widget* sender, engine::TextField::EventType type);
  void touchQuickAdd(engine::Widget* sender);
  void touchDelete();
  void touchNumberPad();
  void dataUIdCallback(int key);
  void touchAssure();
  void touchClose();

 protected:
  void onBack() override {}  // the back key does not close it

 private:
  void showAmount();

  engine::TextField* field_ = nullptr;
  engine::Widget* panel_ = nullptr;
  int64_t amount_ = 0;
  engine::Callback<void(int)> room_;
};
