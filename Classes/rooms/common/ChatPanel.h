#pragma once

#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

#include "RQ_MyGUI/base/ModalLayer.h"

class MyListView;
namespace engine {
class TextField;
}

/// The chat panel of the rooms: three tabs (quick phrases, faces, the room's chat record) and a field for a line
/// of one's own. A phrase, a face or a line goes to the game server on the room connection, and the panel slides
/// away to the left; the server's broadcast then shows it on the table. Each room gives its phrases, record,
/// messages and the model's field that remembers the tab in `ChatRules`.
namespace rooms {

struct Phrase {
  int index = 0;  // in the room's phrase list; the item's tag
  std::string text;
};

/// What becomes of a typed line.
struct LineVerdict {
  enum Kind { Send, Close, Refuse } kind = Send;
  std::string text;         // the line to send, or the toast of a refusal
  bool clearField = false;  // the field is emptied and its keyboard closed
};

/// The line rule of the five-seat tables: up to 15 characters, words of the built-in list starred.
LineVerdict shortLine(const std::string& typed);

struct ChatRules {
  int* rememberedTab = nullptr;  // the model's field, so that the next panel opens on the same tab
  std::function<std::vector<Phrase>()> phrases;
  /// The record's lines, the top one first.
  std::function<std::vector<std::string>()> record;
  std::function<Json::Value(const Phrase&)> phraseMessage;
  std::function<Json::Value(int face)> faceMessage;
  std::function<Json::Value(const std::string& line)> lineMessage;
  std::function<LineVerdict(const std::string& typed)> checkLine = shortLine;
  engine::Vec2 recordAt{90, 110};
  float recordLineWidth = 430;
  float recordLineX = 22;
  float phraseFontSize = 0;                        // 0: the template's
  engine::Color4B chosenTabInk{140, 72, 21, 255};  // the label of the current tab
  engine::Color4B otherTabInk{174, 171, 239, 255};
  /// When set, the record tab, once chosen, is rebuilt each second in which this count changed.
  std::function<int()> recordCount;
  /// Binds what the room's panel has beyond the common ones, once the layout is read.
  std::function<void(engine::Widget* root)> decorate;
};

class ChatPanel : public kit::ModalLayer {
 public:
  enum Tab { kPhrases = 0, kFaces = 1, kRecord = 2 };
  static constexpr const char* kLayout = "zjh_talk/zjh_room_talk_1.json";
  static constexpr int kZOrder = 1000;
  static constexpr int kWidgetLevel = 40;
  static constexpr int kRecordLevel = 50;
  static constexpr float kSlide = 900;

  /// The panel with the room's rules, to be added to the room at `kZOrder`.
  static ChatPanel* create(ChatRules rules);
  using kit::ModalLayer::init;
  bool init(ChatRules rules);
  void onExit() override;

  int tab() const { return tab_; }
  void changeTab(int tab);
  void initTabContent(int tab);
  /// Slides out to the left and removes itself; the record list goes at once.
  void goLeft();
  MyListView* recordList() const { return record_; }
  /// Removes the panel: the end of `goLeft`.
  void hideCallBack() { close(); }

  // The touch handlers of its widgets, on touch-ended after the click: the three tabs, a phrase, a face, the send
  // button and the root outside the panel.
  void touchChatTabEvent() { selectTab(kPhrases); }
  void touchFaceTabEvent() { selectTab(kFaces); }
  void touchRecordTabEvent() { selectTab(kRecord); }
  void touchChatItemEvent(engine::Widget* item);
  void touchFaceItemEvent(engine::Widget* item);
  void touchSendChatEvent();
  void touchCloseBgEvent() { goLeft(); }

  // Kept with the panel though nothing calls them: the panel is never scheduled, and its line is typed in its own
  // field rather than through the platform's input.
  void update(float) override {}
  void touchInputBgEvent();
  void keyboardInputSignCallback(int);
  static std::string getSpaceStr(int count);
  static std::string myWrap(const std::string& text, int width);
  /// Inside the 845 x 662 panel from its origin.
  bool isTouchInside(engine::Touch* touch) const;
  bool isTouchEditInside(engine::Touch* touch) const;

 private:
  void onBack() override { goLeft(); }
  /// A touch on another tab than the current one chooses it.
  void selectTab(int tab);
  void fillPhrases();
  void fillRecord();
  void refreshRecord(float);
  void send(const Json::Value& message);

  ChatRules rules_;
  int tab_ = kPhrases;
  bool phrasesBuilt_ = false;
  bool facesBound_ = false;
  bool leaving_ = false;
  int recordSeen_ = 0;
  engine::Widget* panel_ = nullptr;
  engine::TextField* field_ = nullptr;
  MyListView* record_ = nullptr;
  engine::Vec2 rest_;
};

}  // namespace rooms
