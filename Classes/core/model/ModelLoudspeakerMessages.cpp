// What the loudspeaker server tells us: lines, notices, invitations, the kick and the player's own state.
#include <cstdio>

#include "core/Screens.h"
#include "core/model/ChargeEvents.h"
#include "core/model/LoudspeakerCommands.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReadMember.h"
#include "core/model/RoomIds.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"

namespace {

using core::readIf;
using engine::JsonView;

/// The goods groups of a credited purchase ("p_g").
enum PayGroup : int { kFirstCharge = 1, kNovicePack = 2, kMonthCard = 3, kWeekCard = 4 };

/// The charge events that a credit ends.

constexpr int kWeekCardEntry = 0;
constexpr int kMonthCardEntry = 1;

}  // namespace

void RQ_ZJHModel::handler_cmd(const Json::Value& packet) {
  JsonView message(packet);
  if (uid != 0 && batteryTemp != -1 && !batteryReported) {
    core::transport().doReportBattery(batteryTemp);
    batteryReported = true;
  }
  // Any message shows the server is alive and arms the watchdog's warnings again.
  labaHeartTime = Utils::getCurrentTime();
  labaWarn1 = labaWarn2 = labaWarn3 = true;

  core::Screens& screens = core::screens();
  switch (message["cmd"].asInt()) {
    case kLabaLineSent:
      Utils::log("the laba money is %d", message["money"].asInt());
      labaSelector(-1);
      break;
    case kLabaNotice:
      if (std::string text = message["alertStr"].asString(); !text.empty()) screens.showToast(text, 1);
      break;
    case kLabaMuted: screens.showToast("您已经被禁言！", 2); break;
    case kLabaTooFewHorns: {
      char text[128];
      std::snprintf(text, sizeof text, "喇叭少于%d个，不能发送～", message["min_money"].asInt());
      screens.showToast(text, 2);
      break;
    }
    case kLabaPlayerLine:
      addLabaLine(message["name"].asString() + ": ", message["sex"].asInt(), message["vlevel"].asInt(),
                  message["str"].asString());
      break;
    case kLabaAnnouncement:
      if (labaOpen != 0) addLabaLine(kSystemSender, 0, 0, message["str"].asString());
      break;
    case kLabaInviteResult:
      if (message["res"].asInt() == 0) {
        screens.showToast("发送邀请成功，等待对方确认", 1);
      } else if (std::string text = message["alertStr"].asString(); !text.empty()) {
        screens.showToast(text, 1);
      }
      break;
    case kLabaInvitation: receiveInvitation(message["roomid"].asInt(), message["invitename"].asString()); break;
    case kLabaKicked:
      if (message["err"].asInt() == kLoggedInElsewhere) {
        std::string text = message["alertStr"].asString();
        screens.showToast(text.empty() ? "您的账号已在别处登陆，请重新登陆" : text, 2);
        schedule(&RQ_ZJHModel::quitGameDelay, 1.0f, 1, 2.0f);
      }
      break;
    case kLabaUserPush: updateUserMsg(packet); break;
    default: break;
  }
}

namespace {

/// A server takes lines of at most 180 bytes from a player; one that sends longer ones would have the world talk
/// and the marquee lay out pages of text on every line. What is kept of a line, or of a sender's name, ends at
/// this many bytes, before the character that would cross it.
constexpr std::size_t kLongestLine = 1024;

std::string cutToLine(const std::string& text) {
  if (text.size() <= kLongestLine) return text;
  std::size_t end = kLongestLine;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

void RQ_ZJHModel::addLabaLine(const std::string& fullSender, int lineSex, int lineVlevel, const std::string& fullText) {
  if (fullText.empty()) return;
  const std::string sender = cutToLine(fullSender);
  const std::string text = cutToLine(fullText);
  labaRing[labaCount % kRingSlots] = {sender, lineSex, lineVlevel, text};
  ++labaCount;
  auto line = std::make_shared<MSGDATA>();
  line->name = sender;
  char now[9] = {};
  Utils::getCurTimeHMS(now);
  line->time = now;
  line->sex = lineSex;
  line->vlevel = lineVlevel;
  line->text = text;
  addMsg(std::move(line));
  Utils::log("the content is -----%s", text.c_str());
}

void RQ_ZJHModel::receiveInvitation(int roomId, const std::string& inviter) {
  // No invitation over another, over an activity, while leaving a room, or in the middle of a friend-room hand.
  if (inviteDialogOpen || activityPageOpen || leavingRoom) return;
  if (zjhRoundActive && venueId == kFriendRoomVenue) return;
  inviteRoomId = roomId;
  inviterName = inviter;
  core::screens().showFriendInvitation();
}

void RQ_ZJHModel::updateUserMsg(const Json::Value& packet) {
  JsonView message(packet);
  reportBatteryTemp();
  // The server's wallet is the one truth: its gold replaces ours, whatever a screen showed meanwhile.
  readIf(message["m"], money);
  readIf(message["d"], rmb);
  readIf(message["v_l"], vlevel);
  readIf(message["v_e"], vipExp);
  readIf(message["ne"], unreadMail);
  readIf(message["e"], exp);
  std::optional<int64_t> jackpot;
  std::optional<int> closeDelay;
  if (!message["sscreward"].isNull()) jackpot = message["sscreward"].asInt64();
  if (!message["sscon"].isNull()) closeDelay = message["sscon"].asInt();
  if (jackpot || closeDelay) core::screens().setLotteryPush(jackpot, closeDelay);
  if (message["brush_o"].asInt() == 1 && !brushReported) {
    brushReported = true;
    reportInstalledPackages();
  }
  readIf(message["w_n"], totalWin);
  readIf(message["p_n"], totalBoard);
  int group = message["p_g"].asInt();
  lastChargeId = group;
  lastPayGroup = group;
  if (message["p_s"].asInt() == 1) creditPurchase(group, message["p_t"].asString());
}

void RQ_ZJHModel::creditPurchase(int group, const std::string& notice) {
  core::Screens& screens = core::screens();
  switch (group) {
    case kFirstCharge:
      firstChargeDone = 1;
      screens.closeChargeOffer();
      screens.finishChargeEvent(kPayFirstCharge);
      break;
    case kNovicePack:
      noviceGiftBag = 1;
      screens.finishChargeEvent(kPayNovicePack);
      screens.closeNovicePack();
      break;
    case kMonthCard:
    case kWeekCard: {
      // A card whose gold was already taken today stays taken.
      int& state = cardPacksBought[group == kMonthCard ? kMonthCardEntry : kWeekCardEntry];
      if (state == 0) state = 1;
      screens.finishChargeEvent(kPayCardPacks);
      break;
    }
    default: break;
  }
  screens.showToast(notice.empty() ? "恭喜您，充值已成功！" : notice, 1);
}
