// The game pages: opening one slides the game choice away and the page in; leaving it slides the page out and the
// game choice back. The review hall shows its one page at once, without any of this.

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instant.h"
#include "engine/action/Motion.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallWindows.h"

namespace lobby {
namespace {

// Longer than the 0.5 s in which the rooms slide out in `showXuanChangAnimationByType(0)`, so the
// page has left before `delayShowAnimation` brings the game choice back.
constexpr float kPageDelay = 0.6f;
constexpr const char* kMustBlindTip = "必闷3轮，3轮之后才可以看牌";

struct PageTitles {
  const char* title;
  const char* tip;
};
PageTitles titlesOf(int mode) {
  switch (static_cast<PageMode>(mode)) {
    case PageMode::Zjh: return {"zjh_hall/hall_sanzhang_title.png", "zjh_hall/hall_tip_bimeng.png"};
    case PageMode::PinPinLe: return {"game_hall/youxidating_wenzi_biaoti_pinpinle.png", nullptr};
    case PageMode::PaoDeKuai: return {"game_hall/youxidating_wenzi_biaoti_paodekuai.png", nullptr};
    case PageMode::NiuNiu: return {"zjh_hall/hall_title_kaipaiqiangzhuang.png", "zjh_hall/hall_tip_kpqz.png"};
    case PageMode::CrazyNiuNiu: return {"zjh_hall/hall_title_fknn.png", "zjh_hall/hall_tip_fknn.png"};
  }
  // Reached only by a number outside the listed modes; `loadPicture` then changes neither title
  // nor tip.
  return {nullptr, nullptr};
}

/// The help type of a page's tip button; none for the other pages.
int helpTypeOf(int mode) {
  // 0 is a real help type, so none has to be negative; the caller tests for `>= 0`.
  switch (static_cast<PageMode>(mode)) {
    case PageMode::Zjh: return 4;
    case PageMode::NiuNiu: return 0;
    case PageMode::CrazyNiuNiu: return 3;
    default: return -1;
  }
}

void loadPicture(engine::Widget* widget, const char* picture) {
  // The cast gives null for a missing widget as well as for one that is no image. Without a
  // picture the widget keeps the one it has.
  if (auto* image = dynamic_cast<engine::ImageView*>(widget); image && picture) image->loadTexture(picture);
}

}  // namespace

void HallBase::moveTo(engine::Node* node, float seconds, float x, float y, engine::Easing easing) {
  if (node) node->runAction(engine::ActionEase::create(engine::MoveTo::create(seconds, {x, y}), easing));
}

void HallBase::openGamePage(int code, PageMode mode) {
  // Until the venues are known no page state changes; the code tells the waiting side which page
  // was asked for.
  if (!venuesKnown()) return waitFor(code, Request::VenueList, &HallBase::updateLoadHttpLookUp);
  // `delayShowAnimation` takes 1 as the way back and any other value as the way in. Both fields
  // are set before the call, since `delayShowModeView` reads the mode only once the slide has
  // ended.
  pageKind_ = 2;
  pageMode_ = static_cast<int>(mode);
  delayShowAnimation();
}

void HallBase::touchStandModeEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openGamePage(LookUp::ZjhPage, PageMode::Zjh);
}

void HallBase::touchNiuNiuEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openGamePage(LookUp::NiuNiuPage, PageMode::NiuNiu);
}

void HallBase::touchFKNiuNiuEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openGamePage(LookUp::CrazyNiuNiuPage, PageMode::CrazyNiuNiu);
}

// These two pages come without the slide of the game choice.
void HallBase::touchPinPinLeModeEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (!venuesKnown()) return waitFor(LookUp::PinPinLePage, Request::VenueList, &HallBase::updateLoadHttpLookUp);
  // The page is filled while still hidden, then swapped in, the same order as in
  // `delayShowModeView`.
  initModeView(static_cast<int>(PageMode::PinPinLe));
  changePageAnim(1);
}

void HallBase::touchPaoDeKuaiEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (!venuesKnown()) return waitFor(LookUp::PaoDeKuaiPage, Request::VenueList, &HallBase::updateLoadHttpLookUp);
  initModeView(static_cast<int>(PageMode::PaoDeKuai));
  changePageAnim(1);
}

void HallBase::delayShowAnimation(float) {
  using engine::Easing;
  engine::Widget* footer = find(mainPage_, "footer");
  engine::Widget* narrowRank = mainPage_ ? engine::findWidgetByName(mainPage_, "rankView_1") : nullptr;
  // The way back: the pieces are first put at their outer places, then the pages are swapped, then
  // all slide in. The footer, for example, jumps to y -91 and rises to 0 in 0.2 s.
  if (pageKind_ == 1) {
    if (narrowRank) narrowRank->setPosition(-200, 347);
    if (footer) footer->setPosition(0, -91);
    if (rooms_) rooms_->setPosition(1295, 140);
    model_->hallPage = 0;
    changePageAnim(0);
    moveTo(footer, 0.2f, 0, 0, Easing::BackOut);
    moveTo(rooms_, 0.2f, 151, 140, Easing::SineOut);
    moveTo(narrowRank, 0.5f, 52, 347, Easing::BackOut);
    return;
  }
  if (footer) footer->setPosition(0, 0);
  moveTo(footer, 0.2f, 0, -91, Easing::BackOut);
  moveTo(rooms_, 0.2f, 1295, 140, Easing::SineOut);
  // The strip in front carries the page change at the end of its movement: the wide one while the
  // ranking is open, otherwise the narrow one.
  engine::Widget* strip = rankOpen_ && mainPage_ ? engine::findWidgetByName(mainPage_, "rankView") : narrowRank;
  auto* then = engine::CallFunc::create(engine::Callback<void()>(this, &HallBase::delayShowModeView));
  if (strip) {
    strip->runAction(engine::Sequence::create(
        engine::ActionEase::create(engine::MoveTo::create(0.2f, {-200, 347}), Easing::BackOut), then));
  } else {
    // With no strip to carry the callback, the hall itself waits the same 0.2 s; otherwise the
    // page would never open.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), then));
  }
}

void HallBase::delayShowModeView() {
  initModeView(pageMode_);
  changePageAnim(1);
}

void HallBase::placeInFront(engine::Widget* widget, bool shown) {
  if (!widget) return;
  // The three settings change together, so a hidden page or rank strip neither takes touches nor
  // lies over the one shown.
  widget->setVisible(shown);
  widget->setTouchEnabled(shown);
  widget->setLocalZOrder(shown ? 1 : 0);
}

void HallBase::changePageAnim(int kind) {
  auto place = [this](engine::Widget* page, bool shown) { placeInFront(page, shown); };
  // Kind 0 returns to the game choice and 1 shows a game page. Other kinds hide both, leaving the
  // screen to a page that is not handled here.
  if (kind == 0) {
    if (roomsPage_) roomsPage_->setPosition(63, 223);
    moveTo(roomsPage_, 0.5f, 1300, 223, engine::Easing::BackInOut);
    model_->hallPage = 0;
    place(modePage_, false);
    place(mainPage_, true);
  } else if (kind == 1) {
    model_->hallPage = 1;
    place(modePage_, true);
    place(mainPage_, false);
  } else {
    // Kind 4 is recorded as 4, anything else that gets here as 3.
    model_->hallPage = kind == 4 ? 4 : 3;
    place(modePage_, false);
    place(mainPage_, false);
  }
}

void HallBase::initModeView(int mode) {
  pageMode_ = mode;
  if (!modePage_) return;
  // A hall that is not full frame goes straight to dealing the rooms, without binding these
  // buttons, setting titles or sliding anything in.
  if (variant_.fullFrame) {
    if (engine::Widget* top = find(bgView_, "top_bg")) top->setVisible(true);
    bind(find(modePage_, "back_btn"), &HallBase::touchModeBackEvent);
    bind(find(modePage_, "gold_bg"), &HallBase::touchHeadGoldBuyEvent);
    engine::Widget* diamonds = find(modePage_, "zuan_bg");
    showWidget(diamonds, false);
    diamondLabels_[1] = dynamic_cast<engine::TextBMFont*>(find(diamonds, "gold_num"));
    if (model_->shopOpen == 0) {
      showWidget(find(modePage_, "gold_bg"), false);
      showWidget(diamonds, false);
    }
    const PageTitles titles = titlesOf(mode);
    if (engine::Widget* tip = bind(find(modePage_, "tip"), &HallBase::touchTipButtonEvent)) {
      // The tag carries the mode to `touchTipButtonEvent`, which gets only the touched widget and
      // picks the help type from it.
      tip->setTag(mode);
      tip->setVisible(true);
      loadPicture(find(tip, "title"), titles.tip);
    }
    if (engine::Widget* friends = bind(find(modePage_, "friend_pk"), &HallBase::touchPkRoomEvent)) {
      showWidget(friends, model_->pkOpen != 0);
    }
    // The page's own title, not the tip's.
    loadPicture(modePage_->getChildByName("title"), titles.title);
    // Folded while the page opens, so that the game choice comes back with the narrow strip in
    // front. Does nothing when already folded.
    foldRankList();
    for (const char* name : kTileNames) {
      for (const std::string& tile : {std::string(name), std::string(name) + "_1"}) {
        // Each tile is looked up under its plain name and with `_1`. What an earlier page hung on
        // the icons goes before the mode's own function deals its rooms below; missing tiles are
        // passed over.
        if (engine::Widget* icon = find(find(roomsPage_, tile.c_str()), "icon")) icon->removeAllNodes();
      }
    }
  }
  switch (static_cast<PageMode>(mode)) {
    case PageMode::Zjh: dealJdFirstPageLayout(); break;
    case PageMode::PinPinLe: dealPinPinRooomPage(); break;
    case PageMode::PaoDeKuai: dealPaoDeKuaiRooomPage(); break;
    case PageMode::NiuNiu: dealNiuNiuRoomPage(); break;
    case PageMode::CrazyNiuNiu: dealFKNiuNiuRoomPage(); break;
  }
  // Comes after the dealing, so the rooms slide in already set up.
  if (variant_.fullFrame) showXuanChangAnimationByType(1);
}

void HallBase::showXuanChangAnimationByType(int kind) {
  engine::Widget* quickStart = find(modePage_, "fastbegin_btn");
  if (kind == 1) {
    // Both start outside their resting places, wherever an earlier slide left them.
    if (quickStart) quickStart->setPosition(640, -62);
    if (roomsPage_) roomsPage_->setPosition(1300, 223);
    moveTo(roomsPage_, 0.25f, 63, 223, engine::Easing::BackOut);
    if (quickStart) {
      // The button starts 0.2 s late and takes 0.25 s, so it settles at 0.45 s, after the rooms
      // have arrived at 0.25 s.
      quickStart->runAction(engine::Sequence::create(
          engine::DelayTime::create(0.2f),
          engine::ActionEase::create(engine::MoveTo::create(0.25f, {640, 82}), engine::Easing::BackOut)));
    }
  } else {
    // The way out starts from the resting place, even if the slide in was still under way.
    if (roomsPage_) roomsPage_->setPosition(63, 223);
    moveTo(quickStart, 0.3f, 640, -62, engine::Easing::SineOut);
    moveTo(roomsPage_, 0.5f, 1300, 223, engine::Easing::BackInOut);
  }
}

void HallBase::touchModeBackEvent(engine::Widget* sender, TouchType type) {
  if (type != TouchType::Ended) return;
  // Stops a second tap from starting the slide and scheduling the return again.
  if (sender) sender->setTouchEnabled(false);
  playClick();
  showXuanChangAnimationByType(0);
  // Read only when the scheduled call runs, where 1 selects the way back.
  pageKind_ = 1;
  scheduleOnce(&HallBase::delayShowAnimation, kPageDelay);
}

void HallBase::touchTipButtonEvent(engine::Widget* sender, TouchType type) {
  if (!tapped(type) || !sender) return;
  // The tag is the mode set by `initModeView`: the Zjh page gives 4 and opens that help, while
  // PinPinLe gives -1 and opens nothing.
  const int help = helpTypeOf(sender->getTag());
  if (help >= 0) openWindow(HallWindow::NiuNiuHelp, this, help);
}

void HallBase::touchYouXiChangBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  // The flag marks which page was entered, as `yuLePage_` does for the other one; kind 4 also sets
  // `hallPage` to 4.
  entertainmentPage_ = true;
  changePageAnim(4);
}

void HallBase::touchYuLeModeEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  yuLePage_ = true;
  changePageAnim(3);
}

void HallBase::touchRQ_YuLeTipEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) RQ_YuLeTip::start(0, 0);
}

void HallBase::touchCiJiModelEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  // A switch between 0 and 1: any value other than 0 goes back to 0. The mark on the button is
  // then set from the new value, so the two agree.
  model_->zjhMode = model_->zjhMode == 0 ? 1 : 0;
  if (engine::Widget* select = find(find(modePage_, "ciji_btn"), "select")) select->setVisible(model_->zjhMode == 1);
}

void HallBase::touchCijiTipEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) MyToast::show(kMustBlindTip, 2);
}

// Plays a finished page-transition movement again; no armature of this hall sends it.
void HallBase::fastEnterAnim(engine::Armature* armature, engine::MovementEventType event, const std::string& movement) {
  // Start and loop events are ignored; replaying on those would cut a movement short.
  if (armature && event == engine::MovementEventType::Complete) armature->getAnimation()->play(movement);
}

void HallBase::touchMoneyTreeEvent(engine::Widget*, TouchType type) {
  if (type == TouchType::Ended) playClick();
}

void HallBase::exeDelayGirlAnim() {}

}  // namespace lobby
