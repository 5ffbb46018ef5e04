#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "engine/director/PicturesAhead.h"
#include "engine/scene/Scene.h"
#include "hall/login/RoomLogin.h"

namespace engine {
class Widget;
}

/// The overlay that every way into a room passes: it picks the room's host and port, connects the room client,
/// sends the room login for the room type, polls the client every 0.3 s, moves to the room's next host when a
/// connection fails or nothing comes for 20 s, and on the login reply fades over to the room, whose scene then
/// polls the same connection. Closing it without entering leaves the connection closed and the screen beneath as
/// it was. After the reply a room that has work to do ahead (`login::prepareRoomScene`) is prepared over frames
/// before it is built; the loader reads nothing more meanwhile, so that all that follows the reply waits for the
/// room, and takes no close or back key, as the room is on its way. Another change of scene meanwhile gives the room
/// up as a close would.
class RQ_LoadTableScene : public engine::Layer {
 public:
  static constexpr int kTag = 1100;
  static constexpr int kZOrder = 99999;
  static constexpr int kTouchLevel = 130;
  static constexpr int kCloseButtonLevel = 160;
  static constexpr const char* kNetworkFailed = "网络发生异常，是否重试？";
  static constexpr const char* kAuthFailed = "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～";
  static constexpr const char* kNoRoomYet = "该游戏暂未开放，敬请期待～";

  /// Does nothing while a table load is polling.
  static void showOnScene(int type, int roomId);
  static RQ_LoadTableScene* create(int type, int roomId);
  /// A new scene holding an overlay for room id 0.
  static engine::Scene* scene(int type);

  using Layer::init;
  bool init(int type, int roomId);
  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch*) override { return true; }
  void keyBackClicked() override;

  void updateGame(float dt);
  void cancelConnectDialog(int code);
  void quitCallback(int code);
  void alertCallback(int code);
  void cancelCallback();
  void cancelCallbackAlert();
  void errQuitCallback();

  int roomType() const { return type_; }
  int roomId() const { return roomId_; }

 private:
  static constexpr int kPolling = 2;
  void addViews();
  /// Adds the room's pictures whose decoding ahead is done to the texture cache, copying them to the GPU, until a
  /// frame's share of time is spent; the loader keeps them until the room is built.
  void uploadAhead(float dt);
  /// Lets go of what was sent to the GPU ahead for a room that is not entered.
  void letGoOfUploads();
  /// Connects to the host at the room's port.
  void connectTo(const std::string& host);
  /// The next host after a failure or a silence, or the network alert when none is left; `emptyMeansNone` also
  /// counts an empty answer as none.
  void moveToNextHost(bool emptyMeansNone);
  void stopPolling();
  void handleMessage(const Json::Value& message);
  /// Prepares the room over frames (`Director::replaceSceneWhenReady`), then builds it; one with nothing to prepare
  /// is built at once.
  void enterRoom(login::RoomScene room);
  /// The room's scene, fading in, or null when this build has none (said, and the table left).
  engine::Scene* buildRoom(login::RoomScene room);
  void noRoom();
  /// The room's preparation was dropped for another change of scene: the table is left as a close leaves it.
  void roomGivenUp();
  void sendRoomLogin();
  void openAlert(const char* text, void (RQ_LoadTableScene::*onResult)(int));
  /// The room beneath a friend-room join waits while the overlay is up; it is told once that it may go on.
  void releaseRoomBeneath();

  int pollState_ = 0;
  int type_ = 0;  // a RoomType
  int roomId_ = 0;
  bool watchdogArmed_ = true;
  bool entered_ = false;
  bool preparing_ = false;  // the room, after the reply and before it is built
  bool roomReleased_ = false;
  int previousLevel_ = 0;
  engine::PicturesAhead ahead_;  // the room's, copied to the GPU while the loader waits
};
