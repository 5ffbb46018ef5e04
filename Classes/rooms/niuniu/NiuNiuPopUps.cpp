/*
 * Fills the shared chat panel, menu and player card with one NiuNiu room's values. The chat and
 * menu rules carry callbacks rather than finished data, so phrases, record, own seat and menu lock
 * are read when a callback runs. Chat and face messages start from one base holding the command,
 * own seat and game type. The open functions create a pop-up and then give it its selector, parent
 * or tip node.
 */
#include "rooms/niuniu/NiuNiuPopUps.h"

#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/niuniu/NiuNiuProtocol.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"

namespace niuniu {
namespace {

constexpr int kPhrases = 8;
constexpr float kPhraseFontSize = 22;
// kSwitchTable is also a socket command in this namespace, 1007, so the menu's 2 has to be written
// as MenuCode::kSwitchTable.
enum MenuCode : int { kLeave = 26, kSettings = 50, kSwitchTable = 2 };

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

Json::Value message(const RoomVariant& variant, int cmd) {
  Json::Value m(Json::objectValue);
  m["cmd"] = cmd;
  m["seatid"] = RQ_NiuNiuDataManager::of(variant.evaluation)->ownSeat;
  m["gtype"] = variant.gtype;
  return m;
}

}  // namespace

Json::Value faceMessage(const RoomVariant& variant, int face) {
  Json::Value m = message(variant, rooms::faces::kTableFace);
  m["faceid"] = face;
  return m;
}

// The callbacks hold variant by reference, so it must outlive the returned rules; the constants
// kNiuNiu and kCrazyNiuNiu do.
rooms::ChatRules chatRules(const RoomVariant& variant) {
  rooms::ChatRules rules;
  rules.rememberedTab = &model()->nnChatTab;
  rules.phrases = [] {
    const TalkList& all = model()->nnTalks;
    std::vector<rooms::Phrase> phrases;
    // Offers at most eight phrases, fewer when the list is shorter; a null entry keeps its place
    // with empty text, so the indexes still match the list.
    for (int i = 0; i < kPhrases && i < static_cast<int>(all.size()); ++i) {
      phrases.push_back({i, all[i] ? all[i]->text : std::string()});
    }
    return phrases;
  };
  // The table keeps its lines newest first; the record shows the oldest on top.
  rules.record = [&variant] {
    const auto& lines = RQ_NiuNiuDataManager::of(variant.evaluation)->chatRecords;
    return std::vector<std::string>(lines.rbegin(), lines.rend());
  };
  rules.phraseMessage = [&variant](const rooms::Phrase& phrase) {
    Json::Value m = message(variant, kChat);
    m["uid"] = model()->uid;
    m["text"] = phrase.text;
    // Counting from 1 keeps phrases apart from typed lines, which send 0: the phrase at index 2
    // goes out as chatid 3.
    m["chatid"] = phrase.index + 1;
    return m;
  };
  rules.faceMessage = [&variant](int face) { return faceMessage(variant, face); };
  rules.lineMessage = [&variant](const std::string& line) {
    Json::Value m = message(variant, kChat);
    m["chatid"] = 0;
    m["text"] = line;
    m["faceid"] = 0;
    return m;
  };
  rules.recordAt = {75, 110};
  rules.recordLineWidth = 420;
  rules.recordLineX = 36;
  rules.phraseFontSize = kPhraseFontSize;
  return rules;
}

rooms::MenuRules menuRules(const RoomVariant& variant) {
  // Any one condition locks the switch: an active round in either model flag, the friend room's
  // venue, or a game running at this table.
  auto switchLocked = [&variant] {
    const RQ_ZJHModel* m = model();
    return m->zjhRoundActive || m->pplRoundActive || m->venueId == kFriendRoomVenue ||
           RQ_NiuNiuDataManager::of(variant.evaluation)->inGame;
  };
  return {.panel = "nn_bgview",
          .rise = 243,
          .slidesUp = true,
          .buttons = {{.name = "menu_back", .code = kLeave},
                      {.name = "menu_set", .code = kSettings},
                      {.name = "menu_switch",
                       .code = MenuCode::kSwitchTable,
                       .locked = switchLocked,
                       .lockedPicture = rooms::RoomMenu::kSwitchLocked}}};
}

void openRoomMenu(const RoomVariant& variant, engine::Callback<void(int)> onCode) {
  rooms::RoomMenu* menu = rooms::RoomMenu::start(menuRules(variant));
  if (menu) menu->setSelector(std::move(onCode));
}

void openChatPanel(const RoomVariant& variant, engine::Node* room, int z) {
  if (!room) return;
  if (rooms::ChatPanel* panel = rooms::ChatPanel::create(chatRules(variant))) room->addChild(panel, z);
}

void openPlayerCard(const RoomVariant& variant, const RQ_PlayerModel& seat, int seatId, engine::Node* tipNode) {
  RQ_NiuNiuDataManager* table = RQ_NiuNiuDataManager::of(variant.evaluation);
  // The crazy room sends the NiuNiu card's messages under its own game type.
  rooms::CardMessages messages = rooms::kNiuNiuCard;
  // Only the local copy changes, so the shared kNiuNiuCard keeps its own game type.
  messages.gameType = variant.gtype;
  rooms::CardRules rules{
      .messages = messages, .ownSeat = table->ownSeat, .touchedSeat = seatId, .magicCost = table->magicexpressioncost};
  if (rooms::RQ_RoomUserInfo* card =
          rooms::RQ_RoomUserInfo::startRoomUserInfo(rooms::cardPlayerOf(seat), std::move(rules)))
    card->setRoomTipNode(tipNode);
}

}  // namespace niuniu
