#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

class CCHttpPacket;
namespace engine {
class TextField;
}

/// The dialog in which the player changes nickname, signature and sex. The texts are checked on the device, the
/// request goes only when something changed, and the server's answer becomes the profile.
class UserEditLayer : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_userscene/zjh_user_edit.json";
  static constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";
  enum Sex { kMale = 0, kFemale = 1 };  // sent as the sex + 1

  static UserEditLayer* create();
  bool init() override;
  bool ccTouchBegan(engine::Touch*) override;

  void touchManSexEvent();
  void touchWomanSexEvent();
  void touchNiChengBgEvent();
  void touchSignBgEvent();
  void touchBaoCunEvent();
  void touchCloseEvent() { removeAlertSelf(); }
  void dataNiChengCallback(int);
  void dataSignCallback(int);
  void removeAlertSelf() { closeAnimated(panel_); }
  /// Has nothing to do in this dialog.
  void dealSpecialLogic() {}

 protected:
  void onBack() override;

 private:
  void dealTextLogic();
  void showSex();
  void listenServerCallback(const CCHttpPacket& reply);
  void closeKeyboards();

  engine::Widget* panel_ = nullptr;
  engine::TextField* nickname_ = nullptr;
  engine::TextField* signature_ = nullptr;
  int sex_ = kMale;
};
