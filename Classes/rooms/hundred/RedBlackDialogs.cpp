// The red-black room's rows of the shared dialogs.

#include "rooms/hundred/RedBlackDialogs.h"

#include <algorithm>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/Text.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"

namespace hundred {
namespace {

constexpr engine::Color4B kChosenTab{255, 237, 208, 255};
constexpr engine::Color4B kOtherTab{201, 166, 132, 255};
constexpr engine::Color4B kTabEdge{92, 40, 8, 255};
constexpr int kOldWindowLevel = 1201;

RQ_PKRoomDataManager* room() { return RQ_PKRoomDataManager::getInstance(); }

}  // namespace

// Starts from the shared room rules and changes what differs here: the phrases and decorate
// functions are wrapped, the face message and the tab inks replaced.
rooms::ChatRules redBlackChatRules() {
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  rooms::ChatRules rules = roomChatRules(kRedBlack, *room(), m->tongBiNNTalks, &m->redBlackChatTab);
  // A copy of the shared function, taken before the member is overwritten; the new one calls it
  // and cuts a longer list to six.
  auto all = rules.phrases;
  rules.phrases = [all] {
    std::vector<rooms::Phrase> phrases = all();
    if (phrases.size() > RQ_PkRoomNewTalk::kPhrases) phrases.resize(RQ_PkRoomNewTalk::kPhrases);
    return phrases;
  };
  // A face goes from the seat the room's table holds for the user.
  rules.faceMessage = [](int face) {
    Json::Value m(Json::objectValue);
    m["cmd"] = cmdOf(kRedBlack, Msg::Face);
    // Read when the message is built, not when the rules are, so a change of seat in between
    // counts.
    m["seatid"] = room()->ownSeat;
    // The number sent is one above the face's index: face 0 goes out as expressionid 1.
    m["expressionid"] = face + 1;
    return m;
  };
  rules.chosenTabInk = kChosenTab;
  rules.otherTabInk = kOtherTab;
  // The pale ink of the current tab stays readable on the lit tab with a dark edge.
  auto decorate = rules.decorate;
  rules.decorate = [decorate](engine::Widget* root) {
    // The shared decoration may be empty, so it is tested before the call.
    if (decorate) decorate(root);
    for (const char* tab : {"chat_tab", "biaoqing_tab", "record_tab"}) {
      if (auto* label = kit::widget<engine::Text>(kit::widget(root, tab), "label")) label->enableOutline(kTabEdge, 2);
    }
  };
  return rules;
}

}  // namespace hundred

bool RQ_PkRoomRank::init() {
  return initBoard(hundred::kRedBlack,
                   {.kept = &RQ_ZJHModel::redBlackRankReply, .avatar = kAvatar, .headsTakeTouches = true});
}

// The chat message comes from the same rules as the chat panel's, built anew for each line, so
// both windows send a line in the same form.
bool RQ_PkRoomTalk::init() {
  return initWindow(
      {.table = [] { return static_cast<hundred::HundredTable*>(RQ_PKRoomDataManager::getInstance()); },
       .chatMessage = [](const std::string& text) { return hundred::redBlackChatRules().lineMessage(text); },
       .level = hundred::kOldWindowLevel,
       .layout = kLayout,
       .phrases = kPresetLines,
       .commands = hundred::kOldWindowCommands});
}
