#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

/// The card-type chart that the rooms open from their help action: a panel that slides in from the left and
/// slides out again at a touch anywhere. The chart itself is all in the layout.
class RQ_GameHelp : public kit::ModalLayer {
 public:
  static constexpr int kTag = 2278;
  static constexpr int kZ = 100001;
  static constexpr const char* kLayout = "zjh_room/niuniu_cardtype_1.json";

  /// The overlay on the running scene: the one up (its slide goes on), else a new one.
  static RQ_GameHelp* start();
  /// Slides the overlay out, if there is one; a removal already pending starts again.
  static void stop();
  static RQ_GameHelp* create();

  bool init() override;
  void goBack();
  void removeSelf() { close(); }
  void touchCloseEvent() { goBack(); }
  /// Bound to nothing: the touched widget's tag goes to the owner, then the overlay slides out.
  void touchEvent(engine::Widget* sender);
  void closeCallback() { stop(); }

 private:
  engine::Widget* panel_ = nullptr;
};
