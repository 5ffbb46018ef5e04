#pragma once

#include "net/http/RequestRow.h"

/// Every API request of the client. Variants of one request share a code, and with it a result slot.
namespace requests {

// Login, host list and start-up data.
// The login takes its channel ids from its caller.
inline constexpr RequestRow kLoginProxy{1010, "LoginProxy", Form::Login, false};
inline constexpr RequestRow kUcLogin{1076, "UcLogin", Form::Unsigned, false};
inline constexpr RequestRow kGainNewHost{1109, "GainNewHost", Form::HostList};
inline constexpr RequestRow kNnConfig{1034, "NnConfig", Form::A};
inline constexpr RequestRow kVenueList{1024, "VenueList", Form::A};
inline constexpr RequestRow kGoodsList{1008, "GoodsList", Form::A};
inline constexpr RequestRow kVipList{1083, "VipList", Form::A};
inline constexpr RequestRow kVipInfo{1113, "VipInfo", Form::A};
inline constexpr RequestRow kActList{1114, "ActList", Form::C};
inline constexpr RequestRow kAchievementInfo{1138, "AchievementInfo", Form::B};
inline constexpr RequestRow kAchievementUpdate{1139, "AchievementUpdate", Form::B};
inline constexpr RequestRow kReportBatteryDegree{1128, "ReportBatteryDegree", Form::A};
inline constexpr RequestRow kGetTroublePkgList{1121, "GetTroublePkgList", Form::B};
inline constexpr RequestRow kReportTroublePlayer{1120, "ReportTroublePlayer", Form::B};
inline constexpr RequestRow kGetPacket{1127, "GetPacket", Form::C};
inline constexpr RequestRow kPkVenueList{1133, "PkVenueList", Form::C};

// Account security, profile and reports. AccountSecurity picks its operation by the parameter "type".
inline constexpr RequestRow kBlindPhoneNum{1087, "AccountSecurity", Form::B};
inline constexpr RequestRow kValidCode{1101, "AccountSecurity", Form::B};
inline constexpr RequestRow kChangeBlindPhone{1102, "AccountSecurity", Form::B};
inline constexpr RequestRow kUpdateAccountPwd{1088, "AccountSecurity", Form::B};
inline constexpr RequestRow kResetPwd{1100, "AccountSecurity", Form::B};
inline constexpr RequestRow kSwitchUser{1089, "AccountSecurity", Form::B};
inline constexpr RequestRow kSwitchValid{1103, "AccountSecurity", Form::B};
inline constexpr RequestRow kVerifyPhoneNo{1099, "AccountSecurity", Form::B};
inline constexpr RequestRow kSignupCode{1080, "SignupCode", Form::A};
inline constexpr RequestRow kBindingPhone{1079, "BindingPhone", Form::A};
inline constexpr RequestRow kModifyInfo{1016, "ModifyInfo", Form::A};
inline constexpr RequestRow kPlayerInfo{1104, "PlayerInfo", Form::B};
inline constexpr RequestRow kCaptCallback{1105, "CaptCallback", Form::A};
inline constexpr RequestRow kReport{1059, "Report", Form::C};
inline constexpr RequestRow kReportAvatar{1059, "ReportAvatar", Form::A};

// Pay, shop, bank and exchange. The bank, the transfers and their log go without the standard three.
inline constexpr RequestRow kPayProxy{1058, "PayProxy", Form::C};
inline constexpr RequestRow kApplePay{1108, "ApplePay&act=cb", Form::C};
inline constexpr RequestRow kExchangeMoney{1006, "ExchangeMoney", Form::A};
inline constexpr RequestRow kNewExchangeMoney{1006, "ExchangeMoney", Form::C};
inline constexpr RequestRow kChargeList{1081, "ChargeList", Form::C};
inline constexpr RequestRow kChargeSetAddr{1082, "ChargeSetAddr", Form::C};
inline constexpr RequestRow kBank{1070, "Bank", Form::A, false};
inline constexpr RequestRow kMoneyTransfer{1071, "MoneyTransfer", Form::A, false};
inline constexpr RequestRow kMoneyTransferLog{1072, "MoneyTransferLog", Form::A, false};
inline constexpr RequestRow kActCodeCheck{1077, "ActCodeCheck", Form::A};
inline constexpr RequestRow kCardRewadGet{1137, "CardRewadGet", Form::A};
inline constexpr RequestRow kLuckyJackpot{1126, "LuckyJackpot", Form::C};
inline constexpr RequestRow kBrokeGet{1035, "BrokeGet", Form::A};
inline constexpr int kTestpayCode = 1134;

// Mail, ranks, rewards. The three mail requests go without the standard three.
inline constexpr RequestRow kMailBeat{1075, "EmailList", Form::A, false};
inline constexpr RequestRow kEmailList{1073, "EmailList", Form::A, false};
inline constexpr RequestRow kEmailReadGet{1074, "EmailReadGet", Form::A, false};
inline constexpr RequestRow kLoginReward{1011, "LoginReward", Form::A};
inline constexpr RequestRow kAchievementReward{1044, "AchievementReward", Form::A};
inline constexpr RequestRow kOnlineReward{1084, "OnlineReward", Form::A};
inline constexpr RequestRow kMoneyTreeInfo{1085, "MoneyTreeInfo", Form::A};
inline constexpr RequestRow kMoneyTreeReward{1086, "MoneyTreeReward", Form::A};

// The jackpot rewards of the hundred-player rooms.
inline constexpr RequestRow kBetRewardInfo{1110, "BetRewardInfo", Form::A};
inline constexpr RequestRow kBetRewardGet{1111, "BetRewardGet", Form::A};
inline constexpr RequestRow kBetRewardLog{1112, "BetRewardLog", Form::A};
inline constexpr RequestRow kRbBetRewardInfo{1117, "RbBetRewardInfo", Form::B};
inline constexpr RequestRow kRbBetRewardGet{1118, "RbBetRewardGet", Form::B};
inline constexpr RequestRow kRbBetRewardLog{1119, "RbBetRewardLog", Form::B};
inline constexpr RequestRow kLhdRewardInfo{1135, "LhdRewardInfo", Form::B};
inline constexpr RequestRow kLhdRewardGet{1136, "LhdRewardGet", Form::A};
inline constexpr RequestRow kFruitBetRewardInfo{1123, "FruitBetRewardInfo", Form::B};
inline constexpr RequestRow kFruitBetRewardGet{1124, "FruitBetRewardGet", Form::B};
inline constexpr RequestRow kFruitBetRewardLog{1125, "FruitBetRewardLog", Form::B};
inline constexpr RequestRow kDcxBetRewardInfo{1130, "DcxBetRewardInfo", Form::B};
inline constexpr RequestRow kDcxBetRewardGet{1131, "DcxBetRewardGet", Form::B};
inline constexpr RequestRow kDcxBetRewardLog{1132, "DcxBetRewardLog", Form::B};

// Pages opened in a web view or the browser; built like C requests, always signed, never sent by the agent.
inline constexpr RequestRow kActivityPage{1106, "ActivityPage", Form::C};
inline constexpr RequestRow kActPage{1115, "ActPage", Form::C};

// The avatar upload has a slot of its own outside the catalogue's.
inline constexpr RequestRow kModifyImage{0, "ModifyImage", Form::C};

/// RankList: one request whose code, and so its slot, follows the rank type.
inline constexpr int rankListCode(int type) {
  switch (type) {
    case 0: return 1078;
    case 2: return 1107;
    case 3: return 1116;
    case 4: return 1122;
    case 5: return 1129;
    default: return 1020;
  }
}
inline constexpr RequestRow rankList(int type) { return {rankListCode(type), "RankList", Form::A}; }

}  // namespace requests
