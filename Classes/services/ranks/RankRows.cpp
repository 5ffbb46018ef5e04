/*
 * Reads the rank reply from its result slot and turns its entries into filled rows. The slot is
 * looked up anew on each call and no reply is kept here. A screen asks with askForRanks and polls
 * checkRankSlot until it answers Final, then picks a board, finds the entry of each rank and hands
 * it to fillPlayerRow and markRank.
 */
#include "services/ranks/RankRows.h"

#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/ImageView.h"
#include "net/http/CCHttpAgent.h"

namespace ranks {

std::string moneyText(int64_t amount) {
  char text[32];
  RQ_ZJHModel::getInstance()->parseNums2_1(text, amount);
  return text;
}

engine::JsonView board(std::string_view member) {
  // Static, so that it outlives the call that hands out a view of it.
  static const Json::Value none;
  const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(kRankReply);
  if (!slot) return engine::JsonView(none);
  return engine::JsonView(slot->respValue)["data"][member];
}

engine::JsonView boardOfListKind(int listKind) {
  switch (listKind) {
    case kGoldBoard + 1: return board("caifu_list");
    case kRechargeBoard + 1: return board("r2_list");
    case kProfitBoard + 1: return board("yingli_list");
    default: return board("");
  }
}

// Stricter than RankSlot::Final: a reply that ends the poll from the cache is Final there and
// still false here.
bool rankReplyParsed() {
  const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(kRankReply);
  return slot && slot->status == CCHttpPacket::kParsed;
}

// A slot that does not exist yet counts as Waiting and sends nothing, so the first askForRanks is
// up to the caller.
RankSlot checkRankSlot() {
  const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(kRankReply);
  if (!slot || slot->status == CCHttpPacket::kWaiting) return RankSlot::Waiting;
  if (slot->status == CCHttpPacket::kTransportFailed || slot->status == CCHttpPacket::kNotJson) {
    // The new request goes out before the return, so a caller that gets AskedAgain has only to
    // keep polling.
    askForRanks();
    return RankSlot::AskedAgain;
  }
  return RankSlot::Final;
}

void askForRanks() {
  constexpr int kRankType = 1;
  CCHttpAgent::getInstance()->doRankList(kRankType);
}

// Ranks may have gaps: with `no` values 1, 2 and 4, rank 3 gives index 0, the entry of rank 1. An
// empty board gives 0 as well, so the result does not prove that an entry exists.
int entryIndexForRank(engine::JsonView entries, int rank) {
  for (unsigned i = 0; i < entries.size(); ++i) {
    if (entries[static_cast<int>(i)]["no"].asInt() == rank) return static_cast<int>(i);
  }
  return 0;
}

// An ownUid of 0 matches nobody, so the entry index then comes back unchanged.
int playerCardIndex(engine::JsonView entries, int entryIndex, int ownUid) {
  // The row's own uid tells, not its place on the board.
  return ownUid != 0 && entries[entryIndex]["uid"].asInt() == ownUid ? -1 : entryIndex;
}

void showVipBadge(engine::Widget* badge, int vipLevel) {
  if (!badge) return;
  badge->setVisible(vipLevel >= 1);
  if (vipLevel < 1) return;
  // A badge that is not an ImageView is still shown or hidden, but keeps its picture. Level 3
  // loads "03.png".
  if (auto* image = dynamic_cast<engine::ImageView*>(badge)) {
    image->loadTexture("0" + std::to_string(vipLevel) + ".png", engine::ImageSource::Frame);
  }
}

void fillPlayerRow(engine::Widget* row, engine::JsonView entry, const PlayerRow& names) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  putNetAvatarInMiddle(kit::widget(row, names.avatarHolder), entry["uid"].asInt(),
                       model->getRightAvatar(entry["avatar"].asString(), entry["avatar_1"].asString()),
                       entry["sex"].asInt(), names.avatarSize);
  showVipBadge(kit::widget(row, names.vip), entry["vlevel"].asInt());
  kit::setText(row, names.name, entry["name"].asString());
  // The member's name comes from the caller, because boards may keep their gold under different
  // names.
  kit::setText(row, names.gold, moneyText(entry[names.goldMember].asInt64()));
}

namespace {

constexpr int kFirstNumberedRank = 4;
constexpr int kSmallNumberRank = 10;
constexpr float kSmallNumberScale = 0.8f;

}  // namespace

void markRank(engine::Widget* row, int rank) {
  auto* plate = kit::widget<engine::ImageView>(row, "rank_bg");
  engine::Widget* number = kit::widget(plate, "label");
  // Rank 3 loads "nn_caifubang_rank_3.png" and hides the number; rank 4 takes the shared plate and
  // writes "4"; from rank 10 the two digits shrink to 0.8.
  if (rank < kFirstNumberedRank) {
    if (plate) plate->loadTexture("nn_caifubang_rank_" + std::to_string(rank) + ".png", engine::ImageSource::Frame);
    if (number) number->setVisible(false);
    return;
  }
  if (plate) plate->loadTexture("nn_caifubang_rank_other.png", engine::ImageSource::Frame);
  if (!number) return;
  kit::setText(number, std::to_string(rank));
  number->setVisible(true);
  if (rank >= kSmallNumberRank) number->setScale(kSmallNumberScale);
}

}  // namespace ranks
