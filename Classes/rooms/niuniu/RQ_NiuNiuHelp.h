#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

/// The help of every game: a small frame with a close button over the running scene that, once grown, shows the
/// game's help page of the API host in the platform's web view. The type chooses the page: 0 NiuNiu, 1
/// dragon-tiger, 2 hundred-player bull, 3 crazy NiuNiu, 4 ZJH.
class RQ_NiuNiuHelp : public kit::ModalLayer {
 public:
  static constexpr int kTag = 222;
  static constexpr int kLevel = 12;
  static constexpr int kWidgetLevel = 50;
  static constexpr const char* kLayout = "zjh_comm/niuniu_help_layer_1.json";

  /// The dialog on the running scene: the one up (keeping its type), else a new one of `type`.
  static RQ_NiuNiuHelp* startHelpInfo(int type);
  static RQ_NiuNiuHelp* create();

  /// Removes the dialog on the running scene, if one is up, through its `removeSelf`.
  static void stopRQ_FastBuy();

  bool init() override;
  void showWeb(float);
  /// Removes the dialog and the page, with the button sound, and ends the busy indicator.
  void close();
  /// Removes the dialog from its parent, then tells the callback set by the second `setSelector`.
  void removeSelf();
  using ModalLayer::setSelector;
  template <class T, class B>
  void setSelector(T* target, void (B::*method)()) {
    onRemoved_ = {target, method};
  }
  static constexpr int kFrameTag = 10;
  /// Whether the touch falls on the child tagged `kFrameTag`.
  bool isTouchInside(engine::Touch* touch) const;
  void onExit() override;
  int type() const { return type_; }

 protected:
  void onBack() override { close(); }

 private:
  void closeTapped();

  int type_ = 0;
  engine::Widget* panel_ = nullptr;
  engine::Callback<void()> onRemoved_;
};

/// The crazy-NiuNiu room's help: the same dialog under the same tag.
using RQ_FKDNHelp = RQ_NiuNiuHelp;
