#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

namespace engine {
class Scene;
}

/// The player's own centre over the hall: the profile page and, where the configuration allows, the
/// account-security page, each behind a tab button, and a close button.
class UserScene : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_userscene/zjh_user_scene.json";
  static constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";
  static constexpr int kZ = 10;
  enum Tab { kProfileTab = 0, kSecurityTab = 1 };

  /// How every opener opens it: the model's `userCentreTab` takes the tab, then the window goes on the running
  /// scene. Null when there is no running scene or the window cannot be built.
  static UserScene* open(int tab);
  static UserScene* create();
  /// A scene holding one window; no screen uses it.
  static engine::Scene* scene();

  bool init() override;
  void onExit() override;
  /// The tab buttons and the close button.
  void touchEvent(engine::Widget* sender);
  void enterShop(int tab);
  void initUser(int tab);
  int currentTab() const { return tab_; }

  /// Bound to nothing: back to the first scene, and the back key's work.
  void alertCallback(int);
  void closeCallBack() { onBack(); }

 protected:
  void onBack() override;

 private:
  engine::Widget* panel_ = nullptr;
  int tab_ = kProfileTab;
  int lastTag_ = -1;
};
