/*
 * Supplies the ZJH room's chat panel, player card and friend invitation with this room's data and
 * message formats. The chat rules are a set of lambdas that read the model when the panel calls
 * them, not when the rules are built, so a changed sex, uid or chat record takes effect while the
 * panel is open. Chat and face messages start from one helper that fills in command, own seat and
 * game type. The openers attach a panel or dialog only when both it and its parent exist.
 */
#include "rooms/zjh/ZjhPopUps.h"

#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "rooms/common/FriendRoomKeypads.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "rooms/zjh/ZjhProtocol.h"

namespace zjh {
namespace {

constexpr int kPhrasesPerSex = 15;
constexpr int kFemale = 2;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
int ownSeat() { return RQ_ZjhRoomDataManager::getInstance()->ownSeat; }

Json::Value message(int cmd) {
  Json::Value m(Json::objectValue);
  m["cmd"] = cmd;
  m["seatid"] = ownSeat();
  m["gtype"] = kGameType;
  return m;
}

}  // namespace

rooms::ChatRules chatRules() {
  rooms::ChatRules rules;
  // The panel gets a pointer into the model singleton, so the chosen tab outlasts the panel that
  // is closed.
  rules.rememberedTab = &model()->zjhChatTab;
  rules.phrases = [] {
    // The male voices come first in the list, the female ones after them.
    const TalkList& all = model()->zjhTalks;
    // Sex 2 takes indices 15 to 29, any other value 0 to 14. A phrase keeps its index in the whole
    // list, not its row on the tab, because phraseMessage sends that index.
    const int first = model()->sex == kFemale ? kPhrasesPerSex : 0;
    std::vector<rooms::Phrase> phrases;
    for (int i = first; i < first + kPhrasesPerSex && i < static_cast<int>(all.size()); ++i) {
      // A null entry becomes an empty text instead of being skipped, and the size test in the loop
      // ends a list that is too short.
      phrases.push_back({i, all[i] ? all[i]->text : std::string()});
    }
    return phrases;
  };
  rules.record = [] {
    const auto& lines = model()->chatRecord;
    // Reversed, so the line recorded last comes first.
    return std::vector<std::string>(lines.rbegin(), lines.rend());
  };
  rules.phraseMessage = [](const rooms::Phrase& phrase) {
    Json::Value m = message(kChat);
    m["uid"] = model()->uid;
    m["text"] = phrase.text;
    // Phrases are numbered from 1 on the wire: index 15 goes out as 16. That leaves 0 for typed
    // lines, which lineMessage sends.
    m["chatid"] = phrase.index + 1;
    return m;
  };
  rules.faceMessage = [](int face) {
    Json::Value m = message(kFace);
    m["faceid"] = face + 1;
    return m;
  };
  rules.lineMessage = [](const std::string& line) {
    Json::Value m = message(kChat);
    m["chatid"] = 0;
    m["text"] = line;
    m["faceid"] = 0;
    return m;
  };
  return rules;
}

void openChatPanel(engine::Node* room) {
  if (!room) return;
  if (rooms::ChatPanel* panel = RQ_ZjhRoomTalk::create()) room->addChild(panel, rooms::ChatPanel::kZOrder);
}

void openPlayerCard(const RQ_PlayerModel& seat, int seatId, engine::Node* tipNode) {
  rooms::CardRules rules{.messages = rooms::kZjhCard,
                         .ownSeat = ownSeat(),
                         .touchedSeat = seatId,
                         .magicCost = model()->magicExpressionCost,
                         .sheets = {{"zjh_comm/biaoqing_pic.plist", "zjh_comm/biaoqing_pic.pvr.ccz"}}};
  if (auto* card = rooms::RQ_RoomUserInfo::startRoomUserInfo(rooms::cardPlayerOf(seat), std::move(rules)))
    card->setRoomTipNode(tipNode);
}

void openInviteDialog() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (RQ_InviteFriendDialog* dialog = RQ_InviteFriendDialog::create(); dialog && scene)
    scene->addChild(dialog, FriendRoomKeypad::kZOrder);
}

}  // namespace zjh
