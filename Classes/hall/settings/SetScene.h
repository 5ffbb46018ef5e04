#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

/// The settings window of the halls: four tabs on the left (settings, red packet, help, about), the chosen tab's
/// page on the right, the version and a close button. Help and about are web pages that the platform shows over
/// the right-hand area.
class SetScene : public kit::ModalLayer {
 public:
  static constexpr int kTag = 223;  // shared with the rooms' settings, which never stand in a hall
  static constexpr const char* kLayout = "zjh_setting/setting_scene.json";
  static constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";
  static constexpr const char* kRedPacketShownKey = "RedPacketisOpened";
  enum Tab { kSettingTab = 0, kRedPacketTab = 1, kHelpTab = 2, kAboutTab = 3 };

  /// The window on the running scene: the one open, else a new one.
  static SetScene* startSettings();
  static void stopSettings();
  static SetScene* create();

  bool init() override;
  void enterTab(int tab);
  int currentTab() const { return tab_; }

  void touchSettingTabEvent() { chooseTab(kSettingTab); }
  void touchRedPacketTabEvent() { chooseTab(kRedPacketTab); }
  void touchHelpTabEvent() { chooseTab(kHelpTab); }
  void touchAboutTabEvent() { chooseTab(kAboutTab); }
  /// Bound to no button: the help tab under its other name, and the user centre in place of the window.
  void touchQATabEvent() { chooseTab(kHelpTab); }
  void touchAccountEvent();
  void touchCloseEvent();

 protected:
  void onBack() override;

 private:
  void chooseTab(int tab);
  /// Whether the red-packet tab shows, remembering that it once did.
  static bool redPacketTabShown();

  engine::Widget* panel_ = nullptr;
  int tab_ = kSettingTab;
};
