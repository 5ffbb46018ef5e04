#pragma once

#include "net/http/RequestSpec.h"

/// Every API request of the client. Variants of one request share a code, and with it a result slot.
namespace requests {

// Login, host list and start-up data.
// The login takes its channel ids from its caller.
inline constexpr RequestSpec kLoginProxy{1010, "LoginProxy", Form::Login, false};
inline constexpr RequestSpec kUcLogin{1076, "UcLogin", Form::Unsigned, false};
inline constexpr RequestSpec kGainNewHost{1109, "GainNewHost", Form::HostList};
inline constexpr RequestSpec kNnConfig{1034, "NnConfig", Form::A};
inline constexpr RequestSpec kVenueList{1024, "VenueList", Form::A};
inline constexpr RequestSpec kGoodsList{1008, "GoodsList", Form::A};
inline constexpr RequestSpec kVipList{1083, "VipList", Form::A};
inline constexpr RequestSpec kVipInfo{1113, "VipInfo", Form::A};
inline constexpr RequestSpec kActList{1114, "ActList", Form::C};
inline constexpr RequestSpec kAchievementInfo{1138, "AchievementInfo", Form::B};
inline constexpr RequestSpec kAchievementUpdate{1139, "AchievementUpdate", Form::B};
inline constexpr RequestSpec kReportBatteryDegree{1128, "ReportBatteryDegree", Form::A};
inline constexpr RequestSpec kGetTroublePkgList{1121, "GetTroublePkgList", Form::B};
inline constexpr RequestSpec kReportTroublePlayer{1120, "ReportTroublePlayer", Form::B};
inline constexpr RequestSpec kGetPacket{1127, "GetPacket", Form::C};
inline constexpr RequestSpec kPkVenueList{1133, "PkVenueList", Form::C};

// Account security, profile and reports. AccountSecurity picks its operation by the parameter "type".
inline constexpr RequestSpec kBlindPhoneNum{1087, "AccountSecurity", Form::B};
inline constexpr RequestSpec kValidCode{1101, "AccountSecurity", Form::B};
inline constexpr RequestSpec kChangeBlindPhone{1102, "AccountSecurity", Form::B};
inline constexpr RequestSpec kUpdateAccountPwd{1088, "AccountSecurity", Form::B};
inline constexpr RequestSpec kResetPwd{1100, "AccountSecurity", Form::B};
inline constexpr RequestSpec kSwitchUser{1089, "AccountSecurity", Form::B};
inline constexpr RequestSpec kSwitchValid{1103, "AccountSecurity", Form::B};
inline constexpr RequestSpec kVerifyPhoneNo{1099, "AccountSecurity", Form::B};
inline constexpr RequestSpec kSignupCode{1080, "SignupCode", Form::A};
inline constexpr RequestSpec kBindingPhone{1079, "BindingPhone", Form::A};
inline constexpr RequestSpec kModifyInfo{1016, "ModifyInfo", Form::A};
inline constexpr RequestSpec kPlayerInfo{1104, "PlayerInfo", Form::B};
inline constexpr RequestSpec kCaptCallback{1105, "CaptCallback", Form::A};
inline constexpr RequestSpec kReport{1059, "Report", Form::C};
inline constexpr RequestSpec kReportAvatar{1059, "ReportAvatar", Form::A};

// Pay, shop, bank and exchange. The bank, the transfers and their log go without the standard three.
inline constexpr RequestSpec kPayProxy{1058, "PayProxy", Form::C};
inline constexpr RequestSpec kApplePay{1108, "ApplePay&act=cb", Form::C};
inline constexpr RequestSpec kExchangeMoney{1006, "ExchangeMoney", Form::A};
inline constexpr RequestSpec kNewExchangeMoney{1006, "ExchangeMoney", Form::C};
inline constexpr RequestSpec kChargeList{1081, "ChargeList", Form::C};
inline constexpr RequestSpec kChargeSetAddr{1082, "ChargeSetAddr", Form::C};
inline constexpr RequestSpec kBank{1070, "Bank", Form::A, false};
inline constexpr RequestSpec kMoneyTransfer{1071, "MoneyTransfer", Form::A, false};
inline constexpr RequestSpec kMoneyTransferLog{1072, "MoneyTransferLog", Form::A, false};
inline constexpr RequestSpec kActCodeCheck{1077, "ActCodeCheck", Form::A};
inline constexpr RequestSpec kCardRewadGet{1137, "CardRewadGet", Form::A};
inline constexpr RequestSpec kLuckyJackpot{1126, "LuckyJackpot", Form::C};
inline constexpr RequestSpec kBrokeGet{1035, "BrokeGet", Form::A};
inline constexpr int kTestpayCode = 1134;

// Mail, ranks, rewards. The three mail requests go without the standard three.
inline constexpr RequestSpec kMailBeat{1075, "EmailList", Form::A, false};
inline constexpr RequestSpec kEmailList{1073, "EmailList", Form::A, false};
inline constexpr RequestSpec kEmailReadGet{1074, "EmailReadGet", Form::A, false};
inline constexpr RequestSpec kLoginReward{1011, "LoginReward", Form::A};
inline constexpr RequestSpec kAchievementReward{1044, "AchievementReward", Form::A};
inline constexpr RequestSpec kOnlineReward{1084, "OnlineReward", Form::A};
inline constexpr RequestSpec kMoneyTreeInfo{1085, "MoneyTreeInfo", Form::A};
inline constexpr RequestSpec kMoneyTreeReward{1086, "MoneyTreeReward", Form::A};

// The jackpot rewards of the hundred-player rooms.
inline constexpr RequestSpec kBetRewardInfo{1110, "BetRewardInfo", Form::A};
inline constexpr RequestSpec kBetRewardGet{1111, "BetRewardGet", Form::A};
inline constexpr RequestSpec kBetRewardLog{1112, "BetRewardLog", Form::A};
inline constexpr RequestSpec kRbBetRewardInfo{1117, "RbBetRewardInfo", Form::B};
inline constexpr RequestSpec kRbBetRewardGet{1118, "RbBetRewardGet", Form::B};
inline constexpr RequestSpec kRbBetRewardLog{1119, "RbBetRewardLog", Form::B};
inline constexpr RequestSpec kLhdRewardInfo{1135, "LhdRewardInfo", Form::B};
inline constexpr RequestSpec kLhdRewardGet{1136, "LhdRewardGet", Form::A};
inline constexpr RequestSpec kFruitBetRewardInfo{1123, "FruitBetRewardInfo", Form::B};
inline constexpr RequestSpec kFruitBetRewardGet{1124, "FruitBetRewardGet", Form::B};
inline constexpr RequestSpec kFruitBetRewardLog{1125, "FruitBetRewardLog", Form::B};
inline constexpr RequestSpec kDcxBetRewardInfo{1130, "DcxBetRewardInfo", Form::B};
inline constexpr RequestSpec kDcxBetRewardGet{1131, "DcxBetRewardGet", Form::B};
inline constexpr RequestSpec kDcxBetRewardLog{1132, "DcxBetRewardLog", Form::B};

// Pages opened in a web view or the browser; built like C requests, always signed, never sent by the agent.
inline constexpr RequestSpec kActivityPage{1106, "ActivityPage", Form::C};
inline constexpr RequestSpec kActPage{1115, "ActPage", Form::C};

// The avatar upload has a slot of its own outside the catalogue's.
inline constexpr RequestSpec kModifyImage{0, "ModifyImage", Form::C};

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
inline constexpr RequestSpec rankList(int type) { return {rankListCode(type), "RankList", Form::A}; }

}  // namespace requests
