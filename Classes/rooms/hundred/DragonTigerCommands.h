/*
 * Pairs message names with the numbers this room uses for them, as one constant table with no
 * logic of its own.
 */
#pragma once

#include "rooms/common/FaceCommands.h"
#include "rooms/hundred/HundredMessages.h"

/// The messages of the dragon-tiger room, both ways, by their numbers: its own 30xx and the few it shares with the
/// bull room. The trend request alone goes without `gtype`.
namespace hundred::dragon_tiger {

// The rows are not sorted by number (8804 follows 10053), so a lookup must not rely on order. The
// numbers also have gaps, such as 3003 and 3007, so they cannot be worked out from a row's
// position. The face number comes from the shared face header, and a change there reaches this
// table. A row with two values leaves the third at its default; only AskTrend sets it.
inline constexpr Command kCommands[] = {
    {Msg::Heartbeat, -1},
    {Msg::MoneyRefreshed, 5001},
    {Msg::RoomLogin, 3001},
    {Msg::LoginReply, 3002},
    {Msg::OwnInfo, 3004},
    {Msg::RichSeats, 3005},
    {Msg::TableInfo, 3006},
    {Msg::Unseated, 3009},
    {Msg::Bet, 3010},
    {Msg::BetReply, 3011},
    {Msg::BetBroadcast, 3012},
    {Msg::Sit, 3013},
    {Msg::SitReply, 3014},
    {Msg::StoodUp, 3015},
    {Msg::RoundState, 3016},
    {Msg::ShowCards, 3017},
    {Msg::GameEnd, 3018},
    {Msg::LeaveRoom, 3019},
    {Msg::Chat, 3021},
    {Msg::ChatResult, 3022},
    {Msg::ChatLine, 3023},
    {Msg::Face, rooms::faces::kDragonTigerFace},
    {Msg::FaceCharged, 3025},
    {Msg::MagicShown, 3026},
    {Msg::AskTrend, 3027, false},
    {Msg::Trend, 3028},
    {Msg::SeatFace, 3030},
    {Msg::RepeatBets, 3031},
    {Msg::Repeated, 3032},
    {Msg::Kicked, 3033},
    {Msg::AskBankerList, 3034},
    {Msg::BankerList, 3035},
    {Msg::ApplyBanker, 3036},
    {Msg::BankerApplied, 3037},
    {Msg::BankerChanged, 3038},
    {Msg::LeaveBanker, 3039},
    {Msg::LeaveBankerReply, 3040},
    {Msg::ResetBankerAccount, 3041},
    {Msg::BankerAccountReset, 3042},
    {Msg::BankerBust, 3043},
    {Msg::AskJackpot, 3044},
    {Msg::Resync, 3045},
    {Msg::ChatRefused, 10027},
    {Msg::JackpotInfo, 10033},
    {Msg::RedPacket, 10051},
    {Msg::TapRedPacket, 10052},
    {Msg::RedPacketOpened, 10053},
    {Msg::BecameBanker, 8804},
    {Msg::LeftBank, 8806},
};

}  // namespace hundred::dragon_tiger
