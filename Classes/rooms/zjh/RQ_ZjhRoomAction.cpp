/*
 * Runs the action bar. `bind` finds a button by its name, tags it with its code and leads it to
 * `touchEvent`, which hands the tag to the room's selector; the invite button has a handler of its
 * own. What a play means is left to the room, which in turn enables, greys or hides the buttons
 * through the setters here. One piece of state belongs to the bar: `follow_`, which holds back
 * some of the enabling calls while it is on.
 */
#include "rooms/zjh/RQ_ZjhRoomAction.h"

#include "RQ_MyGUI/base/Bind.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/ui/Button.h"
#include "rooms/zjh/ZjhPopUps.h"
#include "rooms/zjh/ZjhProtocol.h"
#include "services/tasks/RQ_AchievementModel.h"

namespace {

// How one play button is found, which code it sends and how it looks. The disabled background is
// not listed, as `kGrey` serves all six.
struct PlayLook {
  const char* name;
  int tag;
  const char* enabledLabel;
  const char* disabledLabel;
  const char* enabledBackground;
};

constexpr const char* kBlue = "zjh_room/zjh_blue_btn.png";
constexpr const char* kGrey = "zjh_room/zjh_huise_btn.png";

// `setPlay` uses the same index for this table and for `plays_`, so the rows must keep the order
// of `kFoldButton`, `kLookButton` and the rest. A row moved alone would put one button's look and
// code on another's index.
constexpr PlayLook kPlayLooks[] = {
    {"qipai_btn", RQ_ZjhRoomAction::kFoldCode, "zjh_room/zjh_qp_click.png", "zjh_room/zjh_qp_unclick.png", kBlue},
    {"kanpai_btn", RQ_ZjhRoomAction::kLookCode, "zjh_room/zjh_kp_click.png", "zjh_room/zjh_kp_unclick.png", kBlue},
    {"bipai_btn", RQ_ZjhRoomAction::kCompareCode, "zjh_room/zjh_bipai_click.png", "zjh_room/zjh_bipai_unclick.png",
     kBlue},
    {"quya_btn", RQ_ZjhRoomAction::kAllInCode, "zjh_room/zjh_qy_click.png", "zjh_room/zjh_qy_unclick.png", kBlue},
    {"genzhu_btn", RQ_ZjhRoomAction::kCallCode, "zjh_room/zjh_gz_click.png", "zjh_room/zjh_gz_unclick.png",
     "zjh_room/zjh_yellow_btn.png"},
    {"jiazhu_btn", RQ_ZjhRoomAction::kRaiseCode, "zjh_room/zjh_jz_click.png", "zjh_room/zjh_jz_unclick.png", kBlue},
};

// Indexed by the tip type up to `kWaitOthers`; types 0 and 1 share one text.
constexpr const char* kTipTexts[] = {"等待下局开始~", "等待下局开始~", "正在为您匹配牌友，请稍候...",
                                     "点击准备，游戏马上开始...", "等待其他玩家准备开始游戏..."};

// Takes null, so a lookup can be passed in directly even when the layout lacks the widget.
void show(engine::Widget* w, bool visible, bool touchable) {
  if (!w) return;
  w->setVisible(visible);
  w->setTouchEnabled(touchable);
}

}  // namespace

RQ_ZjhRoomAction* RQ_ZjhRoomAction::create(engine::Widget* layout) {
  return engine::createWith<RQ_ZjhRoomAction>(layout);
}

bool RQ_ZjhRoomAction::init(engine::Widget* layout) {
  if (!layout) return false;
  layout_ = layout;
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  bind("menu_btn", kMenu);
  bind("shop_btn", kShop);
  bind("cardType_btn", kCardType);
  bind("chat_btn", kChat);
  bind("ready_btn", kReadyCode);
  for (int i = 0; i < kPlays; ++i) {
    bind(kPlayLooks[i].name, kPlayLooks[i].tag);
    plays_[i] = kit::widget(layout_, kPlayLooks[i].name);
  }
  bind("gendaodi_btn", kFollowCode);
  followButton_ = kit::widget(layout_, "gendaodi_btn");
  bind("fill_jiazhu_btn", kFreeRaiseCode);
  bind("task_btn", kTaskCode);
  bind("shareBtn", kShareCode);
  // Hiding has to follow the binding above, because `bind` turns touch on.
  if (m->shopOpen == 0) show(kit::widget(layout_, "shop_btn"), false, false);
  const bool friendRoom = m->venueId == kFriendRoomVenue && m->pkOpen == 1;
  if (friendRoom) show(kit::widget(layout_, "cardType_btn"), false, false);
  engine::Widget* friendButton = kit::widget(layout_, "friendBtn");
  if (friendRoom && m->roomType == RoomType::FriendCreate) {
    // The creator invites his friends in place of the tasks.
    show(friendButton, true, true);
    show(kit::widget(layout_, "task_btn"), false, false);
    kit::onTap(friendButton, this, &RQ_ZjhRoomAction::touchAddFriendEvent, kit::Click::Silent);
  } else {
    show(friendButton, false, false);
  }
  // Sharing depends on the venue and its own switch, not on `pkOpen` as `friendRoom` does.
  const bool sharing = m->venueId == kFriendRoomVenue && m->shareOpen == 1;
  show(kit::widget(layout_, "shareBtn"), sharing, sharing);
  // Undoes the touch that `bind` turned on; `showFreeJiaZhuBtn` gives it back.
  if (engine::Widget* freeRaise = kit::widget(layout_, "fill_jiazhu_btn")) freeRaise->setTouchEnabled(false);
  setGenDaoDiBtnEnable(false, false, false);
  changeTableTipState(false, 0);
  changeReadyBtnState(false);
  updateBtnState();
  return true;
}

// A name that the layout lacks is skipped. The tag set here is the code that the room later
// receives.
void RQ_ZjhRoomAction::bind(const char* name, int tag) {
  engine::Widget* w = kit::widget(layout_, name);
  if (!w) return;
  w->setTag(tag);
  w->setTouchEnabled(true);
  w->addTouchEventListener({this, &RQ_ZjhRoomAction::touchEvent});
}

void RQ_ZjhRoomAction::touchEvent(engine::Widget* sender, engine::Widget::TouchEventType type) {
  if (type != engine::Widget::TouchEventType::Ended || !sender) return;
  const int tag = sender->getTag();
  if (tag == kFollowCode) {
    // Follow to the end is the player's own while he is in the hand, and not while somebody is all in.
    RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
    if (!m->inHand) return;
    // Switching off is allowed even while somebody is all in; only switching on is refused then.
    if (follow_) {
      follow_ = false;
      if (engine::Widget* label = kit::widget(followButton_, "label")) label->setVisible(false);
    } else {
      if (m->allIn) return;
      follow_ = true;
      if (engine::Widget* label = kit::widget(followButton_, "label")) label->setVisible(true);
    }
  }
  // A refused follow tap has returned above, so the room hears of that button only when `follow_`
  // has really changed.
  selector_(tag);
}

// Changes background, touch and label together, so a greyed button can't be tapped. `which` is not
// checked and must be below `kPlays`; a button missing from the layout is skipped.
void RQ_ZjhRoomAction::setPlay(int which, bool enable) {
  engine::Widget* button = plays_[which];
  if (!button) return;
  const PlayLook& look = kPlayLooks[which];
  kit::setPicture(button, enable ? look.enabledBackground : kGrey);
  button->setTouchEnabled(enable);
  if (engine::Widget* label = kit::widget(button, "label")) {
    kit::setPicture(label, enable ? look.enabledLabel : look.disabledLabel);
  }
}

void RQ_ZjhRoomAction::setQiPaiBtnEnable(bool enable) { setPlay(kFoldButton, enable); }

void RQ_ZjhRoomAction::setKanPaiBtnEnable(bool enable) {
  // While following, a call to enable looking is dropped and the button stays as it was; disabling
  // still goes through.
  if (enable && follow_) return;
  setPlay(kLookButton, enable);
}

void RQ_ZjhRoomAction::setBiPaiBtnEnable(bool enable) { setPlay(kCompareButton, enable); }
void RQ_ZjhRoomAction::setQuanYaBtnEnable(bool enable) { setPlay(kAllInButton, enable); }
void RQ_ZjhRoomAction::setGenZhuBtnEnable(bool enable) { setPlay(kCallButton, enable); }
void RQ_ZjhRoomAction::setjiaZhuBtnEnable(bool enable) { setPlay(kRaiseButton, enable); }

// An empty member leaves its button as it is, while false disables it: with `fold` true, `call`
// false and the rest empty, only those two change. The free raise is shown or hidden instead of
// greyed.
void RQ_ZjhRoomAction::apply(const zjh::PlayButtons& b) {
  if (b.fold) setQiPaiBtnEnable(*b.fold);
  if (b.look) setKanPaiBtnEnable(*b.look);
  if (b.compare) setBiPaiBtnEnable(*b.compare);
  if (b.allIn) setQuanYaBtnEnable(*b.allIn);
  if (b.call) setGenZhuBtnEnable(*b.call);
  if (b.raise) setjiaZhuBtnEnable(*b.raise);
  if (b.freeRaise) {
    if (*b.freeRaise) {
      showFreeJiaZhuBtn();
    } else {
      hideFreeJiaZhuBtn();
    }
  }
}

void RQ_ZjhRoomAction::resetAllBtnState(bool enable) {
  // Following blocks enabling all plays at once, but not greying them. Apart from the look
  // button's, the single setters don't ask about `follow_`.
  if (enable && follow_) return;
  for (int i = 0; i < kPlays; ++i) setPlay(i, enable);
}

void RQ_ZjhRoomAction::setGenDaoDiBtnEnable(bool showIt, bool touchable, bool on) {
  // Set before the null check, so the flag is right even when the layout has no follow button.
  follow_ = on;
  if (!followButton_) return;
  engine::Widget* label = kit::widget(followButton_, "label");
  if (showIt) {
    show(followButton_, true, touchable);
    if (label) label->setVisible(on);
  } else {
    show(followButton_, false, false);
    if (label) label->setVisible(false);
  }
}

// Showing also turns touch on for buttons that `setPlay` had greyed, and leaves their pictures
// alone. The enabled states therefore have to be set after this call.
void RQ_ZjhRoomAction::changeOperatePannelState(bool showIt) {
  for (engine::Widget* button : plays_) show(button, showIt, showIt);
  show(followButton_, showIt, showIt);
}

void RQ_ZjhRoomAction::changeReadyBtnState(bool showIt) {
  engine::Widget* ready = kit::widget(layout_, "ready_btn");
  show(ready, showIt, showIt);
  // The button's own enabled state is kept in step with its visibility. The cast gives null for a
  // missing widget or one of another type.
  if (auto* button = dynamic_cast<engine::Button*>(ready)) button->setEnabled(showIt);
}

void RQ_ZjhRoomAction::changeTableTipState(bool showIt, int type) {
  engine::Widget* background = kit::widget(layout_, "room_state_bg");
  engine::Widget* tip = kit::widget(layout_, "room_state_tip");
  if (background) background->setVisible(showIt);
  if (tip) tip->setVisible(showIt);
  // The type matters only when showing, so hiding can pass 0. A type outside the table leaves the
  // earlier text.
  if (showIt && type >= 0 && type <= kWaitOthers) kit::setText(tip, kTipTexts[type]);
}

void RQ_ZjhRoomAction::showFreeJiaZhuBtn() { show(kit::widget(layout_, "fill_jiazhu_btn"), true, true); }

void RQ_ZjhRoomAction::hideFreeJiaZhuBtn() { show(kit::widget(layout_, "fill_jiazhu_btn"), false, false); }

void RQ_ZjhRoomAction::touchAddFriendEvent() {
  // `init` binds this tap as silent, so the click is played here.
  kit::playClick();
  // Four seats taken still open the dialog; five get the toast.
  if (RQ_ZJHModel::getInstance()->seatCount > 4) {
    core::screens().showToast("当前邀请玩家已达到上限，不能再邀请了~", 1);
    return;
  }
  zjh::openInviteDialog();
}

// Called from `init` and again by the room's refresh each second, so the dot appears or goes soon
// after the number of finished tasks changes.
void RQ_ZjhRoomAction::updateBtnState() {
  if (engine::Widget* dot = kit::widget(kit::widget(layout_, "task_btn"), "dot")) {
    dot->setVisible(RQ_AchievementModel::getInstance()->getFinishTaskNum() > 0);
  }
}
