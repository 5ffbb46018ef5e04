#pragma once

#include <json/value.h>

#include <array>
#include <string>
#include <vector>

/// Switches and limits that the server sends with the login (`open` members) and the configuration reply.
struct ModelSwitches {
  int shopOpen = 1;
  int bankOpen = 1;
  int generalOpen = 1;
  int rankOpen = 1;
  int allkillOpen = 1;  // hundred-player bull
  int redblackOpen = 1;
  int nnOpen = 1;
  int couponCardOpen = 0;
  int transferLogOpen = 0;
  int pkOpen = 0;         // friend rooms
  int fastPointRoom = 0;  // the halls' quick-start kind
  int labaSwitch = 1;     // the loudspeaker bar is shown
  std::string actTips;
  int acStatus = 0;
  int acAutoLoad = 0;
  int payModel = 0;
  int labaOpen = 0;  // loudspeaker system lines are recorded
  std::string labaIp;
  int labaPort = 0;
  int labaPrice = 0;   // gold per loudspeaker line
  int brokeMoney = 0;  // relief threshold
  int limitSaleHours = 0;
  std::string serviceTel;
  std::string payCallbackBase;
  int brokePayStat = 1;  // grant before offering a charge
  Json::Value dailyRewardConfig;
  int shareOpen = 0;
  int newPayPointPay = 0;
  int safeTipSwitch = 0;  // guest-account warning
  int giveOpen = 0;
  int maxVip = 10;
  int vipLevelCount = 16;
  int accountSwitch = 1;
  int letvAccountOpen = 1;
  int allkillRankOpen = 1;
  int redblackRankOpen = 1;
  int redBlackAwardOpen = 0;  // nothing in the configuration sets it
  int tecCheckTel = 1;
  int cijiSelected = 0;  // also the last ZJH mode used (stored as "ciji_selected")
  int editCost = 0;      // price of a nickname change
  int giftBaseVlevel = 0;
  int freeFillVip = 0;
  int tecMoney = 0;
  int tecVlevel = 0;
  int allkillBetLimit = 50000;
  std::string websdkTip1;
  std::string websdkTip2;
  std::string websdkTip3;
  std::string websdkTip4;
  std::string websdkTip5;
  std::string websdkTip6;
  int tcpTimeout = 5;                                     // seconds for one socket connect
  std::array<int, 4> heartbeatThresholds{8, 14, 20, 28};  // seconds of silence: reconnect, toast, toast, leave
  std::vector<std::string> unsafePackages;
  int lotteryTimerOn = 1;  // the lottery is switched on; its login refusal switches it off
};
