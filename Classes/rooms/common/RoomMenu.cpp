/*
 * Builds the pull-down menu from a table of rows, reports the code of the row that is tapped and
 * takes the menu off the scene. `open` and `start` lead through `create` to `init`, which wires
 * the rows and starts the slide down. A tapped row passes through `touchButton` to `stop`, while a
 * touch outside or the back key passes through `goBack`, which may slide the panel up first.
 * `sliding_` and `leaving_` keep these paths from crossing while the panel moves.
 */
#include "rooms/common/RoomMenu.h"

#include "RQ_MyGUI/base/Level.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/LoudspeakerCommands.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Motion.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace rooms {

namespace {

// A button gets the one picture for its three states, so it looks the same in each. A widget of
// neither type keeps its look and only loses its touch.
void showLocked(engine::Widget* button, const char* picture) {
  button->setTouchEnabled(false);
  if (!picture) {
    button->setVisible(false);
  } else if (auto* pressable = dynamic_cast<engine::Button*>(button)) {
    pressable->loadTextures(picture, picture, picture);
  } else if (auto* image = dynamic_cast<engine::ImageView*>(button)) {
    image->loadTexture(picture);
  }
}

constexpr int kZjhLeave = 25;
constexpr int kZjhStandUp = 22;
constexpr int kZjhSettings = 34;
constexpr int kZjhSwitch = 26;
constexpr int kLeastVipToSwitchInFriendRoom = 10;

}  // namespace

MenuRules zjhMenuRules() {
  // Asked once, while `init` wires the rows, so a menu already open does not follow a hand that
  // starts or ends. In the friend room VIP 9 is locked and VIP 10 is not, unless a hand runs.
  auto switchLocked = [] {
    const RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
    return (m->venueId == kFriendRoomVenue && m->vlevel < kLeastVipToSwitchInFriendRoom) || m->zjhRoundActive ||
           m->pplRoundActive;
  };
  return {.panel = "zjh_bgview",
          .rise = 217,
          .buttons = {{.name = "menu_back", .code = kZjhLeave, .codeForOtherBackType = kZjhStandUp},
                      {.name = "menu_set", .code = kZjhSettings},
                      {.name = "menu_switch",
                       .code = kZjhSwitch,
                       .locked = switchLocked,
                       .lockedPicture = RoomMenu::kSwitchLocked}}};
}

RoomMenu* RoomMenu::open(MenuRules rules, engine::Callback<void(int)> onCode, int backType) {
  RoomMenu* menu = start(std::move(rules));
  if (!menu) return nullptr;
  menu->setBackType(backType);
  menu->setResultCallback(std::move(onCode));
  return menu;
}

RoomMenu* RoomMenu::start(MenuRules rules) {
  return kit::startOnScene<RoomMenu>(kTag, kZOrder, [&] { return create(std::move(rules)); });
}

RoomMenu* RoomMenu::find() { return kit::findOnScene<RoomMenu>(kTag); }

void RoomMenu::stopRoomMenu() {
  if (RoomMenu* open = find()) open->stop();
}

RoomMenu* RoomMenu::create(MenuRules rules) { return engine::createWith<RoomMenu>(std::move(rules)); }

bool RoomMenu::init(MenuRules rules) {
  rules_ = std::move(rules);
  Level::getInstance()->setLevel(0);
  if (!initOverLevel(kLayout, 0)) return false;
  root()->setTag(kRootTag);
  kit::onTap(root(), this, &RoomMenu::goBack, kit::Click::Silent);
  panel_ = widget(rules_.panel);
  if (!panel_) return false;
  panel_->setVisible(true);
  panel_->setTouchEnabled(true);
  for (const MenuButton& entry : rules_.buttons) {
    engine::Widget* button = onTap(panel_, entry.name, &RoomMenu::touchButton, kit::Click::Silent);
    if (button && entry.locked && entry.locked()) showLocked(button, entry.lockedPicture);
  }
  // The resting place is read before the panel is moved, as both slides are reckoned from it. With
  // a rest at y 500 and a rise of 217 the panel starts at 717 and comes down to 500.
  rest_ = panel_->getPosition();
  panel_->setPosition(rest_.x, rest_.y + rules_.rise);
  panel_->runAction(engine::Sequence::create(
      engine::MoveTo::create(kSlideTime, rest_),
      engine::CallFunc::create(engine::Callback<void()>(this, [](RoomMenu* self) { self->downOver(); }))));
  return true;
}

void RoomMenu::touchButton(engine::Widget* button) {
  for (const MenuButton& entry : rules_.buttons) {
    if (widget(panel_, entry.name) != button) continue;
    // With back type 1 `menu_back` reports 22 instead of 25, while `menu_set` has no other code
    // and reports 34 either way.
    report(backType_ != 0 && entry.codeForOtherBackType != 0 ? entry.codeForOtherBackType : entry.code);
    break;
  }
  stop();
}

void RoomMenu::touchCloseEvent(engine::Widget*, engine::Widget::TouchEventType type) {
  if (type == engine::Widget::TouchEventType::Ended) goBack();
}

void RoomMenu::touchRow(const char* name, engine::Widget::TouchEventType type) {
  if (type == engine::Widget::TouchEventType::Ended && panel_) touchButton(widget(panel_, name));
}

void RoomMenu::touchMenuHelpEvent(engine::Widget*, engine::Widget::TouchEventType type) { reportAndStop(27, type); }

void RoomMenu::touchMenuBankEvent(engine::Widget*, engine::Widget::TouchEventType type) { reportAndStop(44, type); }

void RoomMenu::touchMenuAwardEvent(engine::Widget*, engine::Widget::TouchEventType type) { reportAndStop(11, type); }

void RoomMenu::reportAndStop(int code, engine::Widget::TouchEventType type) {
  if (type != engine::Widget::TouchEventType::Ended) return;
  report(code);
  stop();
}

void RoomMenu::stop() {
  if (!getParent()) return;
  // Copied first, because `close` may destroy the menu and `closed_` with it. The parent check
  // above makes a second `stop` do nothing.
  engine::Callback<void()> closed = closed_;
  close();
  closed();
}

void RoomMenu::goBack() {
  if (!rules_.slidesUp) return stop();
  if (leaving_) return;
  leaving_ = sliding_ = true;
  // A touch outside can come while the panel is still on its way down; that slide is ended here so
  // that the two do not pull against each other. `downOver` then does not run, and `sliding_`
  // stays true until the menu goes.
  panel_->stopAllActions();
  panel_->runAction(engine::MoveTo::create(kSlideTime, {rest_.x, rest_.y + rules_.rise}));
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kSlideTime),
      engine::CallFunc::create(engine::Callback<void()>(this, [](RoomMenu* self) { self->stop(); }))));
}

void RoomMenu::onBack() {
  if (sliding_) return;
  goBack();
}

}  // namespace rooms
