// The bull room's rows of the rooms' chat panel: its phrases, its record, its messages and the typed line's rules,
// hidden commands of the automatic mode first.

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "rooms/hundred/AutoMode.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillRoomInfo.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"

namespace hundred {
namespace {

// The refusal text in allKillLine spells out the same 40, so the two must change together.
constexpr int kMostCharacters = 40;
constexpr const char* kBulletOn = "zjh_talk/zjh_fj_chact_wenzi_dm1.png";
constexpr const char* kBulletOff = "zjh_talk/zjh_fj_chact_wenzi_dm0.png";

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

/// A message of the room, with `gtype` where the room's requests carry it.
Json::Value roomMessage(const RoomRules& room, Msg kind) {
  Json::Value m(Json::objectValue);
  m["cmd"] = cmdOf(room, kind);
  if (carriesGameType(room, kind)) m["gtype"] = room.gameType;
  return m;
}

// Chosen phrases and typed lines both go out through this, so the server receives them as the same
// kind of message.
Json::Value chatLine(const RoomRules& room, const std::string& text) {
  Json::Value m = roomMessage(room, Msg::Chat);
  m["uid"] = model()->uid;
  m["chatstr"] = text;
  return m;
}

// Only the value 1 shows the switch as on. A widget that is not an image is left alone.
void showBulletSwitch(engine::Widget* danmu) {
  if (auto* picture = dynamic_cast<engine::ImageView*>(danmu)) {
    picture->loadTexture(model()->bulletChatOn == 1 ? kBulletOn : kBulletOff);
  }
}

// Any value other than 1 counts as off and becomes 1. The model is changed first because
// showBulletSwitch reads the picture's state from it.
void toggleBullets(engine::Widget* danmu) {
  RQ_ZJHModel* m = model();
  m->bulletChatOn = m->bulletChatOn == 1 ? 0 : 1;
  showBulletSwitch(danmu);
}

}  // namespace

// The first half of a round trip: allKillLine loads the settings here, lets readTypedLine work on
// them and stores them with saveAutoSettings. A field added to AutoSettings needs a line in both
// functions.
AutoSettings savedAutoSettings() {
  const RQ_ZJHModel* m = model();
  return {.on = m->autoChatMode == 1,
          .interval = m->autoChatInterval,
          .message = m->autoAdText,
          .messageSet = m->autoAdTextSet,
          .amount = m->autoChatAmount};
}

void saveAutoSettings(const AutoSettings& settings) {
  RQ_ZJHModel* m = model();
  m->autoChatMode = settings.on ? 1 : 0;
  m->autoChatInterval = settings.interval;
  m->autoAdText = settings.message;
  m->autoAdTextSet = settings.messageSet;
  // The model keeps the amount as an int, so a larger value would be narrowed here.
  m->autoChatAmount = static_cast<int>(settings.amount);
}

// Decides what happens to a typed line. Commands come first, so they are neither sent nor checked
// for forbidden words; an ordinary line must then pass each test in turn, and the first that fails
// gives the refusal text.
rooms::LineVerdict allKillLine(const std::string& typed, const CommandRules& commands) {
  RQ_ZJHModel* m = model();
  AutoSettings settings = savedAutoSettings();
  const TypedLine read = readTypedLine(typed, settings, commands);
  // Saved before any return, so a setting changed by a command is kept although no line is sent.
  saveAutoSettings(settings);
  if (read.toast) MyToast::show("自动发送时间" + std::to_string(*read.toast), 2);
  // The panel closes and the verdict carries no text to send.
  if (read.command) return {rooms::LineVerdict::Close, {}, true};
  std::string line = read.line;
  if (m->containSensWord(line)) return {rooms::LineVerdict::Refuse, "发送内容不能包含敏感词汇"};
  // Trimmed in place before the empty test and the length test, so a line of blanks counts as
  // empty and blanks at the ends do not use up the limit. 40 passes, 41 is refused.
  Utils::rtrim(line);
  Utils::ltrim(line);
  if (line.empty()) return {rooms::LineVerdict::Refuse, "发送内容不能为空"};
  if (Utils::isShield(line)) return {rooms::LineVerdict::Refuse, "发送内容不允许带禁用词"};
  if (AppInfo::getStringValueLength(line) > kMostCharacters) return {rooms::LineVerdict::Refuse, "最长可输入40个字符"};
  return {rooms::LineVerdict::Send, line};
}

rooms::ChatRules allKillChatRules() {
  return roomChatRules(kBull, *RQ_AllKillRoomInfo::getInstance(), model()->brzjhTalks, &model()->bullChatTab);
}

rooms::ChatRules dragonTigerChatRules() {
  return roomChatRules(kDragonTiger, *RQ_LhdRoomInfo::getInstance(), model()->rbTalks, &model()->lhdChatTab);
}

// Builds the panel's callbacks for one room. They hold room, table and talks by reference and run
// later, so all three, and the int behind tab, must outlive the rules; the two callers above pass
// singletons' data and the rooms' constants.
rooms::ChatRules roomChatRules(const RoomRules& room, const HundredTable& table, const TalkList& talks, int* tab) {
  rooms::ChatRules rules;
  rules.rememberedTab = tab;
  rules.phrases = [&talks] {
    std::vector<rooms::Phrase> phrases;
    // A null talk still yields a phrase, with empty text, so the ids stay equal to the positions
    // in the list.
    for (int i = 0; i < static_cast<int>(talks.size()); ++i)
      phrases.push_back({i, talks[i] ? talks[i]->text : std::string()});
    return phrases;
  };
  rules.record = [&table] {
    std::vector<std::string> lines;
    // Walks the messages from last to first. Name A with text hi becomes "[A]:hi".
    for (auto message = table.messages.rbegin(); message != table.messages.rend(); ++message) {
      lines.push_back("[" + message->name + "]:" + message->text);
    }
    return lines;
  };
  rules.recordCount = [&table] { return table.messageCount; };
  // An empty phrase, such as one made from a null talk, gives a null Json value instead of a chat
  // message.
  rules.phraseMessage = [&room](const rooms::Phrase& phrase) {
    return phrase.text.empty() ? Json::Value() : chatLine(room, phrase.text);
  };
  rules.faceMessage = [&room](int face) {
    Json::Value m = roomMessage(room, Msg::Face);
    m["seatid"] = model()->ownSeat;
    // Faces count from 0 in the panel and from 1 in the message: face 0 goes out as expressionid
    // 1.
    m["expressionid"] = face + 1;
    return m;
  };
  rules.lineMessage = [&room](const std::string& text) { return chatLine(room, text); };
  // Uses the default command rules of allKillLine, so every room built through this function
  // checks typed lines alike.
  rules.checkLine = [](const std::string& typed) { return allKillLine(typed); };
  rules.recordAt = {75, 110};
  rules.recordLineWidth = 420;
  rules.recordLineX = 36;
  rules.decorate = [](engine::Widget* root) {
    engine::Widget* danmu = kit::widget(root, "danmu");
    // A panel layout without this widget simply gets no bullet switch.
    if (!danmu) return;
    danmu->setVisible(true);
    showBulletSwitch(danmu);
    danmu->setTouchEnabled(true);
    danmu->addTouchEventListener(
        {danmu, [](engine::Widget* self, engine::Widget*, engine::Widget::TouchEventType type) {
           // Touches report several stages; acting on the end alone makes one tap one toggle.
           if (type != engine::Widget::TouchEventType::Ended) return;
           kit::playClick();
           toggleBullets(self);
         }});
  };
  return rules;
}

}  // namespace hundred
