#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

/// The activity picture: one activity's banner over the whole screen, which the model shows after login for each
/// activity that opens by itself. Its result goes to the model: 1 when the picture was tapped, 0 when it was closed.
class RQ_ActivityLayer : public kit::ModalLayer {
 public:
  static constexpr int kTag = 224;
  static constexpr int kWidgetLevel = 100;
  enum Result : int { kClosed = 0, kTapped = 1 };
  static constexpr const char* kLayout = "zjh_act/act_layer.json";

  static RQ_ActivityLayer* startSettings();
  static RQ_ActivityLayer* create();
  bool init() override;

  void touchPictureEvent();
  void touchCloseEvent();

 protected:
  void onBack() override;

 private:
  void leave(int result);
};
