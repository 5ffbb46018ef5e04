#pragma once

#include <json/value.h>

#include <functional>
#include <string>

#include "RQ_MyGUI/base/ModalLayer.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "rooms/hundred/AutoMode.h"
#include "rooms/hundred/HundredTable.h"

class MyListView;

namespace hundred {

/// What sets one room's old chat window apart: its room state's messages, its chat message, its touch level, its
/// layout with the number of its preset lines, and which numbers its hidden commands take.
struct OldChatRules {
  std::function<HundredTable*()> table;
  std::function<Json::Value(const std::string& text)> chatMessage;
  int level;
  const char* layout = "game_allkill/game_allkill_talk/game_allkill_talk_1.json";
  int phrases = 14;
  CommandRules commands = kPanelCommands;
};

/// The full chat window that the hundred-player rooms keep beside their chat panel: the room's last messages with
/// their senders, the quick phrases, a typed line with the hidden commands of the automatic mode, and the bullet
/// chat switch. One at a time under its tag; it swallows the touches below it while it is open.
class OldChatWindow : public kit::ModalLayer {
 public:
  static constexpr int kTag = 2583;
  static constexpr int kZOrder = 1112;
  static constexpr int kListTag = 112;
  static constexpr int kMostCharacters = 40;

  /// The one on the running scene, or a new one added there.
  template <class Window>
  static Window* start() {
    return kit::startOnScene<Window>(kTag, kZOrder, [] { return engine::createWith<Window>(); });
  }
  /// Stops and removes the one on the running scene, if any.
  static void stop();

  void removeSelf();
  void keyBackClicked() override { removeSelf(); }
  void goBack();
  void showTab(int tab);
  void updateInfo(float dt);
  void showListView();
  void clickNameCallback(std::string name);
  void clickContentCallback(std::string text);
  void touchInputCallback();
  void keyboardInputCallback(int);
  void touchEvent(engine::Widget* sender);
  void touchChatMsgEvent(engine::Widget* item);
  std::string typed() const;
  void setTyped(const std::string& text);
  MyListView* history() const { return history_; }

 protected:
  bool initWindow(OldChatRules rules);

 private:
  void showBulletSwitch();
  void sendAndClose(const std::string& text);

  OldChatRules rules_;
  MyListView* history_ = nullptr;
  int drawnCount_ = 0;
  bool closing_ = false;
};

}  // namespace hundred

/// The bull room's old chat window: lines go out as 10026 of game type 2.
class RQ_AllkillTalk : public hundred::OldChatWindow {
 public:
  static RQ_AllkillTalk* start() { return OldChatWindow::start<RQ_AllkillTalk>(); }
  bool init() override;
};

/// The dragon-tiger room's old chat window: lines go out as 3021 of game type 3.
class RQ_LhdTalk : public hundred::OldChatWindow {
 public:
  static RQ_LhdTalk* start() { return OldChatWindow::start<RQ_LhdTalk>(); }
  bool init() override;
};
