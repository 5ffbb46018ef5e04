#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

class CCHttpPacket;

/// The report of a player, opened from his card: one of four reasons, sent to the API, with thanks when it was
/// taken and a request to try again when it could not be sent.
class RQ_RoomJuBaoLayer : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_room/zjh_jubao_layer_1.json";
  static constexpr int kTag = 224;
  static constexpr int kZOrder = 11;
  static constexpr int kWidgetLevel = 120;
  static constexpr int kReasons = 4;

  /// The dialog on the running scene, with the user id it was opened for, or a new one for `userId`.
  static RQ_RoomJuBaoLayer* startRoomJuBaoLayer(int userId);
  static RQ_RoomJuBaoLayer* find();
  /// Closes an open dialog with the shrinking close.
  static void stopRoomJuBaoLayer();

  static RQ_RoomJuBaoLayer* create();
  bool init() override;

  int userId() const { return userId_; }
  int reason() const { return reason_; }

 private:
  void touchReason(engine::Widget* w);
  void touchAssure();
  void touchClose() { closeAnimated(widget("bgView")); }
  void sent(const CCHttpPacket& reply);
  void select(int reason);

  int userId_ = 0;
  int reason_ = 0;
};
