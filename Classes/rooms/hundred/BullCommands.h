/*
 * Pairs each kind of message the bull room sends or receives with its number, so that code can
 * speak of a Msg while the number stays in one place. The entries are compile-time constants
 * shared by whatever includes the header.
 */
#pragma once

#include "rooms/common/FaceCommands.h"
#include "rooms/hundred/HundredMessages.h"

/// The messages of the hundred-player bull room, both ways, by their numbers. 10010, 10012 and 10040 are answered
/// by nothing.
namespace hundred::bull {

// Most numbers run upward from 10000, but not all: the heartbeat is -1, the refreshed gold 5001,
// and the two bank notices 8804 and 8806. The face number comes from the common face header, so a
// change there carries over to this table.
inline constexpr Command kCommands[] = {
    {Msg::Heartbeat, -1},
    {Msg::MoneyRefreshed, 5001},
    {Msg::RoomLogin, 10000},
    {Msg::LoginReply, 10001},
    {Msg::OwnInfo, 10002},
    {Msg::RichSeats, 10003},
    {Msg::TableInfo, 10004},
    {Msg::Unseated, 10006},
    {Msg::AskBankerList, 10007},
    {Msg::BankerList, 10008},
    {Msg::ApplyBanker, 10009},
    {Msg::BankerChanged, 10011},
    {Msg::LeaveBanker, 10013},
    {Msg::LeaveBankerReply, 10014},
    {Msg::Bet, 10015},
    {Msg::BetReply, 10016},
    {Msg::BetBroadcast, 10017},
    {Msg::Sit, 10018},
    {Msg::SitReply, 10019},
    {Msg::StoodUp, 10020},
    {Msg::RoundState, 10021},
    {Msg::ShowCards, 10022},
    {Msg::GameEnd, 10023},
    {Msg::LeaveRoom, 10024},
    {Msg::Chat, 10026},
    {Msg::ChatRefused, 10027},
    {Msg::ChatLine, 10028},
    {Msg::FaceCharged, 10030},
    {Msg::MagicShown, 10031},
    {Msg::AskJackpot, 10032},
    {Msg::JackpotInfo, 10033},
    {Msg::AskTrend, 10034},
    {Msg::Trend, 10035},
    {Msg::Face, rooms::faces::kBullFace},
    {Msg::SeatFace, 10037},
    {Msg::BankerBust, 10038},
    {Msg::ResetBankerAccount, 10041},
    {Msg::BankerAccountReset, 10042},
    {Msg::RepeatBets, 10043},
    {Msg::Repeated, 10044},
    {Msg::RedPacket, 10051},
    {Msg::TapRedPacket, 10052},
    {Msg::RedPacketOpened, 10053},
    {Msg::Resync, 10058},
    {Msg::BecameBanker, 8804},
    {Msg::LeftBank, 8806},
};

}  // namespace hundred::bull
