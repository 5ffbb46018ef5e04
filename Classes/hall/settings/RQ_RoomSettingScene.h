#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

/// The small settings pop-up of the ZJH and NiuNiu rooms: the three switches of the settings window and a close
/// button. Switching the music back on starts the room's music rather than the lobby's.
class RQ_RoomSettingScene : public kit::ModalLayer {
 public:
  static constexpr int kTag = 223;  // shared with the halls' settings window, which never stands in a room
  static constexpr const char* kLayout = "zjh_setting/room_seting_layer_1.json";
  static constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";

  /// The pop-up on the running scene: the one open, else a new one.
  static RQ_RoomSettingScene* startSettings();
  static void stopSettings();
  static RQ_RoomSettingScene* create();

  bool init() override;
  void touchCloseEvent();
  /// Bound to no button: the user centre in place of the pop-up.
  void touchAccountEvent();

 protected:
  void onBack() override { stopSettings(); }

 private:
  engine::Widget* panel_ = nullptr;
};
