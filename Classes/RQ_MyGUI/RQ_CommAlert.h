#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"
#include "core/Screens.h"

namespace engine {
class Text;
}

/// What the alert and the rules dialog share: the close button and the back key cancel, and either ends once,
/// reports and clears the model's alert flag.
class RQ_AlertBase : public kit::ModalLayer {
 public:
  // The codes as the core names them, so that callers on both sides of the screens read the same ones.
  using Result = core::AlertRequest::Result;
  using enum core::AlertRequest::Result;

 protected:
  void onBack() override { end(kCancel); }
  void cancel() { end(kCancel); }
  void end(int result);
};

/// The application-wide alert: a title picture, a text, a confirm and a close button, over a dim backdrop that
/// keeps every touch from the screen below. It reports 1 for confirm (the button, or the end of the three-second
/// countdown of type 3) and 3 for cancel (the close button or the back key). One at a time on the running scene.
class RQ_CommAlert : public RQ_AlertBase {
 public:
  static constexpr int kTag = 3333;
  static constexpr int kZ = 100000;
  /// Frame 0 the small panel, any other the middle one.
  enum Frame { kSmall = 0, kMiddle = 1 };
  /// Which title; 3 also confirms by itself after a countdown. Any other number is a tip.
  enum Type { kTip = 0, kDisclaimer = 1, kMail = 2, kCountdown = 3 };

  static constexpr const char* kLayout = "zjh_comm/alertdialog_1.json";
  static constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";

  /// The alert already open (its frame, type and countdown as they are), else a new one; null when its layout
  /// cannot be read.
  static RQ_CommAlert* start(int frame, int type);
  static void stop();

  void setContent(const char* text, int fontSize);
  void stopAlertView() { stop(); }
  void removeAlertSelf() { stop(); }
  void removeSelf() { removeFromParent(true); }

  using RQ_AlertBase::init;
  bool init(int frame, int type);
  int frame() const { return frame_; }
  int type() const { return type_; }
  int countdown() const { return countdown_; }
  engine::Widget* panel() const { return panel_; }

 private:
  void confirm();
  void tick(float);

  engine::Widget* panel_ = nullptr;
  int frame_ = 0;
  int type_ = 0;
  int countdown_ = 0;
};

/// The rules of the hall's mini games in a scrolling text, built as the alert is, under the same tag; it has no
/// confirm and no animation. Both arguments of `start` are ignored.
class RQ_YuLeTip : public RQ_AlertBase {
 public:
  static constexpr int kTag = RQ_CommAlert::kTag;
  static constexpr int kZ = RQ_CommAlert::kZ;
  static constexpr const char* kLayout = "Common/yule_tip.json";

  static RQ_YuLeTip* start(int, int);
  static void stop();

  bool init() override;
  /// Wired to nothing: the dialog has no confirm button.
  void confirm();
};
