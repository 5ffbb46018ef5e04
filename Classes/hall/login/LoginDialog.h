#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class Widget;
}

/// What the dialogs over the first scene share: their widgets on a widget layer of level 50 (served at -51, taking
/// only the touches on them), a handler at -256 that claims nothing while the dialog is in the scene, and the back
/// key's offer to quit, which also logs out of the outside account.
class LoginDialog : public engine::Layer {
 public:
  void onEnter() override;
  void onExit() override;
  void quitCallback(int code);

 protected:
  /// Puts the root widget on the dialog's widget layer.
  void addWidgets(engine::Widget* root);
  /// "真的要退出游戏吗？" with a confirm and a close; its result reaches `quitCallback`.
  void offerToQuit();
};
