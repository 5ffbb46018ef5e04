#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Json.h"

/// The hundred-player rooms' readings of their table messages, as plain functions.
namespace hundred {

/// The chip buttons' values from "canbetmoney": the first `chips` values, zeros where the server sends fewer.
std::vector<int64_t> chipTable(engine::JsonView values, int chips);
/// "wuhuaniudouble": the gold a bet needs per unit of stake; never below 1.
int64_t stakeUnit(engine::JsonView value);
/// The face number a seat shows for an "expressionid" of the face message.
int seatFace(int expressionId);

}  // namespace hundred
