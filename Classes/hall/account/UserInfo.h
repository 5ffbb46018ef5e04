#pragma once

#include <string>

#include "engine/scene/Scene.h"

class CCHttpPacket;
namespace engine {
class Widget;
}

/// The profile page of the user centre: avatar, VIP badge, id, nickname, signature, gold, win rate and sex, kept
/// up to date every second. A touch on the avatar replaces the picture (a warning, the platform's chooser, the
/// upload, the stored picture fetched back and the profile read back); the edit button opens the edit dialog.
class UserInfo : public engine::Layer {
 public:
  static constexpr const char* kLayout = "zjh_userscene/zjh_user_layer.json";
  static constexpr int kAvatarSize = 169;

  static UserInfo* create();
  bool init() override;

  void updateUserInfo(float);
  void touchHeadViewEvent();
  void touchEditBtnEvent();

  // The avatar change, step by step.
  void showTipDialogCallback(int code);
  void modifyCallback();
  void modifyUpdate(float);
  void doPostImage(const std::string& path);
  void doPostImageUpdate(float);
  void listenGetImage(float);
  void listenGetAvaterName(const CCHttpPacket& reply);

 private:
  void showVip(int level);
  void showSex(int sex);
  void showAvatar();

  engine::Widget* root_ = nullptr;  // kept by its widget layer
  int shownVip_ = 0;
  int shownSex_ = 0;
};
