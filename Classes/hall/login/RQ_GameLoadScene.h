#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class MyButton;

/// The first scene: the night background with its animation, the health advice and, on some channels, their
/// login buttons. After a fixed wait of one second it logs in as a chain of operations, each an API request whose
/// result slot is polled every frame: the host list when none is known, the login (the saved account, else a new
/// guest), the rank list, the venues when they are needed at once, then a batch that needs no answer here, and the
/// hall. A failed step offers itself again in the time-out alert.
class RQ_GameLoadScene : public engine::Layer {
 public:
  static constexpr int kTag = 4101;  // the layer in its scene, so that the form can tell the login still runs
  static constexpr int kStatusLabelTag = 1003;
  static constexpr int kDialogTag = 1001;  // the Wi-Fi key choice or the real-name form
  static constexpr int kDialogZ = 1000;
  static constexpr const char* kAdvice =
      "抵制不良游戏，拒绝盗版游戏。 注意自我保护，谨防受骗上当。 适度游戏益脑，沉迷游戏伤身。 "
      "合理安排时间，享受健康生活。";
  static constexpr const char* kStepTimedOut = "哎呀，登录超时了，请重新再试一次吧！";
  static constexpr const char* kNoHostLeft = "哎呀，登录超时了，请重新再试一次吧";

  /// Starts, on the worker pool, what the first frame of the first scene waits for: decoding its background and
  /// sheets, and opening the system font for its advice text. For a launch, before the window opens; the scene
  /// built after takes the decodings.
  static void prefetch();
  static RQ_GameLoadScene* create();
  static engine::Scene* scene();
  /// Replaces the running scene by a new first scene.
  static void resetLogin();

  bool init() override;
  void keyBackClicked() override;

  void executeLoadingOp(int operation);
  void loadingServerMsg(float dt);
  void gotoLoading(float dt);
  void delayToUpdateClickStatus(float dt);
  /// A retry ticker that nothing schedules: every third call shows the status and runs the operation again.
  void updateHttpStatus(float dt);

  void buttonCallBack(int tag);
  void quitCallback(int code);
  void serverCallback(int code);
  void exitCallBack();
  /// Whatever the answer to a fatal login reply, the application ends.
  void fatalCallback(int code);

  int operation() const { return operation_; }
  /// The last step has run: the hall, or a dialog that leads there, comes next.
  bool chainEnded() const { return chainEnded_; }

 private:
  void resetLoginState();
  void loadSettings();
  engine::Sprite* addBackground(bool review);
  /// The advice bar now, and from the second frame on the loading animation; outside review mode also the
  /// background's own animation.
  void addLoadingGroup(bool review, engine::Sprite* background);
  void addAnimations(float dt);
  void prefetchHallAhead(float dt);
  void addChannelButtons();
  void hideChannelButtons();
  MyButton* addFrameButton(const char* frame, engine::Vec2 at, int tag, engine::Size size);
  void loginWithSavedAccount();
  void finishLogin();
  void forgetAccount();
  void openTimeOutAlert();
  void showStatus(bool shown);

  int operation_ = -1;
  bool clickable_ = false;
  engine::Sprite* loadEffect_ = nullptr;
  engine::Node* loadingGroup_ = nullptr;
  engine::Sprite* glowingBackground_ = nullptr;  // a child, which the background's animation goes on
  bool firstFrameGone_ = false;
  int retryCount_ = 0;
  bool alertUp_ = false;
  int retryOperation_ = 0;
  bool chainEnded_ = false;
};
