#include "core/model/RQ_PlayerModel.h"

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
