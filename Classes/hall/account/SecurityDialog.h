#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "RQ_MyGUI/base/ModalLayer.h"
#include "hall/account/CodeCountdown.h"

namespace engine {
class TextField;
}

/// What the password reset and the change of the bound phone share: a modal dialog on the big tip panel whose
/// text fields lose the keyboard at any touch, one request open at a time, and a close that takes the busy
/// indicator with it.
class SecurityDialog : public kit::ModalLayer {
 public:
  static constexpr const char* kPanelPicture = "lottery/big_tip_bg.png";
  static constexpr int kToastSeconds = 2;

  /// The code buttons of the dialogs: "再次获取(59)" on a grey button while they count, green when ready.
  static CodeCountdown::Look codeLook(int tipOpacity, bool tipBackAtTheEnd);

  bool ccTouchBegan(engine::Touch*) override;
  /// Bound to nothing: back to the first scene.
  void alertCallback(int);
  /// The code button's count, every second while it runs.
  void updateVerifyTime(float);
  bool requestInFlight() const { return inFlight_; }

 protected:
  bool initDialog(std::string_view layout, const CodeCountdown::Look& codeLook);
  /// The code button rests while the count runs.
  void startCountdown(engine::Widget* codeButton);
  void stopCountdown();
  /// A field that takes a number or text, with its keyboard hint; it loses the keyboard at any touch.
  engine::TextField* keepField(engine::Widget* within, const char* name, bool numeric, const char* hint);
  std::string textOf(engine::Widget* within, const char* name) const;
  /// Sets the request-in-flight flag; false when a request is open already.
  bool begin();
  void ended() { inFlight_ = false; }
  void closeKeyboards();
  /// Removes the busy indicator of the running scene and the dialog.
  void closeDialog();
  void onBack() override;

  engine::Widget* panel_ = nullptr;

 private:
  std::vector<engine::TextField*> fields_;  // in the dialog's tree
  CodeCountdown countdown_;
  bool inFlight_ = false;
};
