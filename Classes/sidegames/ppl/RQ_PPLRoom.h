#pragma once

#include <json/value.h>

#include <array>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "rooms/common/RoomPump.h"
#include "sidegames/ppl/PplCard.h"
#include "sidegames/ppl/PplProtocol.h"
#include "sidegames/ppl/PplSeats.h"
#include "sidegames/ppl/PplTip.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class JPacket;

/// The PPL table's action bar: the menu button and the shop button, which report their tags to the room.
class RQ_PPLAction : public engine::Node {
 public:
  bool init(engine::Widget* layout);
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)(int)) {
    result_ = {target, selector};
  }
  void updateBtnState() {}

 private:
  void tapped(engine::Widget* sender);
  engine::Widget* layout_ = nullptr;
  engine::Callback<void(int)> result_;
};

/// The PPL table's chat panel, which keeps its layout and reports nothing.
class RQ_PPLChat : public engine::Node {
 public:
  bool init(engine::Widget* layout) {
    layout_ = layout;
    return true;
  }
  template <class T, class B>
  void setSelector(T*, void (B::*)(int)) {}
  /// Bound to no widget: nothing in the panel reports to the room.
  void touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType type);

 private:
  engine::Widget* layout_ = nullptr;
};

/// The PPL room: two players, three shared cards, and in turns each drops one of the cards dealt to him on a slot
/// of his three columns; the server scores the columns at the end. The room polls the game connection, logs in,
/// dispatches the messages to its five views and plays the timed end sequence before the end pop-up. Nothing in
/// the build opens it: a caller connects the game connection to a PPL server and runs `scene()`.
class RQ_PPLRoom : public engine::Layer, public rooms::PumpOwner {
 public:
  enum Code : int {
    kMenu = 0,
    kShop = 3,
    kOpponentCard = 4,
    kOwnCard = 5,
    kTimeOver = 20,
    kCardPlaced = 21,
    kEndLeave = 30,
    kEndChangeTable = 31,
    kEndReady = 32,
  };
  enum MenuCode : int { kMenuBack = 25, kMenuSwitchTable = 26, kMenuHelp = 28 };

  static engine::Scene* scene();
  static RQ_PPLRoom* create() { return engine::createWith<RQ_PPLRoom>(); }
  /// The room of the running scene, or null.
  static RQ_PPLRoom* running();

  bool init() override;
  void onEnter() override;
  void onExit() override;
  void keyBackClicked() override;

  void updateGame(float dt);
  void updateUserInfo(float dt);
  void handler_cmd(JPacket& packet) override;
  void clickCallback(int code);
  void actionCallBack(int code);
  void exitCallBack(int code);
  void quitCallBack(int flag) {
    if (flag == 0) exitCallBack(1);
  }
  void netError(int code) { pump_.netError(code); }
  void alertConnCallback(int result) { pump_.alertResult(result); }
  void resetGame();
  void showReadyAnim(bool mine);
  void closeReadAnim(float dt);
  void showEffect_1(float dt);
  void showEffect_2(float dt);
  void showEffect_3(float dt);
  void showEffect_4(float dt);
  void showEffect_5(float dt);
  void restart() {}
  void talkCallBack(int) {}
  void showEffect_6(float) {}
  void dealHeartPacket() { pump_.watchdog(); }

  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;

  // Requests that nothing on the table sends yet.
  void sendChat(const std::string& text) const;
  void sendExpression(int expressionId) const;
  void sendFace(int expressionId) const;
  void sendJackpotInfo() const { send(request(ppl::kJackpotInfo)); }
  void sendOnlineCount() const { send(request(ppl::kOnlineCount)); }

  // rooms::PumpOwner
  void loginGame() override;
  void resync() override {}
  void giveUp() override { exitCallBack(1); }
  void setPolling(bool polling) override;
  engine::Callback<void(int)> reconnectAlertResult() override { return {this, &RQ_PPLRoom::alertConnCallback}; }

  bool roundInProgress() const { return roundInProgress_; }
  int turnUid() const { return turnUid_; }
  RQ_PPLCard* board() const { return card_.get(); }
  RQ_PPLPlayer* seats() const { return player_.get(); }
  RQ_PPLTip* effects() const { return tip_.get(); }
  const rooms::RoomPump& pump() const { return pump_; }

 private:
  void send(Json::Value message) const;
  Json::Value request(int cmd) const;
  void tableInfo(engine::JsonView message);
  void playerJoined(engine::JsonView message);
  void logout(engine::JsonView message);
  void roundStart(engine::JsonView message);
  void nextTurn(engine::JsonView message);
  void cardsToPlace(engine::JsonView message);
  void cardPlaced(engine::JsonView message);
  void magicFace(engine::JsonView message);
  void roundEnd(JPacket& packet);
  void showPlayer(int uid);
  void showColumn(int column);
  void moveToNewTable();
  void openMenu();
  void openPlayerCard(int seat);

  engine::Sprite* turnBanner_ = nullptr;
  engine::RefPtr<RQ_PPLAction> action_;
  engine::RefPtr<RQ_PPLPlayer> player_;
  engine::RefPtr<RQ_PPLTip> tip_;
  engine::RefPtr<RQ_PPLCard> card_;
  engine::RefPtr<RQ_PPLChat> chat_;
  int penaltyGold_ = 0;
  bool touchActive_ = false;
  bool roundInProgress_ = false;
  int turnUid_ = 0;
  int ownBonus_ = 0, opponentBonus_ = 0;
  int ownTotal_ = 0, opponentTotal_ = 0;
  int ownEndScore_ = 0;
  int opponentUid_ = 0;
  std::array<int, 3> ownColumns_{};
  std::vector<int> ownTypes_, ownScores_, opponentTypes_, opponentScores_;
  bool firstTurnShown_ = false;
  rooms::RoomPump pump_{rooms::kPplPump, *this};
};

/// The last end message, which the end pop-up reads.
extern Json::Value mRQ_PPLEndPacket;
