#pragma once

#include <functional>
#include <string>
#include <vector>

#include "RQ_MyGUI/base/ModalLayer.h"

/// The menu that slides down from the top of a room when the player presses the back key or the menu button.
/// It decides nothing: a button reports the room's action code for it and the menu goes at once; a touch outside
/// its panel or the back key closes it. The rooms differ in the rows of `MenuRules`.
namespace rooms {

struct MenuButton {
  const char* name;
  int code;
  /// Reported instead of `code` when the room set a back type other than 0.
  int codeForOtherBackType = 0;
  /// When it gives true the button takes no touch: it shows `lockedPicture`, or is hidden when there is none.
  std::function<bool()> locked;
  const char* lockedPicture = nullptr;
};

struct MenuRules {
  const char* panel;
  float rise;  // how far above its place the panel starts
  /// A touch outside or the back key slides the panel up before it goes; otherwise it goes at once.
  bool slidesUp = false;
  std::vector<MenuButton> buttons;
};

class RoomMenu : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_comm/room_back/room_back.json";
  static constexpr const char* kSwitchLocked = "zjh_comm/room_back/zjh_menu_switch_un.png";
  static constexpr int kTag = 2203;
  static constexpr int kZOrder = 1112;
  static constexpr int kRootTag = 100;
  static constexpr float kSlideTime = 0.3f;

  /// The menu on the running scene, or a new one with these rules.
  static RoomMenu* start(MenuRules rules);
  static RoomMenu* find();
  /// The menu on the running scene, or a new one, with its back type and the hearer of its codes.
  static RoomMenu* open(MenuRules rules, engine::Callback<void(int)> onCode, int backType = 0);
  /// Removes the open menu at once, if any.
  static void stopRoomMenu();

  static RoomMenu* create(MenuRules rules);
  using kit::ModalLayer::init;
  bool init(MenuRules rules);

  void setBackType(int type) { backType_ = type; }
  /// Called once the menu has gone.
  void setCloseCallback(engine::Callback<void()> callback) { closed_ = std::move(callback); }
  /// The room's hearer of the codes (the first), and the close callback by the same name (the second).
  using kit::ModalLayer::setSelector;
  void setSelector(engine::Callback<void()> closed) { setCloseCallback(std::move(closed)); }
  /// Removes the menu now, then tells the close callback.
  void stop();
  void removeSelf() { stop(); }
  /// Closes the way the rules say: at once, or after the slide up.
  void goBack();
  bool sliding() const { return sliding_; }
  /// The root's touch and the three buttons of the five-seat tables' rows, by their handlers' names (the table
  /// switch's keeps the card-type name it has always had); each acts on touch-ended only.
  void touchCloseEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  void touchMenuBackEvent(engine::Widget*, engine::Widget::TouchEventType type) { touchRow("menu_back", type); }
  void touchMenuSetBtnEvent(engine::Widget*, engine::Widget::TouchEventType type) { touchRow("menu_set", type); }
  void touchMenuCardTypeEvent(engine::Widget*, engine::Widget::TouchEventType type) { touchRow("menu_switch", type); }
  /// A help button (27) and a bank button (44) report like the others; the layout binds no widget to them.
  void touchMenuHelpEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  void touchMenuBankEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  /// The hundred-player rooms' bet reward (11); no layout binds it either.
  void touchMenuAwardEvent(engine::Widget* sender, engine::Widget::TouchEventType type);

 private:
  void onBack() override;
  void touchButton(engine::Widget* button);
  void touchRow(const char* name, engine::Widget::TouchEventType type);
  void downOver() { sliding_ = false; }
  void reportAndStop(int code, engine::Widget::TouchEventType type);

  MenuRules rules_;
  engine::Widget* panel_ = nullptr;
  engine::Vec2 rest_;
  bool sliding_ = true;
  bool leaving_ = false;
  int backType_ = 0;
  engine::Callback<void()> closed_;
};

/// The ZJH room's rows, which the PPL room opens too: 25 leave (22 for another back type), 34 settings, 26 switch
/// table, locked in a friend room below VIP 10 and while a ZJH or PPL hand runs with the player in it.
MenuRules zjhMenuRules();

}  // namespace rooms

/// The room menu as the ZJH and the PPL rooms open it; the arguments of `startRoomBack` play no part.
struct RQ_ZJhRoomBack {
  static rooms::RoomMenu* startRoomBack(int, int) { return rooms::RoomMenu::start(rooms::zjhMenuRules()); }
  static void stopRoomBack() { rooms::RoomMenu::stopRoomMenu(); }
  /// Opened by the room's back key, with back type 0.
  static void open(engine::Callback<void(int)> onCode) {
    rooms::RoomMenu::open(rooms::zjhMenuRules(), std::move(onCode));
  }
};
