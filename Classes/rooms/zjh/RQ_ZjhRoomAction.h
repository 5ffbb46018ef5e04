#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "rooms/zjh/ZjhTurnRules.h"

/// The ZJH action bar over the room layout's "action_root": the six play buttons with their enabled and greyed
/// pictures, ready, follow to the end, free raise, and the menu, shop, card-type, chat, task, friend and share
/// buttons. Every button reports its tag to the room.
class RQ_ZjhRoomAction : public engine::Node {
 public:
  /// The buttons' tags, which are the room's action codes.
  enum Code : int {
    kMenu = 1,
    kShop = 2,
    kCardType = 3,
    kChat = 4,
    kReadyCode = 5,
    kFoldCode = 6,
    kLookCode = 7,
    kCompareCode = 8,
    kAllInCode = 9,
    kCallCode = 10,
    kRaiseCode = 11,
    kFollowCode = 12,
    kFreeRaiseCode = 31,
    kShareCode = 33,
    kTaskCode = 35,
  };
  /// The table tip's texts, by `changeTableTipState`'s type.
  enum Tip : int { kWaitNextHand = 1, kMatching = 2, kTapReady = 3, kWaitOthers = 4 };

  static RQ_ZjhRoomAction* create(engine::Widget* layout);
  bool init(engine::Widget* layout);
  void setSelector(engine::Callback<void(int)> selector) { selector_ = std::move(selector); }
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    setSelector({target, method});
  }
  void touchEvent(engine::Widget* sender, engine::Widget::TouchEventType type);

  void setQiPaiBtnEnable(bool enable);
  void setKanPaiBtnEnable(bool enable);
  void setBiPaiBtnEnable(bool enable);
  void setQuanYaBtnEnable(bool enable);
  void setGenZhuBtnEnable(bool enable);
  void setjiaZhuBtnEnable(bool enable);
  /// Each button of the set whose state is given.
  void apply(const zjh::PlayButtons& buttons);
  void resetAllBtnState(bool enable);
  void setGenDaoDiBtnEnable(bool show, bool touchable, bool on);
  bool followOn() const { return follow_; }
  void changeOperatePannelState(bool show);
  void changeReadyBtnState(bool show);
  void changeTableTipState(bool show, int type);
  void showFreeJiaZhuBtn();
  void hideFreeJiaZhuBtn();
  void updateBtnState();
  /// "friendBtn": the friend room's creator invites his friends, up to a full table.
  void touchAddFriendEvent();

 private:
  enum Play : int { kFoldButton, kLookButton, kCompareButton, kAllInButton, kCallButton, kRaiseButton, kPlays };
  void setPlay(int which, bool enable);
  void bind(const char* name, int tag);

  engine::Widget* layout_ = nullptr;
  engine::Widget* plays_[kPlays] = {};
  engine::Widget* followButton_ = nullptr;
  bool follow_ = false;
  engine::Callback<void(int)> selector_;
};
