#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

/// Asks whether to accept an invitation into a friend room, over the hall or any room. Accepting joins the room
/// through the table loader, unless the player stands for the banker's seat of the hundred-player room; refusing
/// tells nobody.
class RQ_AssureInviteDialog : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_pk/ask_player_dialog_1.json";
  static constexpr int kZOrder = 100001;
  static constexpr int kWidgetLevel = 1112;

  static RQ_AssureInviteDialog* create();
  bool init() override;
  void onExit() override;

 private:
  void onBack() override {}
  void refuse();
  void accept();
};
