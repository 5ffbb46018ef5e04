#pragma once

#include <string_view>

/// The channel names that the program tells apart (`RQ_ChannelManager::isEqualNowChannel`).
namespace core::channel {
inline constexpr std::string_view kQqDanji = "QQ_DANJI_CHANNEL";
inline constexpr std::string_view kXy = "XY_CHANNEL";
inline constexpr std::string_view kHm = "HM_CHANNEL";
inline constexpr std::string_view kLetv = "LETV_CHANNEL";
inline constexpr std::string_view kFenirLetv = "FENIR_CHANNEL_LETV";
inline constexpr std::string_view kWotakLetv = "WOTAK_CHANNEL_LETV";
inline constexpr std::string_view kWotakHaixin = "WOTAK_CHANNEL_HAIXIN";
inline constexpr std::string_view kWotakMiyu = "WOTAK_CHANNEL_MIYU";
inline constexpr std::string_view kWotakAnzhi = "WOTAK_ANZHI_CHANNEL";
inline constexpr std::string_view kQihoo = "QIHOO_CHANNEL";
inline constexpr std::string_view kDjQihoo = "DJQIHOO_CHANNEL";
inline constexpr std::string_view kUc = "UC_CHANNEL";
inline constexpr std::string_view kG2345 = "G2345_CHANNEL";
inline constexpr std::string_view kNewServerVoreli = "NEW_SERVER_CHANNEL_VORELI";
inline constexpr std::string_view kMeizu = "MEIZU_CHANNEL";
inline constexpr std::string_view kHuawei = "HUAWEI_CHANNEL_ANDROID";
inline constexpr std::string_view kWifiKey = "WIFIKEY_CHANNEL_ANDROID";
}  // namespace core::channel
