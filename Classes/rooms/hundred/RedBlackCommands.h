#pragma once

#include "rooms/hundred/HundredMessages.h"

/// The messages of the red-black room, both ways, by their numbers; none carries `gtype`. The room answers no
/// heartbeat and handles no money refresh, and the reply to a magic face (6023) is read by nothing.
namespace hundred::red_black {

inline constexpr Command kCommands[] = {
    {Msg::RoomLogin, 6001},   {Msg::LoginReply, 6002}, {Msg::OwnInfo, 6003},    {Msg::RichSeats, 6004},
    {Msg::TableInfo, 6005},   {Msg::Bet, 6008},        {Msg::BetReply, 6009},   {Msg::BetBroadcast, 6010},
    {Msg::Sit, 6011},         {Msg::SitReply, 6012},   {Msg::StoodUp, 6013},    {Msg::RoundState, 6014},
    {Msg::ShowCards, 6015},   {Msg::GameEnd, 6016},    {Msg::LeaveRoom, 6017},  {Msg::Chat, 6019},
    {Msg::ChatRefused, 6020}, {Msg::ChatLine, 6021},   {Msg::MagicShown, 6024}, {Msg::AskTrend, 6027},
    {Msg::Trend, 6028},       {Msg::Face, 6029},       {Msg::SeatFace, 6030},   {Msg::RepeatBets, 6031},
    {Msg::Repeated, 6032},    {Msg::Kicked, 6033},     {Msg::Resync, 6038},
};

}  // namespace hundred::red_black
