#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The logged-in player and his session. The login reply fills it; the loudspeaker heartbeat, the relief grant,
/// the rooms and the profile screens keep it up to date. Nothing empties it at logout: the next login overwrites it.
struct ModelProfile {
  int uid = 0;
  std::string account;
  std::string name;    // nickname
  int sex = 0;         // 1 male
  std::string avatar;  // picture name
  std::string ps;      // signature
  int64_t money = 0;   // gold
  int rmb = 0;         // diamonds
  int coin = 0;
  int64_t matchStake = 0;                   // copied from the own seat by the ZJH room
  std::string skey = std::string(33, 'f');  // the session key; this stands in until the first login
  int loginDays = 0;
  int loginRewardGot = 0;  // "is_get"
  int loginRewardIndex = 0;
  int totalBoard = 0;  // games played
  int totalWin = 0;    // games won
  int exp = 0;
  int vipTime = 0;
  int vlevel = 0;
  int vipExp = 0;
  int vipMoney = 0;
  int mcardMoney = 0;
  int64_t bank = 0;   // bank deposit
  std::string telNo;  // bound phone number
  int serverTime = 0;
  int autoRegister = 0;  // the server has just made a guest account; cleared once the login is applied
  int registerFlag = 0;  // what `autoRegister` said, kept for the halls' exit alert
  int guideFlag = 0;     // the stored "Defaults_Guide_Flag"
  int isModify = 0;
  int loginReturn = 0;
  std::string outsideMuid;  // the channel's user id (QIHOO channels)
  int unreadMail = 0;
  int lastChargeId = 0;
  int firstChargeDone = 0;  // "isFiveCharge"
  int noviceGiftBag = 0;
  std::array<int, 5> monthCards{};         // month cards "1" to "5"
  std::array<int, 2> cardPackDays{7, 30};  // days of the week and month card
  std::array<int, 2> cardPacksBought{};    // 0 not bought, 1 bought and today's gold waiting, 2 taken today
  int64_t headEdit = 0;                    // achievement counters, from the login and the achievement replies
  int64_t nameEdit = 0;
  int64_t kpqzTnum = 0;
  int64_t kavTnum = 0;
  int64_t fknnTnum = 0;
  int64_t tnum = 0;
  int64_t lhdTnum = 0;
  int64_t brnnTnum = 0;
  int64_t totalWinAmt = 0;
  int64_t bmszTnum = 0;
  int64_t winPlay = 0;
  bool hasUpgradeAppId = false;  // upgrade notice
  std::string upgradeAppId;
  std::string upgradeMessage;
  int upgradeFlag = 0;
  int uiCheckOpen = 0;  // review switch of the login; also stored as "ui_check"
  int realCertifVar = 0;
  int wifiLogin = 0;
  int gainHostTime = 0;
  int heartbeatTime = 15;
  int shineOpen = 0;  // the second avatar set
  std::string shinePic = "mm_1.png";
  int brushOpen = 0;  // report the installed packages
  bool brushReported = false;
};
