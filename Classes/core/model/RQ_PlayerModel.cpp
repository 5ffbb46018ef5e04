#include "core/model/RQ_PlayerModel.h"

#include "core/model/RQ_ZJHModel.h"

RQ_PlayerModel::RQ_PlayerModel() { reset(); }

void RQ_PlayerModel::reset() {
  seatid = 0;
  seated = false;
  ready = 0;
  zhunbei = 0;
  betting = 0;
  see = 0;
  role = 0;
  status = 0;
  bet = 0;
  uid = 0;
  sex = 0;
  exp = 0;
  rmb = 0;
  money = 0;
  coin = 0;
  totalBoard = 0;
  totalWin = 0;
  totaltimes = 0;
  wintimes = 0;
  pcount = 0;
  vtime = 0;
  vlevel = 0;
  betRatio = 0;
  roundValues[kComparableFrom] = 0;
  roundValues[kDouble] = 0;
  cards.fill(0);
  extra = 0;
  name.clear();
  avatar.clear();
  birthday.clear();
  zone.clear();
  active = 1;
}

void RQ_PlayerModel::prepra() { betting = 0; }

void RQ_PlayerModel::fillFrom(engine::JsonView entry) {
  uid = entry["uid"].asInt();
  seatid = entry["seatid"].asInt();
  ready = entry["ready"].asInt();
  betting = entry["betting"].asInt();
  role = entry["role"].asInt();
  status = entry["status"].asInt();
  name = entry["name"].asString();
  sex = entry["sex"].asInt();
  Json::Value player = entry.value();
  avatar = RQ_ZJHModel::getInstance()->getRightAvatar(player);
  birthday = entry["birthday"].asString();
  zone = entry["zone"].asString();
  ps = entry["ps"].asString();
  exp = entry["exp"].asInt();
  money = entry["money"].asInt64();
  totalBoard = entry["total_board"].asInt();
  totalWin = entry["total_win"].asInt();
  pcount = entry["pcount"].asInt();
  vtime = entry["vtime"].asInt();
  vlevel = entry["vlevel"].asInt();
}
