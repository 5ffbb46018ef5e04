#pragma once

#include <json/value.h>

#include <span>

#include "practice/games/niuniu/NiuNiuHands.h"

/// The pieces of the NiuNiu table's messages.
namespace practice::niuniu::messages {

enum Command : int {
  kChat = 1005,
  kFace = 1006,
  kMagic = 1011,
  kSitDown = 4001,
  kTableInfo = 4006,
  kStoodUp = 4004,
  kGameStart = 4009,
  kAskReady = 4015,
  kChatLine = 4016,
  kFaceShown = 4017,
  kMagicThrown = 4021,
  kOwnCards = 4027,
  kGrabRequest = 4029,
  kGrabReply = 4030,
  kGrabbed = 4031,
  kBanker = 4032,
  kBetRequest = 4033,
  kBetReply = 4034,
  kBetPlaced = 4035,
  kOpened = 4039,
  kSettled = 4040,
  kReadyRequest = 4041,
  kReadied = 4042,
  kArrangeRequest = 4043,
  kArranged = 4044,
  kLastCard = 4045,
  kOwnGrabPowers = 4046,
  kCountdown = 4062,
  kRefreshMoney = 4070,
  kMoney = 4071,
};

inline Json::Value command(int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  return message;
}

/// The cards from index `from` up to `to`.
inline Json::Value cardList(const Hand& hand, std::size_t from, std::size_t to) {
  Json::Value list(Json::arrayValue);
  for (std::size_t i = from; i < to; ++i) list.append(hand[i]);
  return list;
}

/// Multiples as the client lists them, each with its flag: all of them may be chosen.
inline Json::Value powerList(std::span<const int> powers, const char* power, const char* flag) {
  Json::Value list(Json::arrayValue);
  for (int value : powers) {
    Json::Value entry(Json::objectValue);
    entry[power] = value;
    entry[flag] = 0;
    list.append(entry);
  }
  return list;
}

}  // namespace practice::niuniu::messages
