#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"

class MyButton;
class MyListView;

/// The loudspeaker bar at the top of the halls and rooms: one line at a time of the server-wide messages that the
/// model keeps in its ring, each with the sender's VIP icon and name, rising in, resting, then scrolling out to the
/// left; after a quiet spell it shows the idle line once. Its read and tick counters live in the model, so a new bar
/// goes on where the last one stopped. A tap on it reports 10 to its host, which opens the world chat. The host sets
/// the model's marquee mode before `create`: 1 for the narrower bar of the red-black room, 3 elsewhere.
class RQ_Marquee : public engine::Layer {
 public:
  enum Tag : int {
    kBackgroundTag = 10,
    kLeftButtonTag = 11,
    kRightButtonTag = 12,
    kBarButtonTag = 13,
    kTextEntryTag = 14,
    kScrollAreaTag = 15,
    kHistoryAreaTag = 16,
    kHistoryFrameTag = 17,
    kHistoryListTag = 7777
  };
  enum State : int { kBar = 0, kTextEntry = 1, kHistory = 2 };
  static constexpr int kTapCode = 10;
  static constexpr int kIdleSlot = 100;

  static RQ_Marquee* create();
  bool init() override;

  void setSelector(engine::Callback<void(int)> callback) { owner_ = std::move(callback); }
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    setSelector({target, method});
  }
  void setTouchLevel(int level);
  void setSelfHideWhenNoMsg(bool on);
  void setBgVisible(bool) {}
  void setShowFlag(bool show) { showFlag_ = show ? 1.0f : 0.0f; }
  void SetPosition(float x, float y);

  void update(float dt) override;
  void initCurOne(int slot);
  void updateMove(float dt);
  void showRQ_Marquee();
  void hideRQ_Marquee();
  void showMove(float dt);
  void hideMove(float dt);
  void delayToHideRQ_Marquee(float dt);

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch*) override { return false; }
  void keyBackClicked() override;

  // The history panel and the text entry, which nothing in the build opens.
  void btnCallBack(int code);
  void actionCallBack();
  void cleanRecordText();
  void setState(int state);
  bool isTouchInside(engine::Touch* touch) const;
  void showEditBox() {}
  void hideEditBox() {}
  void showRQ_MarqueeCallBack() {}

  void bnCallback(int code);

  engine::Node* currentLine() const { return line_; }
  int barWidth() const { return width_; }
  bool isShown() const { return shown_; }
  int state() const { return state_; }

 private:
  /// The VIP icon, sender and text of a slot laid out from x 0 at height y; the width they take.
  float layOutLine(engine::Node* holder, int slot, float y, float wrap) const;
  void closeHistory();

  engine::Callback<void(int)> owner_;
  engine::Node* line_ = nullptr;
  MyButton* barButton_ = nullptr;
  MyButton* leftButton_ = nullptr;
  MyButton* rightButton_ = nullptr;
  bool historyOpen_ = false;
  int keyMarker_ = 0;
  int state_ = kBar;
  int lineWidth_ = 0;
  int clipLeft_ = 0;
  int lineStartX_ = 0;
  int height_ = 0;
  int width_ = 0;
  int historyHeight_ = 180;
  int centreX_ = 0;
  int endWidth_ = 50;
  int margin_ = 10;
  bool idleShown_ = false;
  int fontSize_ = 24;
  int touchLevel_ = 10;
  bool selfHide_ = false;
  bool shown_ = false;
  float positionX_ = 0, positionY_ = 0;
  float showFlag_ = 0;
};
